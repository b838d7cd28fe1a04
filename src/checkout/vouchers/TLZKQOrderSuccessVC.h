#pragma once

#include "src/payment/TLPayResultDelegate.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

class SBRequest;
class UIControl;
class UITableView;
class UIView;

// The payment screen of a discount-voucher (星酷券) order: the order number, the amount due and the payment
// method; an order paid online chooses one of five channels (each with the current payment promotion beside it)
// and pays through the app's pay dispatcher. A channel's success is only the channel's word: the order is read
// again, and the success page follows only once the store no longer has it awaiting payment. An order paid
// otherwise offers "再逛逛" and "我的订单". Main thread.
class TLZKQOrderSuccessVC : public SBViewController, public TLPayResultDelegate, public TLPayRefusalListener {
    TULO_OBJECT(TLZKQOrderSuccessVC, SBViewController)
public:
    ~TLZKQOrderSuccessVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void btnClickBack(UIControl&);
    void toPayBtnClick(UIControl&);
    void guangBtnClick(UIControl&);
    void myOrderBtnClick(UIControl&);
    void payResult(const Json& result) override;
    // The store took no payment for the order: the page closes as for a cancelled one, saying the store's words.
    void payRefused(const std::string& words) override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override { return 2; }
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long) override { return 1; }
    std::optional<std::string> tableViewTitleForHeaderInSection(UITableView&, long section) override;
    std::optional<bool> tableViewShouldHighlightRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    // The pay order the dispatcher gets for the chosen channel.
    Json payOrder() const;
    // The message above the summary lines, by the kind of order and payment.
    std::string message() const;
    // The three summary lines as shown: the order number, the amount due ("￥" and two decimals) and the method.
    std::vector<std::string> summaryLines() const;
    // The promotion text of a channel row: the description of the last promotion of its pay id; "" for none.
    std::string promotionText(long row) const;

    // "orderId", "payAmount", "paymentMethodDesc", optionally "virtualAccount" and "subPayType".
    Json dataDict = Json::object();
    bool isOnlinePay { false };
    std::vector<std::string> payTypeList;
    long long payTypeIndex { 0 };
    Json payActivityList = Json::array();
    bool shouldPopToRoot { false };
    // The store cancelled the order (its time ran out): the page says so and offers no channel and no 去支付.
    bool isClosed { false };
    // What the page then says: the store's words of its refusal, else that the order is cancelled.
    std::string closedWords;
    // For orders delivered in a chosen time slot; voucher orders have none.
    bool isFixedtimeOrder { false };
    bool isDatedPay { false };
    std::string setPayTime;
    Ref<SBRequest> requestPayPromos;
    Ref<SBRequest> requestOrderState;
    Ref<UITableView> tView;

private:
    void requestPromotions();
    void confirmPaid();
    // The name of the channel whose payment answered, which the result page names.
    std::string _paidName;
    // The store did not say paid: the pay app's claim is not taken for payment.
    void showPaymentNotConfirmed();
    void showPaySuccess();
    void showClosed();
    Ref<UIView> makeFooter();
    Ref<UITableViewCell> summaryCell();
};
