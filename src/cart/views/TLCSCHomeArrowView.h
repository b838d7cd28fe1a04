#pragma once

#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Json.h"

#include <functional>

class UIGestureRecognizer;

// A small link of the promotion rows: a right-aligned text and an arrow, 80 × 16 points, tappable as a whole.
class TLCSCHomeArrowView : public TLBView {
    TULO_OBJECT(TLCSCHomeArrowView, TLBView)
public:
    static Ref<TLCSCHomeArrowView> scHomeArrowViewWithPoint(CGPoint origin, std::function<void()> callBack);

    // A null or missing title shows an empty text.
    void setTitle(const Json& title);
    // With the arrow hidden the text moves 14 points right.
    void hiddenArrow(bool hidden);
    void tapSelf(UIGestureRecognizer& recognizer);

    Ref<TLBLabel> labTitle();
    Ref<TLBImageView> imgvArrow();

    std::function<void()> blockCallBack;

private:
    Ref<TLBLabel> _labTitle;
    Ref<TLBImageView> _imgvArrow;
};
