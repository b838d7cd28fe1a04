#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/TLCusomAlertView.h"

class TLBButton;
class TLBImageView;
class TLBLabel;
class TLMZCNCancelNoticeRequest;
class TLMZCNPageListModel;
class TLMZCNShowMsgModel;
class TLMZCNTabViewCell;
class TLProgressView;
class UIImageView;

// What a followed project's row tells its list. Held weakly.
class TLMZCNTabViewCellDelegate {
public:
    virtual ~TLMZCNTabViewCellDelegate() = default;
    // The row or "去支持" was tapped.
    virtual void myZCNTabViewCellGoSupport(TLMZCNTabViewCell&, const std::optional<NSIndexPath>&) { }
    // The member's follow of the project of that number ended on the server.
    virtual void myZCNTabViewCellCancelNotice(
        TLMZCNTabViewCell&, const std::optional<NSIndexPath>&, const std::string& packageNo)
    {
    }
};

// A project the member follows: picture (with the hot badge), name and number, the funding progress as a bar and a
// percentage, the state badge, supporters, amount raised and time left, "去支持" while it takes support and
// "取消关注" (after a confirmation). Main thread.
class TLMZCNTabViewCell : public SBTableViewCell, public TLCusomAlertViewDelegate {
    TULO_OBJECT(TLMZCNTabViewCell, SBTableViewCell)
public:
    static constexpr double rowHeight = 217;

    ~TLMZCNTabViewCell() override;
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void initSubviews();
    void setModelPageList(const Ref<TLMZCNPageListModel>& project);
    void setSubViewsValue();
    void layoutSubviews() override;

    void viewTaped(UIControl&);
    void btnSupportClick(UIControl&);
    void btnCancelClick(UIControl&);
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView&, long buttonIndex) override;

    Ref<TLMZCNPageListModel> modelPageList;
    Ref<TLMZCNShowMsgModel> modelShowMsg;
    WeakRef<TLMZCNTabViewCellDelegate> delegate;
    Ref<TLMZCNCancelNoticeRequest> reqCancelNotice;

    Ref<UIControl> view;
    Ref<TLBImageView> imgv;
    Ref<UIImageView> imgvHot;
    Ref<TLBLabel> labName;
    Ref<TLBLabel> labProjectNum;
    Ref<TLProgressView> progressView;
    Ref<TLBLabel> labPercentage;
    Ref<UIImageView> imgvProjStateFoot;
    Ref<TLBLabel> labProjState;
    Ref<TLBLabel> labSupNumber;
    Ref<TLBLabel> labRaiseNumber;
    Ref<TLBLabel> labLeftDays;
    Ref<TLBLabel> labSupport;
    Ref<TLBLabel> labRaise;
    Ref<TLBLabel> labLeft;
    Ref<UIView> viewDivider;
    Ref<UIView> viewSeparatorLeft;
    Ref<UIView> viewSeparatorRight;
    Ref<TLBButton> btnGoSupport;
    Ref<TLBButton> btnCancelNoti;
};
