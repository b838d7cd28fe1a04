#pragma once

#include "src/payment/TLPayResultDelegate.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/UITableView.h"

#include <optional>
#include <string>

class TLBButton;
class TLBTableView;
class TLMyZCSupportRequest;
class TLZCPayRequest;
class UILabel;

// The order number (its last 17 characters) and the amount due of the order being paid.
class TLZCPayInfCell : public SBTableViewCell {
    TULO_OBJECT(TLZCPayInfCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setDicOrder(const Json& order);
    // A closed trade's row keeps its number and says no amount due.
    void setIsClosed(bool isClosed);

    Json dicOrder;
    Ref<UILabel> labOrderID;
    Ref<UILabel> labOrderPrice;

private:
    Ref<UILabel> _labOrderTitle;
    Ref<UILabel> _labPriceTitle;
};

// The three pay methods with a radio each; a change is told to the screen by "SetZhiFuStyle:".
class TLCPayMethodsCell : public SBTableViewCell, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLCPayMethodsCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;

    long tableViewNumberOfRowsInSection(UITableView&, long) override { return 3; }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override { return 45; }
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    long intPayType { 0 };
    Ref<TLBTableView> tableMethods;
};

// "支付确认": a crowdfunding order's number and amount and the pay method; "去支付" asks for the pay trade id and
// hands it to the older pay dispatcher. A pay result that says paid is checked with the service (the member's
// orders) before "支付成功" opens. Main thread.
class TLZCPayVC : public SBViewController, public TLPayResultDelegate, public TLPayRefusalListener {
    TULO_OBJECT(TLZCPayVC, SBViewController)
public:
    ~TLZCPayVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void payButtonClick(UIControl& sender);
    void req_getPayTradid();
    void payZCOrder();
    void payResult(const Json& result) override;
    // The store takes no payment for the order (cancelled, its time to pay run out, or paid): its words stand in
    // place of the pay methods, and 去支付 is gone.
    void payRefused(const std::string& words) override;
    void SetZhiFuStyle(long index);
    static long getPayDescriptionWithZFPay(long index);
    static std::string getPayStringWithZFPay(long index);
    void btnClickBack(UIControl& sender);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override { return 1; }
    long tableViewNumberOfRowsInSection(UITableView&, long) override { return 2; }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    Json dicOrder = Json::object();
    Ref<TLBButton> butPay;
    Ref<TLZCPayRequest> reqPayTradid;
    long enumPaySelected { 0 };
    // The member's orders, read to learn whether a reported payment really paid the order.
    Ref<TLMyZCSupportRequest> reqPaidCheck;

private:
    void checkPaid(long page);
    // The service did not say paid: the pay app's claim is not taken for payment.
    void showPaymentNotConfirmed();
    void showPaySuccess();

    // The row of the pay method whose payment answered, which the result names.
    long _paidWay { 0 };
    // The store's words of its refusal; empty while the order may be paid.
    std::string _closedWords;
};

// "支付成功": thanks, and the way back to the member's finance page or the finance centre.
class TLZCPayResultVC : public SBViewController {
    TULO_OBJECT(TLZCPayResultVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void supportButtonClick(UIControl& sender);
    void btnClickBack(UIControl& sender);

    std::string strPayType;
    // The amount paid, two decimals, which the page shows.
    std::string strPaidAmount;
    // The pay method whose payment answered ("支付宝钱包支付"), which the page shows.
    std::string strPaidBy;
};
