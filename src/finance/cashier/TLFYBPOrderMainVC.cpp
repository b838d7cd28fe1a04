/*
 * Runs the cashier for one order: it checks the order, uses the check's reqInfo to fetch the pay
 * order, and then lists the amount and the ways to pay. Choosing the wallet fetches the pay order
 * again before the password pop-up opens, while choosing a card opens another screen. reqYBPOrder
 * feeds the table and the payment requests, and shownYBPOrder keeps the last accepted one as a
 * fallback for a failed refresh. The order's state is read again on return to the screen and after
 * failed payments, which can end the cashier as timed out or as already paid.
 */
#include "src/finance/cashier/TLFYBPOrderMainVC.h"

#include "src/analytics/tables/TLFYBPMaiMa.h"
#include "src/finance/bill/TLMPJFManager.h"
#include "src/finance/cashier/TLFYBPOrderRequest.h"
#include "src/finance/cashier/TLMYBPOrderModel.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLFJROrderCheckRequest.h"
#include "src/finance/centre/TLMJROrderCheckModel.h"
#include "src/finance/fixedincome/TLMGSFManager.h"
#include "src/finance/p2p/TLMP2PFManager.h"
#include "src/finance/qianhe/TLMQHFManager.h"
#include "src/finance/wallet/TLCYBPOrderInfCell.h"
#include "src/finance/wallet/TLCYBPOrderPayCell.h"
#include "src/finance/wallet/TLFWQDPayReq.h"
#include "src/finance/wallet/TLMWQDTiXianInfoModel.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Decimal.h"
#include "platform/core/NSArray.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"

TULO_REGISTER_CLASS(TLFYBPOrderMainVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strOrderNo), TULO_PROPERTY(strOrderAmount),
    TULO_PROPERTY(strOrderType), TULO_PROPERTY(strPackageID), TULO_PROPERTY(strSiteAccount), TULO_PROPERTY(strPayModel),
    TULO_PROPERTY(strPageName))

namespace {

// Lets alertViewClickedButtonAtIndex tell the low-balance alert from other alerts that report to
// this screen.
constexpr long balanceAlertTag = 100;
constexpr const char* timedOutText = "订单支付超时";

// Text that does not parse counts as 0, so the comparison and the countdown never work with NaN.
Decimal decimalOrZero(const std::string& text)
{
    auto value = Decimal::fromString(text);
    return value.isNaN() ? Decimal::fromString("0") : value;
}

}

// An unknown type gives an empty label. The codes have to stay in step with those in
// pushPaySuccess.
std::string TLFYBPOrderMainVC::familyLabel(const std::string& orderType)
{
    if (orderType == "31")
        return "聚金盒理财";
    if (orderType == "26")
        return "票据理财";
    if (orderType == "37")
        return "固收理财";
    if (orderType == "38")
        return "千合理财";
    return {};
}

// The common end of a card payment, a wallet payment and an order found paid on a re-check. A type
// outside these four pushes nothing, so the caller's screen stays.
void TLFYBPOrderMainVC::pushPaySuccess(const Ref<UINavigationController>& nav, const std::string& orderType,
    const std::string& orderNo, const std::string& bankName, const std::string& money, const std::string& pro27)
{
    if (orderType == "31")
        TLMP2PFManager::pushP2PPaySuccessVCFromNav(nav, orderNo, bankName, money, pro27);
    else if (orderType == "26")
        TLMPJFManager::pushPJPaySuccessVCFromNav(nav, orderNo, bankName, money, pro27);
    else if (orderType == "37")
        TLMGSFManager::pushGSPaySuccessVCFromNav(nav, orderNo, bankName, money, pro27);
    else if (orderType == "38")
        TLMQHFManager::pushQHPaySuccessVCFromNav(nav, orderNo, bankName, money, pro27);
}

// Compared as decimals because text would order them wrongly: "9.50" sorts after "10.00", yet does
// not cover it. An equal balance is enough: "100" covers "100.00". A balance that cannot be read
// counts as 0 and covers no positive amount.
bool TLFYBPOrderMainVC::balanceCovers(const std::string& balance, const std::string& amount)
{
    return decimalOrZero(balance).compare(decimalOrZero(amount)) >= 0;
}

void TLFYBPOrderMainVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isCashier = true;
    isSupportShouShiBack = false;
    createNavBarViewWithTitle("订单支付");
    createNavRightBtnWithItem(SBNavItem(std::string("关闭")),
        TLBControlAction { self<TLFYBPOrderMainVC>(), &TLFYBPOrderMainVC::btnClosePayOrder });
    // The table is not created here: it follows in reqSucc_URL_OrderPay, once the check and the
    // pay order have both been accepted.
    req_URL_JROrderCheck();
}

// On the first appearance there is no pay order yet, so only the check started by viewDidLoad
// runs. After showTimedOut has dropped the order, coming back does not check again either.
void TLFYBPOrderMainVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
    // Back from a card's payment, a top-up or a card's binding: the order's time may have run out meanwhile.
    if (reqYBPOrder && reqYBPOrder->modelYBPOrder)
        recheckOrderTime();
}

// Uses its own request field, so reqOrderCheck keeps the note, reqInfo and order info that the
// header, the refresh and the wallet's code request still read.
void TLFYBPOrderMainVC::recheckOrderTime()
{
    if (reqTimeCheck)
        reqTimeCheck->cancelRequest();
    auto request = std::make_shared<TLFJROrderCheckRequest>();
    request->strOrderNo = strOrderNo;
    request->strOrderType = strOrderType;
    reqTimeCheck = request;
    auto current = financeWhileCurrent(self<TLFYBPOrderMainVC>(), &TLFYBPOrderMainVC::reqTimeCheck, request);
    // No view is passed, unlike in the first check, and a failed re-check shows no message: the
    // cashier stays as it is.
    request->reqVirtualWithView(
        nullptr, 0,
        [current](TLBaseDataRequest&) {
            auto screen = current();
            if (!screen)
                return;
            // "2" closes the order as timed out and "3" ends it as paid; any other answer, or
            // none, changes nothing. The success screen gets an empty bank name in the paid case,
            // because this answer is not used to tell which card or wallet paid.
            auto check = screen->reqTimeCheck->modelOrderCheck;
            if (check && check->failType == "2")
                screen->showTimedOut();
            // Paid meanwhile (a card's payment whose answer was lost, left by its back arrow): the cashier ends as
            // the payment's success does, rather than asking to pay an order the store holds paid.
            else if (check && check->failType == "3")
                pushPaySuccess(screen->navigationController(), screen->strOrderType, screen->strOrderNo,
                    std::string(), screen->strOrderAmount, screen->strPageName);
        },
        [current](TLBaseDataRequest&) { current(); });
}

void TLFYBPOrderMainVC::showTimedOut()
{
    // Nothing of the order is payable any more: neither its note of the time left nor a way to pay stays.
    if (viewWQDPassWord) {
        viewWQDPassWord->removeFromSuperview();
        viewWQDPassWord = nullptr;
    }
    if (sbTableView)
        sbTableView->setHidden(true);
    // Without the order payRows is empty, so a table callback that still arrives finds no way to
    // pay, and viewWillAppear stops re-checking.
    reqYBPOrder = nullptr;
    showEmptyViewWithImg(nullptr, std::string(timedOutText));
}

void TLFYBPOrderMainVC::btnClosePayOrder(UIControl&)
{
    if (auto nav = navigationController())
        nav->popToRootViewControllerAnimated(true);
}

// First step of the cashier and also the target of its reload views, so a retry starts from a
// fresh check and not from an old reqInfo.
void TLFYBPOrderMainVC::req_URL_JROrderCheck()
{
    if (reqOrderCheck)
        reqOrderCheck->cancelRequest();
    auto request = std::make_shared<TLFJROrderCheckRequest>();
    request->strOrderNo = strOrderNo;
    request->strOrderType = strOrderType;
    reqOrderCheck = request;
    auto current = financeWhileCurrent(self<TLFYBPOrderMainVC>(), &TLFYBPOrderMainVC::reqOrderCheck, request);
    request->reqVirtualWithView(
        view(), 0,
        [current](TLBaseDataRequest&) {
            auto screen = current();
            if (!screen)
                return;
            auto check = screen->reqOrderCheck->modelOrderCheck;
            // "1" goes on to the pay order and "2" shows the time-out text. Anything else, a
            // missing check included, offers a reload.
            auto failType = check ? check->failType : std::string();
            WeakRef<TLFYBPOrderMainVC> weak = screen;
            if (failType == "1") {
                auto inf = screen->reqOrderCheck->modelOrderInf;
                // Kept on the screen because the wallet payment and both card screens send it on;
                // it has to be set before any of them can be reached.
                screen->strSiteAccount = inf ? inf->siteAccount : std::string();
                screen->req_URL_OrderPay(false);
            } else if (failType == "2") {
                screen->showEmptyViewWithImg(nullptr, std::string(timedOutText));
            } else {
                screen->showLoadDataFailedOnView(
                    screen->view(), reloadWhileAlive(screen, &TLFYBPOrderMainVC::req_URL_JROrderCheck));
            }
        },
        [current](TLBaseDataRequest& failed) {
            auto screen = current();
            if (!screen)
                return;
            screen->showToastWithMessage(financeResDesc(failed.idHandleredResult));
            financeShowNoNet(screen, &TLFYBPOrderMainVC::req_URL_JROrderCheck);
        });
}

// isWQDPay is false for the first load and true for the refresh after a tap on the wallet row.
// Both callbacks pass it on, as it decides whether the pop-up follows and how a failure is
// handled.
void TLFYBPOrderMainVC::req_URL_OrderPay(bool isWQDPay)
{
    if (reqYBPOrder)
        reqYBPOrder->cancelRequest();
    auto request = std::make_shared<TLFYBPOrderRequest>();
    request->setHttpReqType(1);
    request->setNetHUDShowView(view());
    request->setIsNotShowToastView(true);
    auto check = reqOrderCheck ? reqOrderCheck->modelOrderCheck : nullptr;
    // Comes from the order check, so that check must have been answered before this request is of
    // use.
    request->strEncryptParams = check ? check->reqInfo : std::string();
    // From here on the table's callbacks read the new request; if it fails during a wallet
    // refresh, reqFail_URL_OrderPay puts the shown one back.
    reqYBPOrder = request;
    auto current = financeWhileCurrent(self<TLFYBPOrderMainVC>(), &TLFYBPOrderMainVC::reqYBPOrder, request);
    request->send(
        [current, isWQDPay](TLBaseDataRequest&, long long) {
            if (auto screen = current())
                screen->reqSucc_URL_OrderPay(isWQDPay);
        },
        [current, isWQDPay](TLBaseDataRequest&, long long) {
            if (auto screen = current())
                screen->reqFail_URL_OrderPay(isWQDPay);
        },
        nullptr);
}

void TLFYBPOrderMainVC::reqSucc_URL_OrderPay(bool isWQDPay)
{
    auto order = reqYBPOrder->modelYBPOrder;
    // A pay order without an amount to pay is not one the service agreed to: the wallet and the card are not offered.
    if (!reqYBPOrder->strFailReason.empty() || !order || !financeIsPositiveAmount(order->payMoney)) {
        reqFail_URL_OrderPay(isWQDPay);
        return;
    }
    // Recorded only after the checks above, so the fallback is an order with a positive amount.
    // strOrderAmount is set before the pop-up opens, because the pop-up prints it.
    shownYBPOrder = reqYBPOrder;
    strOrderAmount = order->payMoney;
    strPayModel = order->payMode;
    createTableViewWithStyle(UITableViewStyle::Grouped);
    // Runs after the table is created, so that the pop-up is added later and lies above it.
    // strPageName, which the binding screen receives, is already set by then: the wallet row can
    // only be tapped after a first successful load.
    if (isWQDPay)
        showWQDPayView();
    auto label = familyLabel(strOrderType);
    // For type "31" this gives "购物流程:聚金盒理财:订单成功页". It is passed on as the page name to the screens
    // opened from here.
    strPageName = "购物流程:" + label + ":订单成功页";
    TLFYBPMaiMa::stateYBPOrderPayWithOrderType(label, prop27, strPackageID, strOrderNo, strOrderAmount);
}

void TLFYBPOrderMainVC::reqFail_URL_OrderPay(bool isWQDPay)
{
    // Prefers the description in the handled result and falls back to strFailReason; if neither
    // exists, the reason stays unset and each branch below deals with that.
    auto reason = reqYBPOrder ? financeResDesc(reqYBPOrder->idHandleredResult) : std::nullopt;
    if (!reason && reqYBPOrder && !reqYBPOrder->strFailReason.empty())
        reason = reqYBPOrder->strFailReason;
    if (isWQDPay && shownYBPOrder) {
        // A failed refresh for the wallet keeps the rows of the order shown, and says why it failed.
        auto failed = reqYBPOrder;
        // The failed request was set aside first, since its result is still needed for the toast.
        // Restoring the shown one gives the table and the next payment their order back.
        reqYBPOrder = shownYBPOrder;
        showToastWithMessage(reason.value_or(failed ? financeFailureText(failed->idHandleredResult) : std::string()));
        // A refusal may be the order's time running out while the cashier stood open: its time is read again.
        recheckOrderTime();
        return;
    }
    // With no order on screen to keep, the failure takes over the view, and its reload goes back
    // to the order check.
    financeShowNoNet(self<TLFYBPOrderMainVC>(), &TLFYBPOrderMainVC::req_URL_JROrderCheck, reason);
}

// Lists which kind of payment stands in each row: 0 is the wallet, 1 is a card. A row number is
// not the kind: without wqdInfo the result is {1}, so row 0 is the card. With wqdInfo and payMode
// "070" it is {0}, and with both ways open {0, 1}.
std::vector<int> TLFYBPOrderMainVC::payRows() const
{
    std::vector<int> rows;
    auto order = reqYBPOrder ? reqYBPOrder->modelYBPOrder : nullptr;
    if (!order)
        return rows;
    if (order->wqdInfo)
        rows.push_back(0);
    if (order->payMode != "070")
        rows.push_back(1);
    return rows;
}

std::optional<long> TLFYBPOrderMainVC::numberOfSectionsInTableView(UITableView&) { return 2; }

long TLFYBPOrderMainVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    return section == 0 ? 1 : static_cast<long>(payRows().size());
}

Ref<UITableViewCell> TLFYBPOrderMainVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto order = reqYBPOrder ? reqYBPOrder->modelYBPOrder : nullptr;
    Ref<SBTableViewCell> cell;
    if (indexPath.section() == 0) {
        auto info = std::make_shared<TLCYBPOrderInfCell>();
        info->initWithStyle(UITableViewCellStyle::Default, "TLCYBPOrderInfCell");
        // Amount and unit are simply joined: "100.00" and "元" give "100.00元".
        info->setStrPayMoney(order ? order->payMoney + order->moneyUnit : std::string());
        cell = info;
    } else {
        auto rows = payRows();
        auto pay = std::make_shared<TLCYBPOrderPayCell>();
        pay->initWithStyle(UITableViewCellStyle::Default, "TLCYBPOrderPayCell");
        // A row the current order no longer has gets a pay cell without content instead of reading
        // past the end of rows.
        if (indexPath.row() < static_cast<long>(rows.size()) && order) {
            if (rows[static_cast<size_t>(indexPath.row())] == 0)
                pay->setModWQDPayInf(order->wqdInfo);
            else
                pay->setModelYBP(order);
        }
        cell = pay;
    }
    cell->tableViewCell(tableView, indexPath, false);
    return cell;
}

std::optional<CGFloat> TLFYBPOrderMainVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    return indexPath.section() == 0 ? 85 : 60;
}

std::optional<CGFloat> TLFYBPOrderMainVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    if (section == 0)
        return 35;
    // With no way to pay, the heading's space goes as well; tableViewTitleForHeaderInSection drops
    // its text under the same condition.
    return payRows().empty() ? financeNoHeight : 55;
}

Ref<UIView> TLFYBPOrderMainVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    if (section != 0)
        return nullptr;
    // The band above the amount carries the note of the first order check. Its height of 35
    // matches the header height for section 0.
    auto check = reqOrderCheck ? reqOrderCheck->modelOrderCheck : nullptr;
    auto label = TLBLabel::getWithFrame(CGRect { 0, 0, financeScreenWidth(), 35 }, check ? check->note : std::string(),
        ControlStyle::rgbColor(253, 139, 70), UIFont::boldSystemFontOfSize(13), NSTextAlignment::Center);
    label->setBackgroundColor(ControlStyle::rgbColor(253, 246, 203));
    return label;
}

std::optional<std::string> TLFYBPOrderMainVC::tableViewTitleForHeaderInSection(UITableView&, long section)
{
    if (section == 1 && !payRows().empty())
        return std::string("请选择支付方式:");
    return std::nullopt;
}

void TLFYBPOrderMainVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // Read again at the tap, because the order may have been replaced or dropped since the rows
    // were drawn.
    auto order = reqYBPOrder ? reqYBPOrder->modelYBPOrder : nullptr;
    auto rows = payRows();
    if (indexPath.section() != 1 || !order || indexPath.row() >= static_cast<long>(rows.size()))
        return;
    if (rows[static_cast<size_t>(indexPath.row())] == 0) {
        selectPayWithWQD();
        return;
    }
    Ref<UIViewController> next;
    // With at least one bound card the user picks from the list; with none, a card has to be added
    // first. The pay model goes under a different key in each case: strPayModel here,
    // strBankPaymodel below.
    if (!order->bindCard.empty()) {
        next = financeScreen("TLFYBPQuickPayVC",
            { { "prop27", Value(strPageName) }, { "aryCards", Value(NSArray::arrayWithObjects(order->bindCard)) },
                { "strCashierNo", Value(order->cashierNo) }, { "strCashierCode", Value(order->cashierCode) },
                { "strOrderType", Value(strOrderType) }, { "strOrderNo", Value(strOrderNo) },
                { "strPayModel", Value(strPayModel) }, { "strSiteAccount", Value(strSiteAccount) },
                { "strMoney", Value(strOrderAmount) } });
    } else {
        next = financeScreen("TLFYBPAddBankCardVC",
            { { "prop27", Value(strPageName) }, { "strCashierNo", Value(order->cashierNo) },
                { "strCashierCode", Value(order->cashierCode) }, { "strOrderType", Value(strOrderType) },
                { "strOrderNo", Value(strOrderNo) }, { "strSiteAccount", Value(strSiteAccount) },
                { "strMoney", Value(strOrderAmount) }, { "strBankPaymodel", Value(strPayModel) } });
    }
    // Nothing is pushed when the screen could not be made or this one has no navigation
    // controller.
    if (auto nav = navigationController(); nav && next)
        nav->pushViewController(next, true);
}

// Fetches the order again before paying, so showWQDPayView judges the wallet's state and balance
// by a fresh answer and not by the one from when the cashier opened.
void TLFYBPOrderMainVC::selectPayWithWQD() { req_URL_OrderPay(true); }

void TLFYBPOrderMainVC::showWQDPayView()
{
    auto order = reqYBPOrder ? reqYBPOrder->modelYBPOrder : nullptr;
    auto wallet = order ? order->wqdInfo : nullptr;
    auto nav = navigationController();
    // The cases are tried in order: a wallet that is missing or not open leads to binding a card,
    // too small a balance leads to the top-up alert, and only then does the pop-up open. Past this
    // test the order is known to exist, because wallet was taken from it.
    if (!wallet || wallet->isOpen != "Y") {
        auto bind
            = financeScreen("TLFWQDBangCardVC", { { "isFirstBind", Value(true) }, { "prop27", Value(strPageName) } });
        if (nav && bind)
            nav->pushViewController(bind, true);
        return;
    }
    // With a balance of "50.00" and an amount of "80.00" the alert names 50.00 as available, and
    // no pop-up opens.
    if (!balanceCovers(wallet->balance, order->payMoney)) {
        showAlertWithTitle("账户余额不足", "余额不足，可用金额为" + wallet->balance + "\n快去充值吧",
            WeakRef<UIAlertViewDelegate>(self<TLFYBPOrderMainVC>()), balanceAlertTag, std::string("取消"),
            std::string("充值"));
        return;
    }
    // Each refresh brings a new pop-up; removing the old one first keeps two from lying on top of
    // each other.
    if (viewWQDPassWord)
        viewWQDPassWord->removeFromSuperview();
    auto popUp = std::make_shared<TLCWQDPassWordView>();
    popUp->initWithPay(self<UIViewController>(), "使用稳钱袋支付", "应付金额" + strOrderAmount + "元", true);
    popUp->isNotLimit = true;
    viewWQDPassWord = popUp;
    view()->addSubview(popUp);
}

void TLFYBPOrderMainVC::alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex)
{
    // Button 1 is "充值"; "取消" does nothing more.
    if (alertView.tag != balanceAlertTag || buttonIndex != 1)
        return;
    auto list = financeScreen("TLFWQDCardListVC", { { "enumCardList", Value(1) }, { "prop27", Value(strPageName) } });
    if (auto nav = navigationController(); nav && list)
        nav->pushViewController(list, true);
}

void TLFYBPOrderMainVC::btnForgetPassWordClick(UIControl&)
{
    // The three values fill the selector's parts in order: the screen, false for isSetPayPassword
    // and an empty pro27.
    TLBCommonTool::sendMessageToPodManager("TLFJRPodManager",
        "pushHuiYuanForgotSecretVCFromNav:isSetPayPassword:pro27:",
        { Value(self<UIViewController>()), Value(false), Value() });
}

void TLFYBPOrderMainVC::btnSendWQDPayCodeClick(UIControl&) { req_WQDPaySendCheckCode(); }

void TLFYBPOrderMainVC::req_WQDPaySendCheckCode()
{
    // One request object serves every code sent from this screen, so its settings are made once,
    // while the order's fields below are filled in before each send.
    if (!reqWQDSendCode) {
        reqWQDSendCode = std::make_shared<TLFWQDPaySendCodeReq>();
        reqWQDSendCode->setNetHUDShowView(view());
        reqWQDSendCode->setHttpReqType(1);
        reqWQDSendCode->setIsNotShowToastView(true);
    }
    auto order = reqYBPOrder ? reqYBPOrder->modelYBPOrder : nullptr;
    auto inf = reqOrderCheck ? reqOrderCheck->modelOrderInf : nullptr;
    reqWQDSendCode->strSiteAccount = inf ? inf->siteAccount : std::string();
    reqWQDSendCode->strCashierNo = order ? order->cashierNo : std::string();
    reqWQDSendCode->strBankCode = order && order->wqdInfo ? order->wqdInfo->bankCode : std::string();
    // The screen owns the request, so the callbacks hold the screen weakly; a strong hold could
    // keep both alive after the screen is closed.
    WeakRef<TLFYBPOrderMainVC> weak = self<TLFYBPOrderMainVC>();
    reqWQDSendCode->send(
        [weak](TLBaseDataRequest&, long long) {
            auto screen = weak.lock();
            if (!screen)
                return;
            auto& request = *screen->reqWQDSendCode;
            // The send itself succeeded, but a reason or a missing code model means that no code
            // went out, so the countdown does not start.
            if (!request.strFailReason.empty() || !request.modWQDCheckCode) {
                screen->showToastWithMessage(request.strFailReason);
                return;
            }
            auto order = screen->reqYBPOrder ? screen->reqYBPOrder->modelYBPOrder : nullptr;
            // The pop-up may have been removed while the request was running, for example by a
            // time-out; the answer then has nothing to update.
            if (auto popUp = screen->viewWQDPassWord) {
                auto code = request.modWQDCheckCode;
                // countDown arrives as text: "60" starts a wait of 60, and text that cannot be
                // read counts as 0.
                popUp->startTimeDown(decimalOrZero(code->countDown).doubleValue(), code->rtnTime);
                // Masked, as every other wallet screen shows the bank-reserved number.
                popUp->setStrTSMessage("验证码已发送到银行预留手机:"
                    + (order && order->wqdInfo ? TLBExtension::tlEncryptPhoneNum(order->wqdInfo->telephone)
                                               : std::string()));
            }
        },
        [weak](TLBaseDataRequest& failed, long long) {
            if (auto screen = weak.lock())
                screen->showToastWithMessage(financeResDesc(failed.idHandleredResult)
                                                 .value_or(static_cast<TLFWQDPaySendCodeReq&>(failed).strFailReason));
        },
        nullptr);
}

void TLFYBPOrderMainVC::btnWQDPaySureClick(UIControl&)
{
    // A second tap while a payment runs is dropped, so the order is not sent for payment twice.
    if (isPaying)
        return;
    if (!viewWQDPassWord || viewWQDPassWord->strCheckCode().empty()) {
        showToastWithMessage(std::string("请输入验证码"));
        return;
    }
    req_WQDPayOrder();
}

void TLFYBPOrderMainVC::req_WQDPayOrder()
{
    // The request is reused for later tries, so the end block is added only once; adding it for
    // each payment would pile up blocks on the same object.
    if (!reqWQDPay) {
        reqWQDPay = std::make_shared<TLFWQDPayReq>();
        // However a payment's send ends, an expired session included, the screen may pay again.
        reqWQDPay->addBlockRequestEnded([weak = weakSelf<TLFYBPOrderMainVC>()] {
            if (auto screen = weak.lock())
                screen->isPaying = false;
        });
        reqWQDPay->setHttpReqType(1);
        reqWQDPay->setIsNotShowToastView(true);
        reqWQDPay->setNetHUDShowView(view());
    }
    auto order = reqYBPOrder ? reqYBPOrder->modelYBPOrder : nullptr;
    reqWQDPay->strSiteAccount = strSiteAccount;
    reqWQDPay->strCashierNo = order ? order->cashierNo : std::string();
    reqWQDPay->strValidateCode = viewWQDPassWord ? viewWQDPassWord->strCheckCode() : std::string();
    reqWQDPay->strBankCode = order && order->wqdInfo ? order->wqdInfo->bankCode : std::string();
    // Names the sent code that the typed one answers. It is empty if no code has been requested
    // from this screen.
    reqWQDPay->strTransNo
        = reqWQDSendCode && reqWQDSendCode->modWQDCheckCode ? reqWQDSendCode->modWQDCheckCode->transNo : std::string();
    reqWQDPay->strPayPassword = viewWQDPassWord ? viewWQDPassWord->strPayPassWord().value_or("") : std::string();
    // The object is reused, so the flag must not carry over from an earlier answer:
    // reqSuccess_URL_WQDPay opens the success screen on its strength.
    reqWQDPay->isSuccess = false;
    // Set before the send, so that a callback that ends the payment at once is not overwritten by
    // it.
    isPaying = true;
    WeakRef<TLFYBPOrderMainVC> weak = self<TLFYBPOrderMainVC>();
    reqWQDPay->send(
        [weak](TLBaseDataRequest&, long long) {
            if (auto screen = weak.lock()) {
                screen->isPaying = false;
                screen->reqSuccess_URL_WQDPay();
            }
        },
        [weak](TLBaseDataRequest& failed, long long) {
            if (auto screen = weak.lock()) {
                // Cleared before the toast and the re-check, so the user can try again while the
                // pop-up is still open. The re-check may remove the pop-up if the order has timed
                // out, or open the success screen if the store holds it paid.
                screen->isPaying = false;
                screen->showToastWithMessage(financeResDesc(failed.idHandleredResult)
                                                 .value_or(static_cast<TLFWQDPayReq&>(failed).strFailReason));
                screen->recheckOrderTime();
            }
        },
        nullptr);
}

void TLFYBPOrderMainVC::reqSuccess_URL_WQDPay()
{
    // A fail reason is shown as it came and ends the handling before isSuccess is looked at.
    if (!reqWQDPay->strFailReason.empty()) {
        showToastWithMessage(reqWQDPay->strFailReason);
        return;
    }
    // Only a payment the cashier says went through opens the success screen; otherwise its words, and the pop-up
    // stays for another try.
    if (!reqWQDPay->isSuccess) {
        showToastWithMessage(financeResDesc(reqWQDPay->idHandleredResult).value_or("支付失败"));
        recheckOrderTime();
        return;
    }
    // The wallet's name takes the place of the bank name that a card payment would pass here.
    pushPaySuccess(navigationController(), strOrderType, strOrderNo, "稳钱袋", strOrderAmount, strPageName);
}
