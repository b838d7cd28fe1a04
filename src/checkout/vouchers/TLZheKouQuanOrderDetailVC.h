#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBViewController.h"

#include "platform/ui/UIAlertView.h"

#include <string>

class SBRequest;
class TLBButton;
class TLMainOrderModel;
class UIControl;
class UILabel;

// One discount-voucher (星酷券) order: its number, amount and time in a header, then its status with the
// processing history, the voucher goods with the link to where the voucher may be used, and the payment. An order
// awaiting payment offers "立即支付" (the voucher payment screen) when it may be paid online, and "取消订单" when it
// may be cancelled: a check, then the cancellation. The last cancelled order's number is kept in the user
// defaults ("cancelOrderId"), so that reopening it only says the cancellation is on its way. Main thread.
class TLZheKouQuanOrderDetailVC : public SBViewController, public UIAlertViewDelegate {
    TULO_OBJECT(TLZheKouQuanOrderDetailVC, SBViewController)
public:
    static constexpr long cancelAlertTag = 1408251749;
    static constexpr double tableTop = 142; // Points.

    ~TLZheKouQuanOrderDetailVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void btnClickBack(UIControl&);
    void cancelOrderClicked(UIControl&);
    void payClicked(UIControl&);
    void rangeClicked(UIControl&);
    // Checks whether the order may be cancelled, then cancels it.
    void startCancel();
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override { return 3; }
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long) override { return 15; }
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    std::optional<bool> tableViewShouldHighlightRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    // Set by the opener.
    std::string orderID;
    bool isHistory { false };
    Ref<TLMainOrderModel> model;
    bool isOrderCanceled { false };
    Ref<UILabel> zhiFuLabel;
    Ref<TLBButton> zhiFuButton;
    Ref<SBRequest> reqMainOrder;
    Ref<SBRequest> reqCheckDelete;
    Ref<SBRequest> reqDelete;
    // Held from 取消订单 until the confirmation is declined or the check and the cancel have answered: a second tap
    // opens no second confirmation and sends no second cancel.
    TLBTapGuard cancelGuard;

private:
    void requestOrder();
    void takeOrder(const Json& reply);
    void sendCancel();
    void takeCancel(bool isCancelled);
    // An alert without a title; `action` adds a second button and makes this screen its delegate.
    void showUntitledAlert(const std::string& message, long tag = 0, const std::string& action = {});
    Ref<UITableViewCell> statusCell();
    Ref<UITableViewCell> titleCell(const std::string& title);

    bool _isCancelledHere { false };
};
