#pragma once

#include "src/finance/wallet/TLCWQDPassWordView.h"
#include "src/ui/base/SBViewController.h"

#include "platform/ui/UIAlertView.h"

#include <string>

class TLCWQDPassWordView;
class TLFJROrderCheckRequest;
class TLFWQDPayReq;
class TLFWQDPaySendCodeReq;
class TLFYBPOrderRequest;

// "订单支付": checks a finance order with the finance service, asks the quick-pay cashier for its pay order with the
// request prepared for it, and offers the wallet and the bank card. The wallet is paid here with the pay password
// and an SMS code; the bank card goes on to quick pay, or to adding a card when none is bound. A successful payment
// opens the family's pay-success screen. Late answers to a closed screen or a replaced request do nothing. Main
// thread.
class TLFYBPOrderMainVC : public SBViewController, public TLDWQDPayTarget, public UIAlertViewDelegate {
    TULO_OBJECT(TLFYBPOrderMainVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void req_URL_JROrderCheck();
    void req_URL_OrderPay(bool isWQDPay);
    void showWQDPayView();
    void req_WQDPaySendCheckCode();
    void req_WQDPayOrder();
    void selectPayWithWQD();
    void btnClosePayOrder(UIControl& sender);

    void btnForgetPassWordClick(UIControl& sender) override;
    void btnSendWQDPayCodeClick(UIControl& sender) override;
    void btnWQDPaySureClick(UIControl& sender) override;
    void alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex) override;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<std::string> tableViewTitleForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    // The family word of a cashier order type ("31", "26", "37", "38"); empty for any other.
    static std::string familyLabel(const std::string& orderType);
    // Opens the order type's pay-success screen; nothing for an unknown type.
    static void pushPaySuccess(const Ref<UINavigationController>& nav, const std::string& orderType,
        const std::string& orderNo, const std::string& bankName, const std::string& money, const std::string& pro27);
    // Whether the wallet's balance covers the amount, both read as decimals (an unreadable one as 0).
    static bool balanceCovers(const std::string& balance, const std::string& amount);

    std::string strOrderNo;
    std::string strOrderAmount;
    std::string strOrderType;
    std::string strPackageID;
    Ref<TLFJROrderCheckRequest> reqOrderCheck;
    // The check read again on the cashier's return and after a refused payment: one whose time ran out since
    // leaves the cashier saying so, with no way to pay.
    Ref<TLFJROrderCheckRequest> reqTimeCheck;
    void recheckOrderTime();
    void showTimedOut();
    Ref<TLFYBPOrderRequest> reqYBPOrder;
    // The last pay order that came, whose rows stay while a refresh of it runs or fails.
    Ref<TLFYBPOrderRequest> shownYBPOrder;
    std::string strSiteAccount;
    std::string strPayModel;
    std::string strPageName;
    Ref<TLCWQDPassWordView> viewWQDPassWord;
    Ref<TLFWQDPaySendCodeReq> reqWQDSendCode;
    Ref<TLFWQDPayReq> reqWQDPay;
    // True while a wallet payment is on its way: a second "确定" then does nothing.
    bool isPaying { false };

private:
    void reqSucc_URL_OrderPay(bool isWQDPay);
    void reqFail_URL_OrderPay(bool isWQDPay);
    void reqSuccess_URL_WQDPay();
    // The pay-mode rows: 0 the wallet, 1 the bank card.
    std::vector<int> payRows() const;
};
