/*
 * Pays an order with one of the bound bank cards and an SMS code. The screen serves two tables:
 * its own, with the chosen card and the code field, and the card list shown in an action sheet.
 * Sending a code yields a transaction number and starts a countdown; paying needs that number
 * together with the typed code, so the send must succeed first. Changing the card discards the
 * number, and the last refusal text is kept to explain why payment can't go ahead. A successful
 * payment leads to the pay-success screen shared with the order screen.
 */
#include "src/finance/cashier/TLFYBPQuickPayVC.h"

#include "src/analytics/tables/TLFYBPMaiMa.h"
#include "src/finance/cashier/TLFYBPOrderMainVC.h"
#include "src/finance/cashier/TLMYBPOrderModel.h"
#include "src/finance/cashier/TLRYBPPayRequest.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/wallet/TLCYBPQuickPayCell.h"
#include "src/finance/wallet/WalletCountdown.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <cmath>

TULO_REGISTER_CLASS(TLFYBPQuickPayVC, TULO_PROPERTY(prop27), TULO_PROPERTY(aryCards), TULO_PROPERTY(strCashierNo),
    TULO_PROPERTY(strCashierCode), TULO_PROPERTY(strOrderType), TULO_PROPERTY(strOrderNo), TULO_PROPERTY(strPayModel),
    TULO_PROPERTY(strSiteAccount), TULO_PROPERTY(strMoney))

namespace {

constexpr const char* codeTimeFormat = "yyyyMMddHHmmss";

}

TLFYBPQuickPayVC::~TLFYBPQuickPayVC()
{
    // Covers a screen that goes away by some route other than btnClickBack, which stops the timer
    // itself.
    if (timer)
        timer->stopTimer();
}

std::string TLFYBPQuickPayVC::bankText(const Ref<TLMBankCardModel>& card)
{
    return card ? cashierCardText(card->bankName, card->cardType) : std::string();
}

void TLFYBPQuickPayVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isCashier = true;
    // The first card is preselected. With no cards the selection is null, and the requests below
    // then send an empty card serial.
    modelSelectedBank = aryCards.empty() ? nullptr : aryCards.front();
    auto self = this->self<TLFYBPQuickPayVC>();
    createNavBarViewWithTitle("快捷支付");
    createNavLeftBtnWithItem(SBNavItem(std::string()), TLBControlAction { self, &TLFYBPQuickPayVC::btnClickBack });
    createNavRightBtnWithItem(
        SBNavItem(std::string("添加银行卡")), TLBControlAction { self, &TLFYBPQuickPayVC::btnClickAddCard });
    createTableViewWithStyle(UITableViewStyle::Grouped);

    auto width = financeScreenWidth();
    labTopActionSheet = TLBLabel::getWithFrame(CGRect { 0, 0, width, 45 }, "请选支付银行",
        ControlStyle::rgbColor(38, 38, 38), UIFont::systemFontOfSize(15), NSTextAlignment::Center);
    tabvActionSheet = std::make_shared<TLBTableView>();
    // The height fits three 44-point rows (132) and half a point more, so a longer card list has
    // to scroll inside the sheet.
    tabvActionSheet->initWithFrame(CGRect { 0, 0, width, 132.5 }, self, UITableViewStyle::Plain);
    tabvActionSheet->setBackgroundColor(UIColor::whiteColor());
    // Serves as the footer of the main table's second section. Its height of 70 is repeated in
    // tableViewHeightForFooterInSection, so change both together.
    viewSure = std::make_shared<UIView>();
    viewSure->initWithFrame(CGRect { 0, 0, width, 70 });
    viewSure->setBackgroundColor(UIColor::clearColor());
    btnSure = TLBButton::getTypeB20WithFrame(
        CGRect { 15, 20, width - 30, 40 }, TLBControlAction { self, &TLFYBPQuickPayVC::btnSurePayClick }, "确认支付");
    // Stays disabled until tldReCellTextFiledChanged reports text in the code field.
    btnSure->setEnabled(false);
    viewSure->addSubview(btnSure);

    // strOrderType has to be set before the view loads, because the page name is made only here. A
    // type without a family word gives "支付流程::快捷支付".
    auto label = TLFYBPOrderMainVC::familyLabel(strOrderType);
    strPageName = "支付流程:" + label + ":快捷支付";
    TLFYBPMaiMa::stateYBPQuickPayPageWithProp27(prop27, label);
}

void TLFYBPQuickPayVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFYBPQuickPayVC::btnClickBack(UIControl&)
{
    if (timer)
        timer->stopTimer();
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void TLFYBPQuickPayVC::btnClickAddCard(UIControl&)
{
    // The new screen gets this order's cashier numbers, amount and account, so adding a card
    // continues the same order. This page's name goes along as its "prop27".
    auto next = financeScreen("TLFYBPAddBankCardVC",
        { { "prop27", Value(strPageName) }, { "strCashierNo", Value(strCashierNo) },
            { "strCashierCode", Value(strCashierCode) }, { "strOrderType", Value(strOrderType) },
            { "strOrderNo", Value(strOrderNo) }, { "strSiteAccount", Value(strSiteAccount) },
            { "strBankPaymodel", Value(strPayModel) }, { "strMoney", Value(strMoney) } });
    if (auto nav = navigationController(); nav && next)
        nav->pushViewController(next, true);
}

Ref<TLCYBPPhoneCodeCell> TLFYBPQuickPayVC::codeCell()
{
    // One cell is made on first use and then kept, so a table reload does not replace the field
    // the user is typing in. The countdown and btnSurePayClick also reach it through here, whether
    // or not the table has asked for it yet.
    if (!_codeCell) {
        _codeCell = std::make_shared<TLCYBPPhoneCodeCell>();
        _codeCell->initWithStyle(UITableViewCellStyle::Default, "TLCYBPPhoneCodeCell");
        _codeCell->selectionStyle = UITableViewCellSelectionStyle::None;
        _codeCell->delegate = self<TLFYBPQuickPayVC>();
    }
    return _codeCell;
}

std::optional<long> TLFYBPQuickPayVC::numberOfSectionsInTableView(UITableView& tableView)
{
    // Both tables have this screen as delegate and are told apart by address; the other table
    // methods use the same test. The main table has two sections with one row each: the card, then
    // the code.
    return &tableView == tabvActionSheet.get() ? 1 : 2;
}

long TLFYBPQuickPayVC::tableViewNumberOfRowsInSection(UITableView& tableView, long)
{
    return &tableView == tabvActionSheet.get() ? static_cast<long>(aryCards.size()) : 1;
}

Ref<UITableViewCell> TLFYBPQuickPayVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    if (&tableView == tabvActionSheet.get()) {
        auto cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "card");
        // As an unsigned number a negative row becomes very large, so the single upper bound below
        // rejects it too.
        auto row = static_cast<size_t>(indexPath.row());
        if (row < aryCards.size() && aryCards[row])
            cell->textLabel()->setText(aryCards[row]->bankName + " (尾号" + aryCards[row]->cardNoShort + ")");
        cell->textLabel()->setFont(UIFont::systemFontOfSize(15));
        cell->textLabel()->setTextColor(ControlStyle::rgbColor(38, 38, 38));
        cell->selectionStyle = UITableViewCellSelectionStyle::Gray;
        return cell;
    }
    Ref<SBTableViewCell> cell;
    if (indexPath.section() == 0) {
        auto card = std::make_shared<TLCYBPQuickPayCell>();
        card->initWithStyle(UITableViewCellStyle::Default, "TLCYBPQuickPayCell");
        card->selectionStyle = UITableViewCellSelectionStyle::None;
        card->setModelBank(modelSelectedBank);
        // Uses the same limit as tableViewDidSelectRowAtIndexPath, where fewer than two cards
        // means there is nothing to choose and no sheet opens.
        card->setIsOne(aryCards.size() < 2);
        cell = card;
    } else {
        auto code = codeCell();
        // The kept cell is given the card again on each reload; otherwise it would still hold the
        // one selected earlier.
        code->setModelBank(modelSelectedBank);
        cell = code;
    }
    cell->tableViewCell(tableView, indexPath, false);
    return cell;
}

std::optional<CGFloat> TLFYBPQuickPayVC::tableViewHeightForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    if (&tableView == tabvActionSheet.get())
        return 44;
    return indexPath.section() == 0 ? 60 : 105;
}

std::optional<CGFloat> TLFYBPQuickPayVC::tableViewHeightForHeaderInSection(UITableView& tableView, long)
{
    return &tableView == tabvActionSheet.get() ? financeNoHeight : 10;
}

std::optional<CGFloat> TLFYBPQuickPayVC::tableViewHeightForFooterInSection(UITableView& tableView, long section)
{
    return &tableView != tabvActionSheet.get() && section == 1 ? 70 : financeNoHeight;
}

Ref<UIView> TLFYBPQuickPayVC::tableViewViewForFooterInSection(UITableView& tableView, long section)
{
    return &tableView != tabvActionSheet.get() && section == 1 ? viewSure : nullptr;
}

void TLFYBPQuickPayVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    view()->endEditing(true);
    if (&tableView == tabvActionSheet.get()) {
        auto row = static_cast<size_t>(indexPath.row());
        if (row < aryCards.size() && aryCards[row]) {
            // Cards are compared by serial, so tapping the card already selected keeps its
            // transaction number and the code stays usable.
            if (!modelSelectedBank || aryCards[row]->cardSerial != modelSelectedBank->cardSerial) {
                // A code sent for the other card can no longer be used.
                if (reqSecondSend && reqSecondSend->modelSecondSend)
                    reqSecondSend->modelSecondSend->transNo.clear();
                // The refusal belonged to the previous card. Once it is cleared, btnSurePayClick
                // asks for a new code instead of repeating it.
                _codeRefusal.clear();
                modelSelectedBank = aryCards[row];
            }
        }
        updateDefaultTableView();
        if (viewActionSheet)
            viewActionSheet->close(nullptr);
        return;
    }
    if (indexPath.section() != 0 || aryCards.size() < 2)
        return;
    // A new sheet is made for each opening, while the title label and card table built in
    // viewDidLoad are reused.
    auto sheet = std::make_shared<TLCActionSheet>();
    sheet->init();
    sheet->initTopViewWithView(labTopActionSheet);
    sheet->initMainViewWithView(tabvActionSheet);
    sheet->initRightBtnWithImage(UIImage::imageNamed("address4_guanbi"));
    viewActionSheet = sheet;
    tabvActionSheet->reloadData();
    sheet->showInView(view(), nullptr);
}

void TLFYBPQuickPayVC::tldReClickSend() { req_URL_SecondSendCode(); }

void TLFYBPQuickPayVC::tldReCellTextFiledChanged(UITextField& field) { btnSure->setEnabled(!field.text().empty()); }

void TLFYBPQuickPayVC::req_URL_SecondSendCode()
{
    if (reqSecondSend)
        reqSecondSend->cancelRequest();
    auto request = std::make_shared<TLFSecondSendCodeRequest>();
    request->setHttpReqType(1);
    request->setNetHUDShowView(view());
    request->setIsNotShowToastView(true);
    request->strCardSerial = modelSelectedBank ? modelSelectedBank->cardSerial : std::string();
    request->strCashierNo = strCashierNo;
    request->strSiteAccount = strSiteAccount;
    // Stored before sending, because the handlers work through this member and it marks which
    // request is current. From here the earlier transaction number is out of reach, so a payment
    // tried before the new answer arrives is turned away in btnSurePayClick.
    reqSecondSend = request;
    auto current = financeWhileCurrent(self<TLFYBPQuickPayVC>(), &TLFYBPQuickPayVC::reqSecondSend, request);
    request->send(
        [current](TLBaseDataRequest&, long long) {
            auto screen = current();
            if (!screen)
                return;
            auto& request = *screen->reqSecondSend;
            // An answer that arrives may still be a refusal: either a reason is set or no model
            // was made. Neither starts the countdown.
            if (!request.strFailReason.empty() || !request.modelSecondSend) {
                screen->_codeRefusal = request.strFailReason;
                screen->showToastWithMessage(request.strFailReason);
                return;
            }
            screen->_codeRefusal.clear();
            auto wait = Decimal::fromString(request.modelSecondSend->countDown);
            // An unreadable wait counts as 0 and a negative one is raised to 0, so the countdown
            // never starts below zero.
            screen->countDown = wait.isNaN() ? 0 : std::max(0.0, wait.doubleValue());
            // Shows the full wait at once instead of leaving the old text until the first tick.
            screen->codeCell()->setStrRestTime(std::to_string(saturatingCast<long long>(screen->countDown)));
            // The timer is made once and started again for each later code.
            if (!screen->timer) {
                screen->timer = std::make_shared<TLCTimer>();
                screen->timer->delegate = screen;
            }
            // The wait counts from the code's arrival on the device clock, whatever the server's clock says.
            walletStartCountdown(*screen->timer, std::string(), codeTimeFormat);
        },
        [current](TLBaseDataRequest& failed, long long) {
            auto screen = current();
            if (!screen)
                return;
            auto refusal = financeResDesc(failed.idHandleredResult);
            // Only the service's own words are kept for later. After a failure without them this
            // stays empty, so the toast shows the request's reason while a later tap on the pay
            // button says "请先获取验证码".
            screen->_codeRefusal = refusal.value_or("");
            screen->showToastWithMessage(refusal.value_or(static_cast<TLFSecondSendCodeRequest&>(failed).strFailReason));
        },
        nullptr);
}

void TLFYBPQuickPayVC::tldOpDelayTime(const std::vector<double>& elapsedSeconds)
{
    auto rest = countDown - (elapsedSeconds.empty() ? 0 : elapsedSeconds.front());
    // Rounds up so that a started second still counts: 60 with 12.4 elapsed leaves 47.6 and shows
    // 48. The 0.001 absorbs small timing errors; with 0.9999 elapsed the rest is 59.0001, which
    // would otherwise show 60 instead of 59.
    auto seconds = saturatingCast<long long>(std::max(0.0, std::ceil(rest - 0.001)));
    codeCell()->setStrRestTime(std::to_string(seconds));
    // Checked after the cell is updated, so the final 0 is displayed before the ticking ends.
    if (seconds == 0 && timer)
        timer->stopTimer();
}

void TLFYBPQuickPayVC::btnSurePayClick(UIControl&)
{
    // While a payment is marked as running, a second tap must not send another one.
    if (isPaying)
        return;
    auto sent = reqSecondSend ? reqSecondSend->modelSecondSend : nullptr;
    // The transaction number is checked before the typed code, since a code means nothing without
    // the send it belongs to. It is missing before the first send, after a refused one and after a
    // change of card.
    if (!sent || sent->transNo.empty()) {
        showToastWithMessage(_codeRefusal.empty() ? std::string("请先获取验证码") : _codeRefusal);
        return;
    }
    auto code = codeCell()->strCode();
    if (code.empty()) {
        showToastWithMessage(std::string("请输入验证码"));
        return;
    }
    req_URL_Pay(code);
}

void TLFYBPQuickPayVC::req_URL_Pay(const std::string& code)
{
    auto request = std::make_shared<TLRYBPPayRequest>();
    request->prepareForScreen(view());
    request->strCashierNo = strCashierNo;
    request->strValidateCode = TLBExtension::tlSpaceTrimAll(code);
    request->strCardSerial = modelSelectedBank ? modelSelectedBank->cardSerial : std::string();
    // Ties the typed code to the send it came from. btnSurePayClick has already checked the
    // number, but the test here lets a direct call go through with an empty text instead of
    // dereferencing null.
    request->strTransNo = reqSecondSend && reqSecondSend->modelSecondSend ? reqSecondSend->modelSecondSend->transNo
                                                                         : std::string();
    request->strSiteAccount = strSiteAccount;
    request->strPayModel = strPayModel;
    // Both callbacks receive the screen as a parameter and capture nothing, so they do not keep it
    // alive themselves.
    cashierSendPay(
        self<TLFYBPQuickPayVC>(), &TLFYBPQuickPayVC::reqPay, request,
        [](TLFYBPQuickPayVC& screen, const std::string& text) { screen.showToastWithMessage(text); },
        [](TLFYBPQuickPayVC& screen) {
            // The card is read when the payment succeeds, not when it was sent; bankText gives an
            // empty name if none is selected.
            TLFYBPOrderMainVC::pushPaySuccess(screen.navigationController(), screen.strOrderType, screen.strOrderNo,
                bankText(screen.modelSelectedBank), screen.strMoney, screen.strPageName);
        });
}
