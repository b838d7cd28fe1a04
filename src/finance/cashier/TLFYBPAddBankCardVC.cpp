#include "src/finance/cashier/TLFYBPAddBankCardVC.h"

#include "src/analytics/tables/TLFYBPMaiMa.h"
#include "src/finance/cashier/TLFYBPCHolderInfoVC.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/wallet/TLFWQDBindCardReq.h"
#include "src/finance/wallet/TLMBankInfComMod.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLFYBPAddBankCardCell)
TULO_REGISTER_CLASS(TLFYBPABCardFooterView)
TULO_REGISTER_CLASS(TLFYBPAddBankCardVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strCashierNo),
    TULO_PROPERTY(strCashierCode), TULO_PROPERTY(strOrderType), TULO_PROPERTY(strOrderNo),
    TULO_PROPERTY(strSiteAccount), TULO_PROPERTY(strBankPaymodel), TULO_PROPERTY(strMoney))

namespace {

constexpr size_t longestGrouped = 23; // 19 digits in five blocks
constexpr size_t groupedForNext = 16; // more than this: 14 digits or more

bool isDigitOrBackspace(char c) { return (c >= '0' && c <= '9') || c == '\b'; }

}

// MARK: - The row

std::optional<std::string> TLFYBPAddBankCardCell::regroupedText(
    const std::string& text, NSRange range, const std::string& string)
{
    auto cleaned = TLBExtension::tlSpaceTrimAll(string);
    if (!std::all_of(cleaned.begin(), cleaned.end(), isDigitOrBackspace))
        return std::nullopt;
    auto start = std::min(range.location, text.size());
    auto length = std::min(range.length, text.size() - start);
    auto digits = TLBExtension::tlSpaceTrimAll(text.substr(0, start) + cleaned + text.substr(start + length));
    std::string grouped;
    for (size_t i = 0; i < digits.size(); i += 4) {
        grouped += digits.substr(i, 4);
        if (i + 4 <= digits.size())
            grouped += ' ';
    }
    auto first = std::find_if(grouped.begin(), grouped.end(), isDigitOrBackspace);
    auto last = std::find_if(grouped.rbegin(), grouped.rend(), isDigitOrBackspace).base();
    grouped = first < last ? std::string(first, last) : std::string();
    if (grouped.size() > longestGrouped)
        return std::nullopt;
    return grouped;
}

void TLFYBPAddBankCardCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    auto width = financeScreenWidth();
    labTitle = TLBLabel::getWithFrame(
        CGRect { 15, 0, 30, 45 }, "卡号", ControlStyle::rgbColor(38, 38, 38), UIFont::systemFontOfSize(15));
    contentView()->addSubview(labTitle);
    auto x = CGRectGetMaxX(labTitle->frame()) + 20;
    textfBankCardNm = TLBTextField::getWithFrame(CGRect { x, 0, width - x - 25, 45 },
        WeakRef<UITextFieldDelegate>(self<TLFYBPAddBankCardCell>()), "请输入银行卡号");
    textfBankCardNm->setPlaceholderColor(ControlStyle::rgbColor(204, 204, 204));
    textfBankCardNm->keyboardType = UIKeyboardType::NumberPad;
    textfBankCardNm->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    contentView()->addSubview(textfBankCardNm);
}

std::string TLFYBPAddBankCardCell::strCardNo() const { return TLBExtension::tlSpaceTrimAll(textfBankCardNm->text()); }

std::optional<bool> TLFYBPAddBankCardCell::textField(UITextField& field, NSRange range, const std::string& string)
{
    if (&field != textfBankCardNm.get())
        return true;
    auto grouped = regroupedText(field.text(), range, string);
    if (!grouped)
        return false;
    if (auto listener = delegate.lock())
        listener->tldReAddBankCardCellState(grouped->size() > groupedForNext);
    field.setText(*grouped);
    return false;
}

std::optional<bool> TLFYBPAddBankCardCell::textFieldShouldClear(UITextField& field)
{
    if (&field == textfBankCardNm.get())
        if (auto listener = delegate.lock())
            listener->tldReAddBankCardCellState(false);
    return true;
}

// MARK: - The footer

void TLFYBPABCardFooterView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    auto self = this->self<TLFYBPABCardFooterView>();
    btnCheckCard = TLBButton::getWithFrame(
        CGRect { 0, 10, 0, 20 }, TLBControlAction { self, &TLFYBPABCardFooterView::btnClickCheckCard });
    btnCheckCard->setTitle("查看支持银行卡", UIControlState::Normal);
    btnCheckCard->setTitleColor(ControlStyle::rgbColor(25, 127, 231), UIControlState::Normal);
    btnCheckCard->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    btnCheckCard->sizeToFit();
    auto link = btnCheckCard->frame();
    btnCheckCard->setFrame(CGRect { frame.size.width - 15 - link.size.width, 10, link.size.width, link.size.height });
    addSubview(btnCheckCard);
    btnNextStep = TLBButton::getTypeB20WithFrame(
        CGRect { 15, CGRectGetMaxY(btnCheckCard->frame()) + 20, frame.size.width - 30, 40 },
        TLBControlAction { self, &TLFYBPABCardFooterView::btnClickNext }, "下一步");
    btnNextStep->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    addSubview(btnNextStep);
    labTishi = TLBLabel::getWithFrame(CGRect { 15, CGRectGetMaxY(btnNextStep->frame()) + 15, frame.size.width - 30, 0 },
        "请绑定持卡人本人的储蓄卡。申购金额仅可赎回至付款银行卡。", ControlStyle::rgbColor(102, 102, 102),
        UIFont::systemFontOfSize(12));
    labTishi->numberOfLines = 0;
    labTishi->sizeToFit();
    addSubview(labTishi);
    setBtnState(false);
}

void TLFYBPABCardFooterView::setBtnState(bool enabled)
{
    btnNextStep->setBackgroundColor(
        enabled ? ControlStyle::rgbColor(233, 21, 37) : ControlStyle::rgbColor(210, 210, 210));
    btnNextStep->setEnabled(enabled);
}

void TLFYBPABCardFooterView::btnClickCheckCard(UIControl& sender)
{
    if (auto listener = delegate.lock())
        listener->tldReAddBankCardCheckDelegate(sender);
}

void TLFYBPABCardFooterView::btnClickNext(UIControl& sender)
{
    if (auto listener = delegate.lock())
        listener->tldReAddBankCardNextDelegate(sender);
}

// MARK: - The screen

void TLFYBPAddBankCardVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto self = this->self<TLFYBPAddBankCardVC>();
    createNavBarViewWithTitle("添加银行卡");
    createNavLeftBtnWithItem(SBNavItem(std::string()), TLBControlAction { self, &TLFYBPAddBankCardVC::btnClickBack });
    createTableViewWithIsPullDownValid(false, false, true);
    cellCardNo = std::make_shared<TLFYBPAddBankCardCell>();
    cellCardNo->initWithStyle(UITableViewCellStyle::Default, "TLFYBPAddBankCardCell");
    cellCardNo->delegate = self;
    viewABCardFooter = std::make_shared<TLFYBPABCardFooterView>();
    viewABCardFooter->initWithFrame(CGRect { 0, 0, financeScreenWidth(), 150 });
    viewABCardFooter->delegate = self;
    sbTableView->setTableFooterView(viewABCardFooter);
    TLFYBPMaiMa::stateYBPAddBankCardPageWithProp27(prop27);
}

void TLFYBPAddBankCardVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFYBPAddBankCardVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

long TLFYBPAddBankCardVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

Ref<UITableViewCell> TLFYBPAddBankCardVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    cellCardNo->tableViewCell(tableView, indexPath, false);
    return cellCardNo;
}

std::optional<CGFloat> TLFYBPAddBankCardVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return 45;
}

std::optional<CGFloat> TLFYBPAddBankCardVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 10; }

void TLFYBPAddBankCardVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
}

void TLFYBPAddBankCardVC::tldReAddBankCardCellState(bool enough) { viewABCardFooter->setBtnState(enough); }

void TLFYBPAddBankCardVC::tldReAddBankCardCheckDelegate(UIControl&)
{
    view()->endEditing(true);
    auto list = financeScreen("TLFYBPBankCardTypeVC",
        { { "prop27", Value("支付流程:添加银行卡") }, { "strCashierCode", Value(strCashierCode) },
            { "strOrderType", Value(strOrderType) }, { "strSiteAccount", Value(strSiteAccount) },
            { "strPayModel", Value(strBankPaymodel) } });
    if (auto nav = navigationController(); nav && list)
        nav->pushViewController(list, true);
}

void TLFYBPAddBankCardVC::tldReAddBankCardNextDelegate(UIControl&)
{
    view()->endEditing(true);
    // Only a number long enough for the next step is checked; one emptied or cut short sends nothing.
    if (cellCardNo->textfBankCardNm->text().size() <= groupedForNext)
        return;
    strCardNo = cellCardNo->strCardNo();
    req_URL_CheckBankNo(strCardNo);
}

void TLFYBPAddBankCardVC::req_URL_CheckBankNo(const std::string& cardNo)
{
    if (reqCheckBankNo)
        reqCheckBankNo->cancelRequest();
    auto request = std::make_shared<TLFCheckCardRequest>();
    request->setHttpReqType(1);
    request->setNetHUDShowView(view());
    request->setIsNotShowToastView(true);
    request->strCardNo = cardNo;
    request->strCashierCode = strCashierCode;
    request->strCashierNo = strCashierNo;
    request->strSiteAccount = strSiteAccount;
    request->strPayModel = strBankPaymodel;
    reqCheckBankNo = request;
    auto current = financeWhileCurrent(self<TLFYBPAddBankCardVC>(), &TLFYBPAddBankCardVC::reqCheckBankNo, request);
    request->send(
        [current](TLBaseDataRequest&, long long) {
            auto screen = current();
            if (!screen)
                return;
            auto& check = *screen->reqCheckBankNo;
            if (!check.strFailReason.empty()) {
                screen->showToastWithMessage(check.strFailReason);
                return;
            }
            auto holder = std::make_shared<TLFYBPCHolderInfoVC>();
            holder->modelCheckCard = check.modelCardInf;
            holder->strCardNo = screen->strCardNo;
            holder->strCashierNo = screen->strCashierNo;
            holder->strOrderType = screen->strOrderType;
            holder->strOrderNo = screen->strOrderNo;
            holder->strCardPayModel = screen->strBankPaymodel;
            holder->prop27 = "支付流程:添加银行卡";
            holder->strSiteAccount = screen->strSiteAccount;
            holder->strMoney = screen->strMoney;
            if (auto nav = screen->navigationController())
                nav->pushViewController(holder, true);
        },
        [current](TLBaseDataRequest& failed, long long) {
            if (auto screen = current())
                screen->showToastWithMessage(financeResDesc(failed.idHandleredResult)
                                                 .value_or(static_cast<TLFCheckCardRequest&>(failed).strFailReason));
        },
        nullptr);
}
