/*
 * Runs the order screen of one bill product, from loading the purchase facts to opening the
 * cashier. The first successful load builds the table and the bars; later loads refresh the rows.
 * Closing the keyboard checks the amount, then asks for the expected profit and the coupons and
 * shows what is payable. A submit passes the pending, login and amount checks before it is sent,
 * and both outcomes end in submitAnswered. The request handles are shared state: the reply
 * handlers read their results from them, and a set submit handle blocks another submit.
 */
#include "src/finance/bill/TLFPJFillOrderVC.h"

#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLFPJMaiMa.h"
#include "src/finance/bill/TLFPJFillOrderRequests.h"
#include "src/finance/bill/TLFPJXQJiSuanQiRequest.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/coupons/TLMFXCouponInf.h"
#include "src/finance/coupons/TLMFXUseCouponDB.h"
#include "src/finance/fixedincome/FinanceProductPage.h"
#include "src/finance/fixedincome/TLRGSFillOrderSubmitRequest.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/foundation/TLComUtil.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

// The login tool receives this screen as a plain NSObject, so the two login answers are registered
// by name.
TULO_REGISTER_CLASS(TLFPJFillOrderVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strPackageNo),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss",
        [](TLFPJFillOrderVC& screen, const Values&) {
            screen.tldOp_loginSuccessAndWillDismiss();
            return Value();
        }),
    TULO_METHOD("tldOp_noLoginAndCancel", [](TLFPJFillOrderVC& screen, const Values&) {
        screen.tldOp_noLoginAndCancel();
        return Value();
    }))

namespace {

constexpr float pjToastSeconds = 1.5f;
constexpr double pjDoneBarHeight = 30;

// Reads one field through a member pointer and gives "" while no facts are loaded, so callers can
// build their texts without testing the model.
std::string pjText(const Ref<TLFPJFillOrderInfoModel>& model, std::string TLFPJFillOrderInfoModel::*field)
{
    return model ? (*model).*field : std::string();
}

// Empty text is not a number here, and a sign or a point fails too: "100" passes, "-5" and "1.5"
// do not.
bool pjAllDigits(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Takes a reusable cell, or makes one when there is none or it has another type. The made flag
// tells the caller to do the set-up that belongs to a new cell.
template <class Cell> Ref<Cell> pjCell(UITableView& tableView, const char* identifier, bool& made)
{
    auto cell = std::dynamic_pointer_cast<Cell>(tableView.dequeueReusableCellWithIdentifier(identifier));
    made = !cell;
    if (!cell) {
        cell = std::make_shared<Cell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    }
    return cell;
}

}

// Requests still held are cancelled with the screen. The casts give the three types a common base
// for the loop, and a handle may be null when nothing is running.
TLFPJFillOrderVC::~TLFPJFillOrderVC()
{
    for (auto request : { Ref<TLBaseDataRequest>(reqFillOrderInfo), Ref<TLBaseDataRequest>(reqFillOrderJiSuan),
             Ref<TLBaseDataRequest>(reqFillOrderSubmit) })
        if (request)
            request->cancelRequest();
}

// Drops leading zeros from whole numbers: "0050" becomes "50" and "000" becomes "", which the
// check then treats as nothing entered. Text with a point is returned unchanged, so "0.5" reaches
// the digit check and fails there.
std::string TLFPJFillOrderVC::checkedAmount(const std::string& amount)
{
    if (amount.empty() || amount.front() != '0' || amount.find('.') != std::string::npos)
        return amount;
    auto first = amount.find_first_not_of('0');
    return first == std::string::npos ? std::string() : amount.substr(first);
}

void TLFPJFillOrderVC::viewDidLoad()
{
    // Nothing of the fixed-income screen's table: this one is built when the purchase facts arrive.
    SBViewController::viewDidLoad();
    // Its order, once paid, is not to be ordered again from the way back.
    isOrderMaker = true;
    // The highest offset at which an edit may start is one less than this, so 11 at first;
    // textField compares against it.
    intJinELength = 12;
    modFXCouponDB = std::make_shared<TLMFXUseCouponDB>();
    auto target = self<TLFPJFillOrderVC>();
    createNavBarViewWithTitle("填写订单");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFGSFillOrderVC>(), &TLFGSFillOrderVC::btnClickBack });
    createNavRightBtnWithItem(
        SBNavItem(std::string("提交订单")), TLBControlAction { target, &TLFPJFillOrderVC::btnSubmitClick });
    setBtnState();
    req_PJFillOrderInf();
}

// The record carries the product name, so the load handler calls this after storing the facts.
void TLFPJFillOrderVC::trackPage()
{
    TLFPJMaiMa::stateBillFillOrderPageMaiMa(
        Json(prop27), Json(pjText(modelFillOrderInfo, &TLFPJFillOrderInfoModel::packageNm)));
}

// MARK: - Loading

void TLFPJFillOrderVC::req_PJFillOrderInf()
{
    auto request = std::make_shared<TLFPJFillOrderInfoRequest>();
    request->strPackageNo = strPackageNo;
    // For a visitor the number stays empty, and the request then leaves it out.
    if (financeUserLoggedIn())
        request->strUserNo = TLFUserInfo::shared()->profileID;
    financeSendLatest(
        self<TLFPJFillOrderVC>(), &TLFPJFillOrderVC::reqFillOrderInfo, request, view(),
        [](const Ref<TLFPJFillOrderVC>& screen) {
            screen->hiddenWarningView();
            screen->modelFillOrderInfo = screen->reqFillOrderInfo->modelFillOrderInfo;
            // The row texts are made before the views are built, because the table reads them
            // while filling its rows. A count of "3" becomes "3张", and "5000" with the unit "元"
            // becomes "可投金额：5000元".
            screen->strCouponCount
                = pjText(screen->modelFillOrderInfo, &TLFPJFillOrderInfoModel::couponAvaliableCount) + "张";
            screen->strAmountAvailable = "可投金额："
                + pjText(screen->modelFillOrderInfo, &TLFPJFillOrderInfoModel::packageLeftAmount)
                + pjText(screen->modelFillOrderInfo, &TLFPJFillOrderInfoModel::packageLeftAmountUnit);
            screen->buildMainViews();
            screen->trackPage();
        },
        [](const Ref<TLFPJFillOrderVC>& screen) { financeShowNoNet(screen, &TLFPJFillOrderVC::req_PJFillOrderInf); });
}

void TLFPJFillOrderVC::buildMainViews()
{
    // A repeated load keeps the existing views and refreshes the rows. Building again would add a
    // second Done bar and submit bar over the first.
    if (sbTableView) {
        sbTableView->reloadData();
        return;
    }
    auto width = ControlStyle::screenWidth();
    auto height = ControlStyle::screenHeight();
    auto target = self<TLFPJFillOrderVC>();
    createTableViewWithIsPullDownValid(false, false, true);
    // The table fills the space between the 64 points at the top and the submit bar: on a 568-high
    // screen it is 454 high and the bar starts at 518.
    createTableViewWithFrame(
        CGRect { 0, 64, width, height - 64 - TLFPJFillOrderBottomView::getCellH() }, UITableViewStyle::Grouped);

    // The Done bar waits hidden just below the screen's lower edge, which is where the keyboard's
    // slide starts and ends.
    viewHeadKeyBoard = FinanceProductPage::doneBar(width, TLBControlAction { target, &TLFPJFillOrderVC::btnJiSuan });
    viewHeadKeyBoard->setFrame(CGRect { 0, height, width, pjDoneBarHeight });
    viewHeadKeyBoard->setHidden(true);
    view()->addSubview(viewHeadKeyBoard);

    auto footer = std::make_shared<TLFPJFillOrderFooterView>();
    footer->initWithFrame(CGRect { 0, 0, width, TLFPJFillOrderFooterView::getCellH() });
    footer->setBackgroundColor(UIColor::clearColor());
    footer->initFooterView(TLBControlAction { target, &TLFPJFillOrderVC::btnUserProtocolCheck },
        TLBControlAction { target, &TLFPJFillOrderVC::btnUserProtocolClick });
    // The agreement is not added to the view here; the table asks for it as the footer of section
    // 2.
    viewAgreement = footer;

    auto bottom = std::make_shared<TLFPJFillOrderBottomView>();
    bottom->initWithFrame(
        CGRect { 0, CGRectGetMaxY(sbTableView->frame()), width, TLFPJFillOrderBottomView::getCellH() });
    bottom->setBackgroundColor(UIColor::clearColor());
    bottom->initBottomView(zeroPayable, TLBControlAction { target, &TLFPJFillOrderVC::btnSubmitClick });
    viewSubmit = bottom;
    view()->addSubview(bottom);
    // Called again because the submit bar did not exist when viewDidLoad set the button state.
    setBtnState();
    // The reload comes last so that the table asks for its footer after viewAgreement has been
    // set.
    sbTableView->reloadData();
}

// MARK: - Amount

std::optional<bool> TLFPJFillOrderVC::textField(UITextField&, NSRange range, const std::string&)
{
    // What counts is where the edit starts, not the resulting length: with a limit of 12, typing
    // at offset 11 is allowed and at offset 12 refused. Deleting the twelfth character starts at
    // 11 and so still works.
    return static_cast<long>(range.location) < intJinELength;
}

// A point gets a place of its own: once one is typed, an edit may also start at offset 12.
void TLFPJFillOrderVC::textfJinEChangeValue(UIControl&)
{
    if (amountText().find('.') != std::string::npos)
        intJinELength = 13;
    setBtnState();
}

// More than a test: a failure also empties the field, resets the payable and profit texts and
// shows a toast. Entering "0" is reduced to "" and asks for an amount, while "1.5" asks for a
// whole number. Callers add disableSubmit themselves when it returns false.
bool TLFPJFillOrderVC::yanZhengJinETextf()
{
    auto amount = checkedAmount(amountText());
    if (pjAllDigits(amount))
        return true;
    if (cellInputMoney)
        cellInputMoney->setEmptyJinEValue();
    clearPayable();
    TLBUITools::showToastWithView(
        view(), std::string(amount.empty() ? "请输入购买金额" : "请输入正整数"), pjToastSeconds);
    return false;
}

// The profit depends on the amount as the payable sum does, so its line goes back to zero with it.
void TLFPJFillOrderVC::clearPayable()
{
    TLFGSFillOrderVC::clearPayable();
    showProfit(zeroProfit, "0.00");
}

// The row is held weakly and may not exist. Nothing is drawn then, and the table fills the line
// from strUserProfit when it next asks for the row.
void TLFPJFillOrderVC::showProfit(const std::string& text, const std::string& profit)
{
    if (auto cell = cellFillOrderCommon.lock())
        cell->setCellContent(text, profit);
}

void TLFPJFillOrderVC::moveDoneBar(double y, double durationSeconds)
{
    if (!viewHeadKeyBoard)
        return;
    // The animation block holds the bar weakly and changes nothing but its y, keeping x and size.
    WeakRef<UIView> weakBar = viewHeadKeyBoard;
    UIView::animateWithDuration(durationSeconds, [weakBar, y] {
        if (auto bar = weakBar.lock()) {
            auto frame = bar->frame();
            bar->setFrame(CGRect { frame.origin.x, y, frame.size.width, frame.size.height });
        }
    });
}

// The bar is shown before it moves, so that its slide can be seen. Of the keyboard's frame just
// the height is used: 568 - 216 - 30 puts the bar at 322, directly on top of a 216-high keyboard.
void TLFPJFillOrderVC::tldReShowkeyboardHeadView(const CGRect& keyboardFrame, double durationSeconds)
{
    if (viewHeadKeyBoard)
        viewHeadKeyBoard->setHidden(false);
    moveDoneBar(ControlStyle::screenHeight() - keyboardFrame.size.height - pjDoneBarHeight, durationSeconds);
}

void TLFPJFillOrderVC::tldReHidekeyboardHeadView(double durationSeconds)
{
    moveDoneBar(ControlStyle::screenHeight(), durationSeconds);
    // Out of sight below the screen, the bar offers nothing to tap.
    if (viewHeadKeyBoard)
        viewHeadKeyBoard->setHidden(true);
    auto amount = amountText();
    // An empty field is handled before the check, so closing the keyboard without typing shows no
    // toast. The chosen coupon is dropped with the amount, and the count returns to the one loaded
    // with the facts.
    if (amount.empty()) {
        strCouponCount = pjText(modelFillOrderInfo, &TLFPJFillOrderInfoModel::couponAvaliableCount) + "张";
        modCouponSelected = nullptr;
        updateUseCouponOrderInf();
        return;
    }
    if (!yanZhengJinETextf()) {
        disableSubmit();
        return;
    }
    // A valid amount starts two requests, one for the profit and one for the coupons. The payable
    // text is set right after them from the amount alone, without waiting for either reply.
    req_PJFillOrderJiSuan();
    req_FXYHQ_Inf(amount);
    setPayable(payableText(amount));
}

// With the keyboard up the path is indirect: ending the edit hides it, the amount row hears the
// notification and calls tldReHidekeyboardHeadView, which sends the requests. Calculating here as
// well would send the profit request twice. A wrong amount returns before the keyboard is closed.
void TLFPJFillOrderVC::btnJiSuan(UIControl&)
{
    if (!yanZhengJinETextf()) {
        disableSubmit();
        return;
    }
    // Closing the keyboard starts the calculation; with none up, Done starts it itself.
    auto field = cellInputMoney ? cellInputMoney->textfJinE : nullptr;
    if (field && field->isFirstResponder())
        view()->endEditing(true);
    else
        req_PJFillOrderJiSuan();
}

// Dragging the table while typing therefore runs the same checks and requests as closing the
// keyboard with Done.
void TLFPJFillOrderVC::scrollViewWillBeginDragging(UIScrollView&) { view()->endEditing(true); }

// MARK: - Expected profit

void TLFPJFillOrderVC::req_PJFillOrderJiSuan()
{
    auto request = std::make_shared<TLFPJXQJiSuanQiRequest>();
    // The request's own toast is turned off because the failure handler below shows one.
    request->setIsNotShowToastView(true);
    request->strPackageNo = strPackageNo;
    request->strOrderAmount = amountText();
    request->strPackageRate = pjText(modelFillOrderInfo, &TLFPJFillOrderInfoModel::packageRate);
    request->strInvestPeriod = pjText(modelFillOrderInfo, &TLFPJFillOrderInfoModel::investPeriod);
    financeSendLatest(
        self<TLFPJFillOrderVC>(), &TLFPJFillOrderVC::reqFillOrderJiSuan, request, view(),
        [](const Ref<TLFPJFillOrderVC>& screen) {
            // The result is copied before the handle is dropped, since the handle may be the last
            // owner of the request.
            auto profit = screen->reqFillOrderJiSuan->strUserProfit;
            screen->reqFillOrderJiSuan = nullptr;
            screen->strUserProfit = profit;
            // A reply without a profit shows "--" in its place, and the same two characters are
            // passed on as the part to colour red.
            auto shown = profit.empty() ? std::string("--") : profit;
            screen->showProfit("预期收益：到期后收益" + shown
                    + pjText(screen->modelFillOrderInfo, &TLFPJFillOrderInfoModel::packageLeftAmountUnit),
                shown);
        },
        [](const Ref<TLFPJFillOrderVC>& screen) {
            // The failure text is made from this reply, so it is taken before the handle is
            // cleared. The amount is emptied as well, and the buttons are set after that so that
            // they follow the empty field.
            auto reply = screen->reqFillOrderJiSuan->idHandleredResult;
            screen->reqFillOrderJiSuan = nullptr;
            if (screen->cellInputMoney)
                screen->cellInputMoney->setEmptyJinEValue();
            screen->clearPayable();
            screen->setBtnState();
            TLBUITools::showToastWithView(screen->view(), financeFailureText(reply), pjToastSeconds);
        });
}

// MARK: - Submit

void TLFPJFillOrderVC::btnSubmitClick(UIControl&) { submitOrder(); }

void TLFPJFillOrderVC::tldOp_loginSuccessAndWillDismiss()
{
    // The sheet may report one login twice; the tap that opened it submits once.
    if (!_isWaitingForLogin || !financeUserLoggedIn())
        return;
    // Cleared before the submit, because submitOrder may raise the flag again if it finds no
    // login; clearing it afterwards would lose that.
    _isWaitingForLogin = false;
    submitOrder();
}

// Giving up the login also gives up the waiting submit, so a login reported later does not send an
// order.
void TLFPJFillOrderVC::tldOp_noLoginAndCancel() { _isWaitingForLogin = false; }

// The checks run in a fixed order: a pending submit, the login, then the amount. A visitor is
// therefore sent to log in before the amount is judged, and the amount is checked when the submit
// resumes.
void TLFPJFillOrderVC::submitOrder()
{
    // A submit the server may already have taken is never repeated by a second tap.
    if (reqFillOrderSubmit)
        return;
    if (!financeUserLoggedIn()) {
        _isWaitingForLogin = true;
        TLFLoginTool::toLoginVCWithCurrentVC(self<NSObject>(), self<NSObject>(), Json(), nullptr);
        return;
    }
    if (!yanZhengJinETextf()) {
        disableSubmit();
        return;
    }
    auto request = std::make_shared<TLFPJFillOrderSubmitRequest>();
    request->setIsNotShowToastView(true);
    auto user = TLFUserInfo::shared();
    request->strUserNo = user->profileID;
    // The nickname is sent when there is one, otherwise the login name.
    request->strLoginIn = user->nikeName.empty() ? user->loginName : user->nikeName;
    request->strPackageNo = strPackageNo;
    request->strOrderAmount = amountText();
    // Without a chosen coupon the optional stays empty, and the request leaves out its coupon key.
    if (modCouponSelected)
        request->aryCouponArray = modCouponSelected->couponId;
    auto info = TLBAppInfo::shared();
    // Two candidates are passed on: the address in the app's base info, or "" while that info is
    // absent, and the phone's own.
    request->strClientIp = TLRGSFillOrderSubmitRequest::clientIp(
        info && info->baseInfo ? info->baseInfo->strIP() : std::string(), TLComUtil::getPhoneIP());
    financeSendSubmission<TLFPJFillOrderVC, TLFPJFillOrderSubmitRequest>(
        self<TLFPJFillOrderVC>(), &TLFPJFillOrderVC::reqFillOrderSubmit, request,
        [](TLFPJFillOrderVC& screen) { screen.submitAnswered(true); },
        [](TLFPJFillOrderVC& screen) { screen.submitAnswered(false); });
}

void TLFPJFillOrderVC::submitAnswered(bool succeeded)
{
    // The local reference keeps the request alive while its body and reply are read below.
    // Clearing the member first ends the block on further submits on every path out of here.
    auto answered = reqFillOrderSubmit;
    reqFillOrderSubmit = nullptr;
    auto body = answered->modelFillOrderSubmit;
    if (succeeded) {
        // A success without the order it promises opens no cashier for "" or nothing to pay.
        if (!body || body->orderNo.empty() || !financeIsPositiveAmount(body->orderAmount)) {
            showToastWithMessage(std::string(financeNoOrderText));
            return;
        }
        // The order number and the amount come from the server's answer, not from the field, so
        // the cashier is given what was actually ordered.
        auto cashier = financeScreen("TLFYBPOrderMainVC",
            { { "strOrderNo", Value(body ? body->orderNo : std::string()) },
                { "strOrderAmount", Value(body ? body->orderAmount : std::string()) },
                { "strOrderType", Value(cashierOrderType()) }, { "strPackageID", Value(strPackageNo) },
                { "prop27", Value(orderPageName()) } });
        if (auto nav = navigationController(); nav && cashier)
            nav->pushViewController(cashier, true);
        return;
    }
    // A refusal without a readable body says nothing of what is left, so the row keeps what it showed.
    if (body) {
        // The new text is stored as well as drawn, because the table fills the row from
        // strAmountAvailable on each later reload.
        strAmountAvailable = "可投金额：" + body->packageLeftAmount + body->packageLeftAmountUnit;
        if (cellAmountAvailable)
            cellAmountAvailable->setCellContent(strAmountAvailable);
    }
    // After a refusal the amount has to be entered again. The field is emptied before setBtnState,
    // so the buttons are set for an empty amount.
    if (cellInputMoney)
        cellInputMoney->setEmptyJinEValue();
    clearPayable();
    setBtnState();
    TLBUITools::showToastWithView(view(), financeFailureText(answered->idHandleredResult), pjToastSeconds);
}

// MARK: - Agreement

void TLFPJFillOrderVC::btnUserProtocolCheck(UIControl& sender) { btnGSUserProtocolCheck(sender); }

void TLFPJFillOrderVC::btnUserProtocolClick(UIControl& sender) { btnGSUserProtocolClick(sender); }

// MARK: - Table

long TLFPJFillOrderVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    // There are no rows before the facts arrive. Then sections 0 and 1 have three rows each and
    // section 2 has the coupon row.
    if (!modelFillOrderInfo)
        return 0;
    return section == 2 ? 1 : 3;
}

Ref<UITableViewCell> TLFPJFillOrderVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& path)
{
    auto section = path.section();
    auto row = path.row();
    if (section == 2)
        return TLFGSFillOrderVC::tableViewCellForRowAtIndexPath(tableView, path);
    auto info = modelFillOrderInfo;
    bool made = false;
    if (section == 0 && row == 0) {
        auto cell = pjCell<TLFPJFillOrderTitleCell>(tableView, "TLFPJFillOrderTitleCell", made);
        // The name is set when the cell is made; a reused cell keeps the one it has.
        if (made)
            cell->initTitleCell(pjText(info, &TLFPJFillOrderInfoModel::packageNm));
        cell->setIndexPath(path);
        cell->setIsDivider(false);
        return cell;
    }
    if (section == 0 && row == 1) {
        auto cell = pjCell<TLFPJFillOrderContentCell>(tableView, "TLFPJFillOrderContentCell", made);
        cell->setIndexPath(path);
        cell->setCellContent(info);
        return cell;
    }
    if (section == 1 && row == 1) {
        // This row is kept by the screen instead of going through the reuse queue, so the typed
        // amount survives scrolling and reloads. Each such cell also registers for the keyboard
        // notifications, and a second one would report every change twice.
        if (!cellInputMoney) {
            auto cell = std::make_shared<TLFPJFillOrderBuyCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "TLFPJFillOrderBuyCell");
            auto target = self<TLFPJFillOrderVC>();
            cell->initContentCell(std::static_pointer_cast<UITextFieldDelegate>(target),
                TLBControlAction { target, &TLFPJFillOrderVC::textfJinEChangeValue });
            cell->delegateFillOrderBuy = std::static_pointer_cast<TLDFillOrderBuyDelegate>(target);
            cellInputMoney = cell;
        }
        cellInputMoney->setIndexPath(path);
        // Set on each pass so that it follows newly loaded facts: "100" and "50000" give
        // "100起,单笔限额50000".
        cellInputMoney->setTextfPlaceholder(pjText(info, &TLFPJFillOrderInfoModel::purchaseAmount) + "起,单笔限额"
            + pjText(info, &TLFPJFillOrderInfoModel::limitPerTxn));
        return cellInputMoney;
    }
    // The text rows: maturity, what is left and the expected profit.
    static const char* identifiers[]
        = { "TLFPJFillOrderStopCell", "TLFPJFillOrderLeftCell", "TLFPJFillOrderProfitCell" };
    // Section 0 row 2 gives 0, section 1 row 0 gives 1 and section 1 row 2 gives 2. Each text row
    // has its own reuse identifier, so the cells remembered below are not handed out for another
    // line.
    auto kind = section == 0 ? 0 : row == 0 ? 1 : 2;
    auto cell = pjCell<TLFPJFillOrderCommonCell>(tableView, identifiers[kind], made);
    cell->setIndexPath(path);
    if (kind == 0) {
        cell->setCellContent("到期日期：" + pjText(info, &TLFPJFillOrderInfoModel::packageStopDt), "");
    } else if (kind == 1) {
        cell->setIsDivider(false);
        cell->setCellContent(strAmountAvailable, "");
        cellAmountAvailable = cell;
    } else {
        // The last calculated profit is drawn again after a reload. With "12.34" the five
        // characters after the ten-character caption are red.
        if (strUserProfit.empty())
            cell->setCellContent(zeroProfit, "0.00");
        else
            cell->setCellContent(
                "预期收益：到期后收益" + strUserProfit + pjText(info, &TLFPJFillOrderInfoModel::packageLeftAmountUnit),
                strUserProfit);
        cellFillOrderCommon = cell;
    }
    return cell;
}

std::optional<CGFloat> TLFPJFillOrderVC::tableViewHeightForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& path)
{
    if (path.section() == 2)
        return TLFGSFillOrderVC::tableViewHeightForRowAtIndexPath(tableView, path);
    // Section 0 is 44, 78 and 44 high and section 1 is 44, 58 and 44. The title row takes the text
    // row's height, which equals its own.
    if (path.section() == 0)
        return path.row() == 1 ? TLFPJFillOrderContentCell::getCellH() : TLFPJFillOrderCommonCell::getCellH();
    return path.row() == 1 ? TLFPJFillOrderBuyCell::getCellH() : TLFPJFillOrderCommonCell::getCellH();
}

std::optional<CGFloat> TLFPJFillOrderVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 10; }

Ref<UIView> TLFPJFillOrderVC::tableViewViewForHeaderInSection(UITableView&, long)
{
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRect { 0, 0, financeScreenWidth(), 10 });
    header->setBackgroundColor(UIColor::clearColor());
    return header;
}

std::optional<CGFloat> TLFPJFillOrderVC::tableViewHeightForFooterInSection(UITableView&, long section)
{
    // The agreement belongs to section 2; the other sections get neither a footer height nor a
    // view.
    return section == 2 ? TLFPJFillOrderFooterView::getCellH() : financeNoHeight;
}

Ref<UIView> TLFPJFillOrderVC::tableViewViewForFooterInSection(UITableView&, long section)
{
    return section == 2 ? Ref<UIView>(viewAgreement) : nullptr;
}
