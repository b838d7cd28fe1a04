/*
 * Runs a deposit from one bound card, together with rules and pop-ups written as free functions so
 * that other money forms can use them. The rows' text blocks write the amount, password and code
 * into the screen's strings, and each change recomputes whether the submit button is enabled.
 * Control goes from the code request, through the checks on submit, to a confirmation alert, whose
 * second button sends the order. Sending goes through WalletMoneyForm, which reaches back into the
 * screen through the moneyForm... overrides and codeFooter. The cells and the code footer are
 * built when the table asks for them, so the code that uses them tests for null first.
 */
#include "src/finance/wallet/TLFWQDChargeVC.h"

#include "src/analytics/tables/TLFWQDMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/wallet/TLCWQDCardCustomHeader.h"
#include "src/finance/wallet/TLFWQDResultVC.h"
#include "src/finance/wallet/TLMBankInfComMod.h"
#include "src/finance/wallet/TLMWQDTiXianInfoModel.h"
#include "src/finance/wallet/TLRWQDMoneyRequests.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/CountDownBtn.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"


TULO_REGISTER_CLASS(TLCWQDChargeConfirmView)
TULO_REGISTER_CLASS(TLFWQDChargeVC, TULO_PROPERTY(prop27), TULO_PROPERTY(modChargeBankInfo),
    TULO_PROPERTY(strChargeMoney), TULO_PROPERTY(strPageName))

namespace {

// Equal red, green and blue give a grey: 51 is a dark one for titles, 204 a light one for rules.
Ref<UIColor> depositGrey(int value) { return ControlStyle::rgbColor(value, value, value); }

}

// The rules run in a fixed order and the first failure wins. With a limit of "5", an amount of
// "60000.123" is told about the limit, not about its decimals.
std::optional<std::string> walletDepositAmountError(const std::string& amount, const std::string& timesLimit)
{
    if (amount.empty())
        return "请输入存入金额";
    if (JsonDescription::intValue(Json(amount)) < 1)
        return "单笔存入金额>=1元，建议持有100元以上";
    // The limit counts in units of 10,000 yuan, so "5" becomes 50000: an amount of 50000 passes
    // and 50000.01 fails, as the comparison is strict. A limit that is not a number, zero or
    // negative ("-1") skips the check.
    auto limit = Decimal::fromString(walletPlainNumber(timesLimit));
    if (!limit.isNaN() && limit > Decimal::zero()) {
        auto yuan = limit * Decimal::fromInteger(10000);
        auto value = Decimal::fromString(walletPlainNumber(amount));
        // An amount that does not parse as a number is let through here, so that the format rule
        // below gives the message instead of one about the limit.
        if (!value.isNaN() && value > yuan)
            return "转入金额数值必须在1到" + TLBMoneyCompute::twoPlaces(yuan) + "之间";
    }
    if (!isWalletAmountText(amount))
        return "转入金额数值必须为整数或小数，小数点后不超过2位";
    return std::nullopt;
}

std::optional<std::string> walletPayPasswordError(const std::string& password)
{
    if (password.empty())
        return "请输入稳钱袋账户支付密码";
    // The length is counted in UTF-16 units, not in the bytes of the string: a Chinese character
    // counts as one, and a character outside the basic plane, such as most emoji, as two.
    auto length = Text::utf16Length(password);
    if (length < 6 || length > 20)
        return "支付密码应为6~20位";
    return std::nullopt;
}

std::string walletDepositLimitsLine(const std::string& timesLimit, const std::string& dayLimit, const std::string& fund)
{
    if (timesLimit.empty() || dayLimit.empty())
        return {};
    if (timesLimit == "-1" || dayLimit == "-1")
        return "申购" + fund + "，具体限额以银行为准";
    return "单笔限额" + TLBMoneyCompute::twoPlaces(walletPlainNumber(timesLimit)) + "万元,单日限额"
        + TLBMoneyCompute::twoPlaces(walletPlainNumber(dayLimit)) + "万元(申购" + fund + "，具体限额以银行为准)";
}

// Whether a code was asked for is tested before the text, so someone who never pressed the button
// is told to get a code rather than to type one.
std::optional<std::string> walletCodeError(bool isClickYZM, const std::string& code)
{
    if (!isClickYZM)
        return "请先获取验证码";
    if (code.empty())
        return "请输入验证码";
    return std::nullopt;
}

Ref<TLCusomAlertView> walletConfirmAlert(const Ref<UIView>& content, const Ref<TLCusomAlertViewDelegate>& delegate)
{
    auto alert = std::make_shared<TLCusomAlertView>();
    alert->initWithContentView(content, std::string(), std::string(), false, delegate, std::string("取消"), { "确定" });
    // Index 1 is "确定", after "取消" at 0. The delegate's button handler depends on the same
    // numbering, so changing the buttons means changing both.
    alert->setButtonTitleColor(ControlStyle::rgbColor(199, 0, 0), 1);
    return alert;
}

// The page is a path that starts with "/" and is appended to the mobile site's base address. The
// pod is called by selector text, so the values must keep the order of its labels: screen, url,
// title, page name, close button.
void walletOpenHelpPage(
    const Ref<UIViewController>& screen, const std::string& page, const std::string& title, const std::string& pageName)
{
    TLBCommonTool::sendMessageToPodManager("TLFJRPodManager",
        "pushCuXiaoWebViewControllerFromNav:url:title:pro27:isShowCloseBtn:",
        { Value(screen), Value(TLComUtilReqURL::wapDefaultUrl() + page), Value(title), Value(pageName), Value(false) });
}

void walletOpenForgotPayPassword(const Ref<UIViewController>& screen, const std::string& pageName)
{
    TLBCommonTool::sendMessageToPodManager("TLFJRPodManager",
        "pushHuiYuanForgotSecretVCFromNav:isSetPayPassword:pro27:", { Value(screen), Value(false), Value(pageName) });
}

// Returning the outcome lets callers chain rules with ||; the chain stops at the first failure, so
// one attempt shows at most one toast.
bool walletPassesRule(SBViewController& screen, const std::optional<std::string>& error)
{
    if (error)
        screen.showToastWithView(screen.view(), *error);
    return !error;
}

// The amount is locked because the code was requested for that figure. The field may be null when
// its row has not been built yet; the toast and the countdown go ahead without it.
void walletCodeSent(SBViewController& screen, const Ref<TLCWQDFillMoneyView>& amount, TLCWQDCodeFooterView& footer,
    const std::string& leftSeconds)
{
    screen.showToastWithView(screen.view(), std::string("验证码已发送至手机"));
    if (amount)
        amount->textfFillMoney->setEnabled(false);
    footer.startCountdown(leftSeconds);
}

void walletPushResult(SBViewController& screen, TLCWQDCodeFooterView& footer, long long type, const std::string& title,
    const std::string& desc, const std::string& bankName, const std::string& pageName)
{
    // The countdown is ended before the navigation controller is looked up, so it stops even when
    // there is none and no result screen can open.
    footer.viewYanZM->btnVerification->endOfCountDown();
    auto result = std::make_shared<TLFWQDResultVC>();
    result->setEnumSuccessType(type);
    result->strShowTitle = title;
    result->strShowDesc = desc;
    // The result screen's prop27 receives the name of the page that opens it, just as this
    // screen's own prop27 comes from outside while strPageName is its own name.
    result->prop27 = pageName;
    result->strBankName = bankName;
    if (auto nav = screen.navigationController())
        nav->pushViewController(result, true);
}

void TLCWQDChargeConfirmView::initWithFrame(
    const CGRect& frame, const Ref<TLMBankCardInfMod>& model, const std::string& money)
{
    UIView::initWithFrame(frame);
    labTitle = TLBLabel::getWithFrame(CGRect { 0, 20, 271, 25 }, "请确认存入", depositGrey(51),
        UIFont::systemFontOfSize(17), NSTextAlignment::Center);
    labTitle->setBackgroundColor(UIColor::clearColor());
    addSubview(labTitle);
    // A missing card is replaced by a blank one, so the rows can be built without null tests; the
    // card row then reads just "()".
    auto card = model ? model : std::make_shared<TLMBankCardInfMod>();
    const char* captions[] = { "存  入", "存入金额", "存款银行卡" };
    std::string values[]
        = { "稳钱袋", TLBMoneyCompute::twoPlaces(money) + "元", card->bankName + "(" + card->tailNo + ")" };
    for (int row = 0; row < 3; ++row) {
        // The title ends at 45 (20 + 25), a gap of 15 follows and rows are 20 apart, which puts
        // them at 60, 80 and 100. The last ends at 115, inside the 150 high view that the deposit
        // screen passes.
        CGFloat top = 45 + 15 + row * 20;
        addSubview(TLBLabel::getWithFrame(CGRect { 10, top, 88, 15 }, captions[row], depositGrey(153),
            UIFont::systemFontOfSize(13), NSTextAlignment::Right));
        auto value = TLBLabel::getWithFrame(CGRect { 118, top, 140, 15 }, values[row],
            row == 1 ? ControlStyle::rgbColor(239, 48, 48) : depositGrey(102), UIFont::systemFontOfSize(13));
        value->numberOfLines = 0;
        addSubview(value);
        if (row == 1)
            labMoney = value;
        if (row == 2)
            labCard = value;
    }
}

void TLFWQDChargeVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    strPageName = "稳钱袋:充值页面:充值填写页面";
    createNavBarViewWithTitle("存入");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFWQDChargeVC>(), &TLFWQDChargeVC::btnClickBack });
    createNavRightBtnWithItem(SBNavItem(std::string("存入帮助")),
        TLBControlAction { self<TLFWQDChargeVC>(), &TLFWQDChargeVC::chargeRightBtnClickBack });
    initMainViews();
}

// Hiding the bottom view belongs here rather than in viewDidLoad, which does not run again when a
// pushed screen is popped and this one reappears.
void TLFWQDChargeVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFWQDChargeVC::initMainViews()
{
    auto width = financeScreenWidth();
    // The code field and "下一步" sit low on the screen: the table lifts them clear of the keyboard.
    createTableViewWithFrame(CGRect { 0, 64, width, UIScreen::mainScreen()->bounds().size.height - 64 },
        UITableViewStyle::Plain, false, false, true);
    auto card = modChargeBankInfo ? modChargeBankInfo : std::make_shared<TLMBankCardInfMod>();
    auto line = walletDepositLimitsLine(card->timesLimitedAmount, card->dayLimitedAmount, card->fundName);
    auto header = std::make_shared<UIView>();
    // Without a limits line the header is the 85 high card block plus half a point. With one, the
    // label runs from 85 to 131.5 and the 0.5 rule below it ends at 132, so these numbers have to
    // change together.
    header->initWithFrame(CGRect { 0, 0, width, line.empty() ? 85.5 : 132 });
    auto cardHeader = std::make_shared<TLCWQDCardCustomHeader>();
    cardHeader->initWithFrame(CGRect { 0, 0, width, 85 });
    cardHeader->updateBankInfoWithImageString(card->bankIcon, card->bankName, card->bankTypeName, card->tailNo);
    header->addSubview(cardHeader);
    if (!line.empty()) {
        labPromp = TLBLabel::getWithFrame(
            CGRect { 15, 85, width - 30, 46.5 }, line, depositGrey(102), UIFont::fontWithName("Arial", 11));
        labPromp->numberOfLines = 0;
        header->addSubview(labPromp);
        auto rule = std::make_shared<UIView>();
        rule->initWithFrame(CGRect { 0, 131.5, width, 0.5 });
        rule->setBackgroundColor(depositGrey(204));
        header->addSubview(rule);
    }
    // The header is handed over once its frame and content are final, since the table takes the
    // header's height from its frame.
    sbTableView->setTableHeaderView(header);
    // Tracking gets prop27, the page the user came from; strPageName goes to the screens opened
    // from here.
    TLFWQDMaiMa::stateWQDMaiMaChargeFillYeMianProp27(Json(prop27), Json(card->bankName));
}

void TLFWQDChargeVC::popupPromptsWhileMoneyChargeWithString(const std::string& message)
{
    showToastWithView(view(), message);
}

void TLFWQDChargeVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void TLFWQDChargeVC::chargeRightBtnClickBack(UIControl&)
{
    walletOpenHelpPage(self<TLFWQDChargeVC>(), "/wenqiandai_recharge_help.html", "存入帮助", strPageName);
}

void TLFWQDChargeVC::forgetPassWordClickAction(UIControl&)
{
    walletOpenForgotPayPassword(self<TLFWQDChargeVC>(), strPageName);
}

// The limit is read from the card at each check; with no card it is empty and no upper limit
// applies.
bool TLFWQDChargeVC::checkMoneyWithString(const std::string& amount)
{
    return walletPassesRule(*this, walletDepositAmountError(amount, modChargeBankInfo ? modChargeBankInfo->timesLimitedAmount : ""));
}

bool TLFWQDChargeVC::checkMiMaWithString(const std::string& password)
{
    return walletPassesRule(*this, walletPayPasswordError(password));
}

bool TLFWQDChargeVC::checkYanZMWithString(const std::string& code)
{
    return walletPassesRule(*this, walletCodeError(isClickYZM, code));
}

// Only the presence of the three texts counts here; their rules run on submit. The button's cell
// may not exist yet, so the state is computed again when that cell is built.
void TLFWQDChargeVC::changeSubmitBtnState()
{
    if (cellOrder)
        cellOrder->btnSubmit->setEnabled(!strChargeMoney.empty() && !strPassword.empty() && !strCZYanZM.empty());
}

void TLFWQDChargeVC::cancelTheResponseOfTheInputBox()
{
    if (cellJinE)
        cellJinE->viewFillMoney->textfFillMoney->resignFirstResponder();
    if (cellMiMa)
        cellMiMa->viewFillMima->textfFillPass->resignFirstResponder();
    if (viewCZYanZM)
        viewCZYanZM->viewYanZM->textfFillCode->resignFirstResponder();
}

// The amount and the password must pass before a code is requested, because both travel with the
// request. The countdown is not started here: walletCodeSent does that once the code has gone out.
void TLFWQDChargeVC::sendCodeStartTheCountdown()
{
    cancelTheResponseOfTheInputBox();
    isClickYZM = true;
    if (!checkMoneyWithString(strChargeMoney) || !checkMiMaWithString(strPassword))
        return;
    req_URL_WQD_GetChargeCode_Request();
}

void TLFWQDChargeVC::req_URL_WQD_GetChargeCode_Request()
{
    // The request is created on first use and reused. Every field is therefore filled again below,
    // so that a second code goes out with the current amount and password.
    if (!reqChargeCode) {
        reqChargeCode = std::make_shared<TLRWQDTradingCodeRequest>();
        reqChargeCode->setNetHUDShowView(view());
    }
    auto card = modChargeBankInfo ? modChargeBankInfo : std::make_shared<TLMBankCardInfMod>();
    reqChargeCode->strAmount = strChargeMoney;
    // The card's id and the password go in sealed form; the amount, bank code and type are sent as
    // they are.
    reqChargeCode->strCardId = walletSealed(card->bankCardId);
    reqChargeCode->strPassword = walletSealed(strPassword);
    reqChargeCode->strBankCode = card->bankCode;
    reqChargeCode->strType = "009";
    WalletMoneyForm::sendTradingCode(std::static_pointer_cast<WalletMoneyForm>(self<TLFWQDChargeVC>()), *reqChargeCode);
}

void TLFWQDChargeVC::SubmittedProcessingLogic()
{
    cancelTheResponseOfTheInputBox();
    // Testing this ahead of the chain puts the missing code request before any complaint about the
    // amount or password. The code rule in the chain would report it last.
    if (!isClickYZM) {
        showToastWithView(view(), std::string("请先获取验证码"));
        return;
    }
    if (!checkMoneyWithString(strChargeMoney) || !checkMiMaWithString(strPassword) || !checkYanZMWithString(strCZYanZM))
        return;
    // The pop-up shows the amount as it stands now, while the order reads strChargeMoney again
    // when "确定" is pressed.
    auto content = std::make_shared<TLCWQDChargeConfirmView>();
    content->initWithFrame(CGRect { 0, 0, 271, 150 }, modChargeBankInfo, strChargeMoney);
    alertConfirm
        = walletConfirmAlert(content, std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLFWQDChargeVC>()));
    alertConfirm->show();
}

void TLFWQDChargeVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView&, long buttonIndex)
{
    if (buttonIndex == 1)
        req_URL_WQD_Charge_Request();
    else
        cancelTheResponseOfTheInputBox();
}

void TLFWQDChargeVC::req_URL_WQD_Charge_Request()
{
    // One deposit at a time: a confirmation while one runs sends nothing.
    if (isSendingOrder())
        return;
    auto form = std::static_pointer_cast<WalletMoneyForm>(self<TLFWQDChargeVC>());
    // The end-of-order watch is attached only when the request is created, so reusing the request
    // for a later deposit does not attach it again. The guard above has to come first, or the
    // fields of a running order would be overwritten.
    if (!reqCharge) {
        reqCharge = std::make_shared<TLRWQDChargeRequest>();
        reqCharge->setNetHUDShowView(view());
        WalletMoneyForm::watchOrderEnd(form, *reqCharge);
    }
    auto card = modChargeBankInfo ? modChargeBankInfo : std::make_shared<TLMBankCardInfMod>();
    reqCharge->strAmount = strChargeMoney;
    reqCharge->strBankCardID = walletSealed(card->bankCardId);
    reqCharge->strPassword = walletSealed(strPassword);
    reqCharge->strBankCardNo = walletSealed(card->bankCardNo);
    reqCharge->strBankType = card->bankType;
    reqCharge->strVerifyCode = strCZYanZM;
    // The two callbacks capture nothing, so they do not keep the screen alive. They cast back to
    // the deposit request, which holds because that is the request passed in. A reply without a
    // result gives two empty texts.
    WalletMoneyForm::sendOrder(
        form, *reqCharge, 1,
        [](TLBaseDataRequest& done) {
            auto reply = static_cast<TLRWQDChargeRequest&>(done).modelResult;
            return std::pair(reply ? reply->desc : std::string(), reply ? reply->advice : std::string());
        },
        [](TLBaseDataRequest& done) { return static_cast<TLRWQDChargeRequest&>(done).strChargeError; });
}

// Null until the amount row has been built, a case walletCodeSent accepts.
Ref<TLCWQDFillMoneyView> TLFWQDChargeVC::moneyFormAmountView() { return cellJinE ? cellJinE->viewFillMoney : nullptr; }

std::string TLFWQDChargeVC::moneyFormBankName() { return modChargeBankInfo ? modChargeBankInfo->bankName : ""; }

// Built once and then kept: the table may ask for the footer again on any reload, and a new one
// would lose the typed code and the running countdown. The text block holds the screen weakly
// because the screen owns the footer, and a strong reference would form a cycle.
Ref<TLCWQDCodeFooterView> TLFWQDChargeVC::codeFooter()
{
    if (viewCZYanZM)
        return viewCZYanZM;
    WeakRef<TLFWQDChargeVC> weakSelf = self<TLFWQDChargeVC>();
    viewCZYanZM = WalletMoneyForm::makeCodeFooter(std::static_pointer_cast<WalletMoneyForm>(self<TLFWQDChargeVC>()),
        std::static_pointer_cast<WQDTiXianYanZMDeleget>(self<TLFWQDChargeVC>()),
        walletFormText(weakSelf, &TLFWQDChargeVC::strCZYanZM, &TLFWQDChargeVC::changeSubmitBtnState));
    viewCZYanZM->showThebringPhoneNumber(modChargeBankInfo ? modChargeBankInfo->mobileNumber : "");
    return viewCZYanZM;
}

// One row per section: amount, password, an empty row whose footer holds the code field, and the
// submit button. The cell switch and the footer methods rely on this order.
std::optional<long> TLFWQDChargeVC::numberOfSectionsInTableView(UITableView&) { return 4; }

long TLFWQDChargeVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

Ref<UITableViewCell> TLFWQDChargeVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    WeakRef<TLFWQDChargeVC> weakSelf = self<TLFWQDChargeVC>();
    // Makes the block that copies a field's text into the given string of the screen and refreshes
    // the button. It carries only a weak reference, as the cells holding it are themselves held by
    // the screen.
    auto store = [weakSelf](std::string TLFWQDChargeVC::*field) {
        return walletFormText(weakSelf, field, &TLFWQDChargeVC::changeSubmitBtnState);
    };
    switch (indexPath.section()) {
    case 0: {
        auto cell
            = std::dynamic_pointer_cast<TLCWQDChargeMoneyCell>(tableView.dequeueReusableCellWithIdentifier("money"));
        if (!cell) {
            cell = std::make_shared<TLCWQDChargeMoneyCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "money");
        }
        cell->labPrompFill->setText("单笔存入金额>=1元，建议持有100元以上");
        // The delegate and the block are set on reused cells too, and cellJinE is pointed at the
        // latest cell, so that hiding the keyboard and locking the amount reach the field on
        // display.
        cell->viewFillMoney->deleget = std::static_pointer_cast<FillMoneyDeleget>(self<TLFWQDChargeVC>());
        cell->viewFillMoney->blockBackString = store(&TLFWQDChargeVC::strChargeMoney);
        cellJinE = cell;
        return cell;
    }
    case 1: {
        auto cell = TLCWQDCardChargeCell::formCell(
            tableView, self<TLFWQDChargeVC>(), &TLFWQDChargeVC::forgetPassWordClickAction);
        cell->viewFillMima->userInteractionEnabled = true;
        cell->viewFillMima->blockText = store(&TLFWQDChargeVC::strPassword);
        cellMiMa = cell;
        return cell;
    }
    case 2:
        return walletFormEmptyCell(tableView);
    default: {
        auto cell = TLCWQDSubmitBtnCell::formCell(
            tableView, "下一步", std::static_pointer_cast<WQDSubmitDeleget>(self<TLFWQDChargeVC>()));
        cellOrder = cell;
        // A new or reused button cell knows nothing of the texts already typed, so its state is
        // set before it is shown.
        changeSubmitBtnState();
        return cell;
    }
    }
}

std::optional<CGFloat> TLFWQDChargeVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    return walletFormRowHeight(indexPath.section(), 60);
}

std::optional<CGFloat> TLFWQDChargeVC::tableViewHeightForHeaderInSection(UITableView&, long)
{
    return walletFormHeaderHeight;
}

Ref<UIView> TLFWQDChargeVC::tableViewViewForHeaderInSection(UITableView&, long) { return walletFormSectionGap(); }

std::optional<CGFloat> TLFWQDChargeVC::tableViewHeightForFooterInSection(UITableView&, long section)
{
    return walletFormFooterHeight(section);
}

Ref<UIView> TLFWQDChargeVC::tableViewViewForFooterInSection(UITableView&, long section)
{
    // Only section 2 has a footer view. Its height comes from walletFormFooterHeight, so moving
    // the code field to another section means changing both.
    return section == 2 ? codeFooter() : nullptr;
}
