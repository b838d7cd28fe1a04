#pragma once

#include "src/ShareModule/scan/ScanOrderSummary.h"
#include "src/payment/TLPayResultDelegate.h"
#include "src/ui/base/SBViewController.h"

class SBRequest;
class UIControl;

// Pays the orders a scan-to-pay code made: the order numbers and the amount due, a choice of Alipay or UnionPay,
// the payment through the app's pay dispatcher, then the store's confirmation before the success screen.
class TLQRScan_PayVC : public SBViewController, public TLPayResultDelegate, public TLPayRefusalListener {
    TULO_OBJECT(TLQRScan_PayVC, SBViewController)
public:
    static constexpr const char* notice
        = "您已扫码成功，我们将在您支付成功后立即发货。未及时支付的订单可在我的途洛-->待支付订单中支付";

    // The "payId" of a channel row: 1 Alipay, 3 UnionPay.
    static long long payIdOfRow(long row);
    static std::string titleOfRow(long row);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void toPayBtnClick(UIControl&);
    void payResult(const Json& result) override;
    // The store takes no payment for the code (an order of it was cancelled, its time to pay having run out, or it is
    // paid): its words take the place of the notice beside a cancelled order's cross, nothing is said to be due, and
    // the page offers no channel and no 去支付 any more.
    void payRefused(const std::string& words) override;
    void fanKuiPayStatusInfo();
    void req_PayNotify_URL(const Json& params);
    void btnClickBack(UIControl&);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override { return 2; }
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<std::string> tableViewTitleForHeaderInSection(UITableView&, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    long payType { 0 };
    Json dicOrderInfo;
    Ref<UITableView> tView;
    Ref<SBRequest> reqPayNotify;

private:
    // The row of the channel whose payment answered, which the store is told of and the result page names.
    long _paidRow { 0 };
    // The store's words of its refusal; empty while the code may be paid.
    std::string _closedWords;
    Ref<UIView> makeFooter();
    ScanOrderSummary::State summaryState() const;
};
