#pragma once

#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UIView.h"

// The home page's hint picture under the first-use guide: black at 75 % with the hint in the middle. The first
// touch fades it out over two seconds; then it removes itself and the app delegate releases the guide and
// performs a pending shortcut. Main thread.
class TLZhiShiPicView : public UIView, public UIGestureRecognizerDelegate {
    TULO_OBJECT(TLZhiShiPicView, UIView)
public:
    static constexpr double fadeSeconds = 2;
    // The hint shows only a picture.
    static constexpr const char* label = "首页提示";

    // Full screen.
    void init();
    void initWithFrame(const CGRect& frame) override;
    // The first touch starts the fade; answers YES.
    std::optional<bool> gestureRecognizerShouldReceiveTouch(UIGestureRecognizer& recognizer, UITouch& touch) override;

private:
    bool _isFading { false };
};
