#pragma once

#include "src/discovery/TLFJXCDBaseCell.h"

#include <functional>
#include <string>

class TLBImageView;
class TLBLabel;
class TLFJXChaoDianVC;
class TLMJXCDCommentRect;
class UILongPressGestureRecognizer;

// One comment under a trend-shop post: the commenter's avatar and one label with the names coloured. A long
// press on one's own comment asks the table to offer its deletion. Main thread.
class TLFJXCDCommentCell : public TLFJXCDBaseCell {
    TULO_OBJECT(TLFJXCDCommentCell, TLFJXCDBaseCell)
public:
    static constexpr const char* reuseIdentifier = "TLFJXCDCommentCell";

    void createView() override;
    void setModelCommentRect(const Ref<TLMJXCDCommentRect>& layout);
    const Ref<TLMJXCDCommentRect>& modelCommentRect() const { return _modelCommentRect; }
    // Colours the names (103, 166, 206) and the rest (51, 51, 51).
    void drawLabel();
    void drawRect(const CGRect& rect) override;
    void gesLongPress(UILongPressGestureRecognizer& recognizer);

    // The comment's id, on a logged-in user's long press on an own comment.
    std::function<void(const std::string&)> blockLongPressDelete;
    WeakRef<TLFJXChaoDianVC> vcJXCD;
    Ref<TLBLabel> labComment;
    Ref<TLBImageView> imgvHeader;
    // Present only while the cell shows the user's own comment.
    WeakRef<UILongPressGestureRecognizer> gesLongPressRecognizer;

private:
    Ref<TLMJXCDCommentRect> _modelCommentRect;
};
