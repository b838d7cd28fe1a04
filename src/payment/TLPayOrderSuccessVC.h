#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

#include <string>

class UITableView;

// The native result page of an order just paid online, or submitted to be paid on delivery or offline: the order
// number, the amount and the pay method, a call row for online payments, and buttons to shop on or to open the
// user's orders (with a pick-up help button and tips for store pick-up). Everything it shows comes from what the
// opener set before the push; it sends no request. One second after loading it opens the opener's activity page,
// if any. Main thread.
class TLPayOrderSuccessVC : public SBViewController {
    TULO_OBJECT(TLPayOrderSuccessVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView&, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    void guangBtnClick(UIControl&);
    void myOrderBtnClick(UIControl&);
    void tuloPickUpHelpBtnClick(UIControl&);
    void btnClickBack(UIControl&);
    // The delayed step: pushes the activity page when the opener named one.
    void postPayActivity();

    // "在线支付(X)、余额支付", "货到付款(Y)", ...: the pay method line of the order cell.
    std::string payMethodText() const;
    // The amount with two decimals after "￥"; empty when the order has none.
    std::string amountText() const;

    Ref<UITableView> tView;
    // "orderId", "payAmount", "paymentMethodDesc", "subPayType", "virtualAccount".
    Json dataDict;
    bool isOnlinePay { false };
    bool isTuloPickingUp { false };
    // The pay channel's name, shown in brackets after "在线支付"; empty when the opener gave none.
    std::string payType;
    // 0 ordinary, 1 group buy, 2 rush buy, 3 presale.
    long long orderFromType { 0 };
    // "successUrl" and "successTitle" of the page to show after the payment.
    Json paySuccessActivityDict;

private:
    void initNecessaryViews();
    void drawTableView();
    void sendPageState();
    Ref<UITableViewCell> orderCell();
    Ref<UITableViewCell> callCell();
    Ref<UIView> twoButtonFooter();
    Ref<UIView> pickUpFooter();
};
