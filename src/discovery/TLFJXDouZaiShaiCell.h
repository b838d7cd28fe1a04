#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLBButton;
class TLBImageView;
class TLBLabel;
class TLFJXDouZaiShaiCell;
class TLFJXDZSPicsView;
class TLMJXDouZaiShaiData;
class TLMJXDouZaiShaiFrame;
class TLRJX_DZS_ClickZanBtn;
class UIControl;
class UIGestureRecognizer;

// What a post row asks of its screen; every method is optional.
class TLDDouZaiShaiCellDelegate {
public:
    virtual ~TLDDouZaiShaiCellDelegate() = default;
    virtual void tldOpDZSViewTaped(TLFJXDouZaiShaiCell&) { }
    // Sent only for a logged-in user, after the tracking.
    virtual void tldOpDZSBtnReplyClick(TLFJXDouZaiShaiCell&, const std::string& shareId, const std::string& productId)
    {
    }
    // The row needs a login for a praise or a reply.
    virtual void tldOpDZSJumpLoginVC(TLFJXDouZaiShaiCell&) { }
    virtual void tldOPDZSBtnBuyClick(TLFJXDouZaiShaiCell&, const std::string& skuId, const std::string& productId) { }
};

// One shared-order post: avatar, name, time, text, picture grid and an action bar of praise, reply and buy. In
// the detail variant (isShowAllContent) the whole text shows and the bar is hidden by the screen. Main thread.
class TLFJXDouZaiShaiCell : public SBTableViewCell {
    TULO_OBJECT(TLFJXDouZaiShaiCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "JingXiDouZaiShaiCell";

    // The praise and reply titles of a count text: the count when it is above 0, else "赞" or "评论".
    static std::string zanTitle(const std::string& count);
    static std::string replyTitle(const std::string& count);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelFrame(const Ref<TLMJXDouZaiShaiFrame>& frame);
    const Ref<TLMJXDouZaiShaiFrame>& modelFrame() const { return _modelFrame; }
    // A detail screen's reports: the praise state turns over with the new count; the reply count is set.
    void setIntZanNum(long long count);
    void setIntReplyNum(long long count);

    void viewTaped(UIGestureRecognizer& sender);
    void btnZanClick(UIControl& sender);
    void btnReplyClick(UIControl& sender);
    void btnBuyClick(UIControl& sender);

    WeakRef<TLDDouZaiShaiCellDelegate> delegateCell;
    Ref<TLMJXDouZaiShaiData> modelDZSData;
    bool isShowAllContent { false };
    Ref<TLRJX_DZS_ClickZanBtn> reqClickZanBtn;

    Ref<UIView> view;
    Ref<TLBImageView> imgvUser;
    Ref<TLBLabel> labName;
    Ref<TLBLabel> labTime;
    Ref<UIView> viewDivider;
    Ref<TLBLabel> labContent;
    Ref<TLFJXDZSPicsView> viewPics;
    Ref<UIView> viewToolBar;
    Ref<TLBButton> btnZan;
    Ref<TLBButton> btnReply;
    Ref<TLBButton> btnBuy;

private:
    void setZanTitle(const std::string& title);

    Ref<TLMJXDouZaiShaiFrame> _modelFrame;
};
