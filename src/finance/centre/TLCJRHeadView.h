#pragma once

#include "platform/ui/UIView.h"

#include <string>

class TLBButton;
class TLBLabel;
class UIControl;
class UIImageView;

// What a finance section header reports when its "more" area is tapped: the section's jump kind.
class TLDJRHomeMoreClickDelegate {
public:
    virtual ~TLDJRHomeMoreClickDelegate() = default;
    virtual void tldReJumpToNextView(long long kind) = 0;
};

// The 50-point section header of the finance product tables: a title, a grey description or a yield sentence with
// a large red rate, and on the right an arrow over a tappable "more" area that reports the jump kind. Kinds 6 and
// 8 show a help icon in place of the arrow. Set the title before the description. Main thread.
class TLCJRHeadView : public UIView {
    TULO_OBJECT(TLCJRHeadView, UIView)
public:
    void init();

    void setStrTitle(const std::string& title);
    void setStrDesc(const std::string& desc);
    void setSYL(const std::string& rate, const std::string& unit);
    void setIsHasMore(bool hasMore);
    void setEnumJRJump(long long kind);
    void setFltLineX(double x);
    void btnMoreClick(UIControl& sender);

    std::string strTitle;
    long long enumJRJump { 0 };
    WeakRef<TLDJRHomeMoreClickDelegate> delegate;
    bool isHasMore { false };
    std::string strDesc;
    double fltLineX { 0 };
    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labDesc;
    Ref<TLBButton> btnMore;
    Ref<UIImageView> imgvMore;
    Ref<UIView> viewLine;

private:
    void removeDesc();
};
