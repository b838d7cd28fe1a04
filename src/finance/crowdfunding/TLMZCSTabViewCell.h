#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/Json.h"

class TLBButton;
class TLBImageView;
class TLBLabel;
class TLMZCSDeleteSupportRequest;
class TLMZCSGoPayRequest;
class TLMZCSOrderListModel;
class TLMZCSTabViewCell;
class UILabel;

// What a support order's row tells its list. Held weakly.
class TLMZCSTabViewCellDelegate {
public:
    virtual ~TLMZCSTabViewCellDelegate() = default;
    // The pay-again check: the pay dictionary and true, or nothing and false.
    virtual void myZCSTabViewCellGoPay(TLMZCSTabViewCell&, const Json& paramDic, bool isSuccess) { }
    // The order of that number was deleted on the server.
    virtual void myZCSTabViewCellDeleteSupport(
        TLMZCSTabViewCell&, const std::optional<NSIndexPath>&, const std::string& orderNo)
    {
    }
    virtual void myZCSTabViewCellGoZCXQ(TLMZCSTabViewCell&, const std::optional<NSIndexPath>&) { }
    virtual void myZCSTabViewCellOrderTarck(TLMZCSTabViewCell&, const std::optional<NSIndexPath>&) { }
};

// One of the member's support orders: the project's picture and name, the order number, the project and order
// states, the amount, and by the states "去支付", "删除" (after a confirmation) and "订单跟踪"; a tap opens the
// project. The delete and the pay-again check are the cell's own requests, one of each at a time. Main thread.
class TLMZCSTabViewCell : public SBTableViewCell, public TLCusomAlertViewDelegate {
    TULO_OBJECT(TLMZCSTabViewCell, SBTableViewCell)
public:
    static constexpr double rowHeight = 157;

    ~TLMZCSTabViewCell() override;
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void initSubviews();
    void setModelOrderList(const Ref<TLMZCSOrderListModel>& order);
    void setSubViewsValue();
    void layoutSubviews() override;

    void viewTaped(UIControl&);
    void btnTrackClick(UIControl&);
    void btnDeleteClick(UIControl&);
    void btnPayClick(UIControl&);
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView&, long buttonIndex) override;

    Ref<TLMZCSOrderListModel> modelOrderList;
    WeakRef<TLMZCSTabViewCellDelegate> delegate;
    Ref<TLMZCSDeleteSupportRequest> reqDeleteSupport;
    Ref<TLMZCSGoPayRequest> reqGoPay;

    Ref<UIControl> view;
    Ref<TLBImageView> imgv;
    Ref<TLBLabel> labName;
    Ref<TLBLabel> labOrderNum;
    Ref<TLBLabel> labProject;
    Ref<TLBLabel> labOrderState;
    Ref<UIView> viewDivider;
    Ref<TLBButton> btnPay;
    Ref<TLBButton> btnDelete;
    Ref<TLBButton> btnTrack;
    Ref<UILabel> labPrice;
    Ref<TLBImageView> imgvLottery;

private:
    void deleteConfirmed();
};
