/*
 * Runs the form that withdraws wallet money to the chosen bank card. Each appearance requests the
 * page data, and a successful reply stores the model and builds the table, whose cells write the
 * typed text back into the controller's strings. From there the user's steps go through three more
 * requests: an SMS code for the amount, the figures for the confirmation sheet, and the order
 * itself once the sheet is confirmed. The free functions hold the amount rules and texts, so the
 * checks and the hint in the amount field work from the same least amount. Request objects are
 * created on first use and refilled before each send.
 */
#include "src/finance/wallet/TLFWQDTiXianVC.h"

#include "src/analytics/tables/TLFWQDMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/wallet/TLCWQDCardCustomHeader.h"
#include "src/finance/wallet/TLFWQDChargeVC.h"
#include "src/finance/wallet/TLFWQDResultVC.h"
#include "src/finance/wallet/TLMBankInfComMod.h"
#include "src/finance/wallet/TLMWQDTiXianInfoModel.h"
#include "src/finance/wallet/TLRWQDMoneyRequests.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/network/RequestFailure.h"
#include "src/ui/base/TLToast.h"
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
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>


TULO_REGISTER_CLASS(TLCWQDTiXianChooseView, TULO_PROPERTY(strChooseType))
TULO_REGISTER_CLASS(TLCWQDTiXianConfirmView)
TULO_REGISTER_CLASS(TLFWQDTiXianVC, TULO_PROPERTY(prop27), TULO_PROPERTY(modTXBankInfo), TULO_PROPERTY(strTiXianType),
    TULO_PROPERTY(strTiXMoney), TULO_PROPERTY(strPageName))

namespace {

Ref<UIColor> withdrawalGrey(int value) { return ControlStyle::rgbColor(value, value, value); }

// Text that is not a number comes back as NaN, so each caller tests isNaN before it trusts a
// comparison.
Decimal withdrawalDecimal(const std::string& text) { return Decimal::fromString(walletPlainNumber(text)); }

// The fast kind's least amount when it applies: kind "1" and a least amount above 1.
std::optional<Decimal> withdrawalFastMinimum(const std::string& kind, const std::string& leastAmount)
{
    // Any other kind, including the empty one before a choice is known, has no least amount of its
    // own.
    if (kind != "1")
        return std::nullopt;
    auto least = withdrawalDecimal(leastAmount);
    // A least amount of 1 or lower adds nothing to the general rule that an amount must reach 1.
    // So "100" gives 100, while "1", "0.5" and unreadable text give nothing.
    if (least.isNaN() || !(least > Decimal::one()))
        return std::nullopt;
    return least;
}

// Unreadable text counts as not above the bound. For an amount this leaves the refusal to the
// later format rule; for a card limit it leads to the text without figures.
bool withdrawalIsAbove(const std::string& text, const Decimal& bound)
{
    auto value = withdrawalDecimal(text);
    return !value.isNaN() && value > bound;
}

}

// The order of the rules decides which message the user sees, as the first failure returns. With
// 100 available, "500.123" is reported as above the available amount and not as having too many
// decimals; "50.123" gets past that comparison and meets the format rule.
std::optional<std::string> walletWithdrawalAmountError(
    const std::string& amount, const std::string& available, const std::string& kind, const std::string& leastAmount)
{
    if (amount.empty())
        return "取现金额不能为空";
    // Only the whole part counts here: "0.50" reads as 0 and is refused, "1.50" reads as 1 and
    // goes on.
    if (JsonDescription::intValue(Json(amount)) <= 0)
        return "单笔取现金额>=1元";
    // A missing or unreadable available amount is taken as zero, so a readable amount that got
    // this far is refused by the next rule instead of going through unchecked.
    auto most = withdrawalDecimal(available);
    if (most.isNaN())
        most = Decimal::zero();
    // The comparison is strict, so withdrawing exactly the available amount is allowed.
    if (withdrawalIsAbove(amount, most))
        return "可取现金额为" + TLBMoneyCompute::twoPlaces(most) + "元";
    if (!isWalletAmountText(amount))
        return "取现金额数值必须为整数或小数，小数点后不超过2位";
    // With kind "1" and a least amount of "100", "99.99" is refused and "100" passes. The message
    // repeats the least amount as the service wrote it, without rounding or padding.
    if (auto least = withdrawalFastMinimum(kind, leastAmount)) {
        auto value = withdrawalDecimal(amount);
        if (!value.isNaN() && value < *least)
            return "快速取现单次不小于" + leastAmount + "元，如您取现金额小于" + leastAmount + "元请使用普通取现";
    }
    return std::nullopt;
}

std::string walletWithdrawalPlaceholder(const std::string& kind, const std::string& leastAmount)
{
    // Uses the same helper as the amount check, so the hint names a least amount exactly when the
    // check enforces one. Kind "1" with "100" gives "不能小于100.00元".
    auto least = withdrawalFastMinimum(kind, leastAmount);
    return least ? "不能小于" + TLBMoneyCompute::twoPlaces(*least) + "元" : "请输入取现金额";
}

std::string walletWithdrawalLimitsText(const std::string& timesLimit, const std::string& dayLimit)
{
    // Both limits must be positive numbers: "5" and "20" are printed as received, while "5" and
    // "0" fall back to the general sentence.
    if (withdrawalIsAbove(timesLimit, Decimal::zero()) && withdrawalIsAbove(dayLimit, Decimal::zero()))
        return "单笔限额" + timesLimit + "万元,单日限额" + dayLimit + "万元(具体限额以银行为准)";
    return "具体限额以银行为准";
}

// Lays out one radio button per kind in a row, a thin rule under them and the rules text at the
// bottom. A null model is replaced by an empty one, so modTXChoose can be read without a check
// when a button is tapped.
void TLCWQDTiXianChooseView::initWithFrame(const CGRect& frame, const Ref<TLMWQDTiXianInfoModel>& model)
{
    UIView::initWithFrame(frame);
    modTXChoose = model ? model : std::make_shared<TLMWQDTiXianInfoModel>();
    auto width = frame.size.width;
    labRules = TLBLabel::getWithFrame(
        CGRect { 10, 50.5, width - 20, 30 }, "", withdrawalGrey(153), UIFont::fontWithName("Arial", 13));
    labRules->numberOfLines = 0;
    const auto& kinds = modTXChoose->redeemTypeList;
    auto count = static_cast<double>(kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) {
        // A null entry still takes its place in the row, with a blank title, so the positions of
        // the others do not shift.
        auto kind = kinds[i] ? kinds[i] : std::make_shared<TLMWQDTiXianChooseInfoModel>();
        // At width 320 three kinds get a share of 100 each and start at 10, 110 and 210. Two kinds
        // get a share of 150 but stay 120 wide, starting at 10 and 160. An empty list never enters
        // the loop, so the division by a zero count does not happen.
        auto share = (width - 20) / count;
        auto buttonWidth = kinds.size() > 2 ? share : 120;
        auto button = TLBButton::getWithFrame(CGRect { 10 + static_cast<double>(i) * share, 0, buttonWidth, 44 },
            TLBControlAction { self<TLCWQDTiXianChooseView>(), &TLCWQDTiXianChooseView::clickTypeButtonAction });
        button->setTitle(kind->redeemTypeLabe, UIControlState::Normal);
        button->setTitle(kind->redeemTypeLabe, UIControlState::Selected);
        button->setTitleColor(withdrawalGrey(102), UIControlState::Normal);
        button->setTitleColor(ControlStyle::rgbColor(239, 48, 48), UIControlState::Selected);
        button->setTitleEdgeInsets(UIEdgeInsets { 0, 5, 0, 2 });
        button->setImage(UIImage::imageNamed("weixuanzhong"), UIControlState::Normal);
        button->setImage(UIImage::imageNamed("xuanzhong"), UIControlState::Selected);
        // The radio at the button's left end and its words after it, both inside the button where a tap reaches.
        button->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
        button->setImageEdgeInsets(UIEdgeInsets { 0, 2, 0, 0 });
        // The rules text and strChooseType are set together here; the controller reads
        // strChooseType right after this method to learn the starting kind. With no kind marked
        // "Y" both stay empty.
        if (kind->selected == "Y") {
            button->setSelected(true);
            labRules->setText(kind->desc);
            strChooseType = kind->redeemTypeValue;
        }
        buttons.push_back(button);
        addSubview(button);
    }
    auto rule = std::make_shared<UIView>();
    rule->initWithFrame(CGRect { 0, 44, width, 0.5 });
    rule->setBackgroundColor(withdrawalGrey(204));
    addSubview(rule);
    addSubview(labRules);
}

// Finds the tapped kind by its button title, shows its rules and reports its value through
// blockType, then moves the selection.
void TLCWQDTiXianChooseView::clickTypeButtonAction(UIControl& sender)
{
    // blockType runs code outside this view, which could drop the last reference to it; this one
    // keeps the view alive until the buttons below are updated.
    auto protectedSelf = self<TLCWQDTiXianChooseView>();
    auto& tapped = static_cast<UIButton&>(sender);
    auto title = tapped.titleForState(UIControlState::Normal);
    for (const auto& kind : modTXChoose->redeemTypeList)
        if (kind && kind->redeemTypeLabe == title) {
            labRules->setText(kind->desc);
            if (blockType)
                blockType(kind->redeemTypeValue);
        }
    // All buttons are cleared before the tapped one is set, as the tapped button is itself in the
    // list and would otherwise end up unselected.
    for (const auto& button : buttons)
        button->setSelected(false);
    tapped.setSelected(true);
}

// Builds the sheet's content from the service's confirmation reply, not from the form's own
// fields. A null reply is treated as an empty one, so the rows still appear.
void TLCWQDTiXianConfirmView::initWithFrame(const CGRect& frame, const Ref<TLMWQDTiXianAlertModel>& model)
{
    UIView::initWithFrame(frame);
    auto reply = model ? model : std::make_shared<TLMWQDTiXianAlertModel>();
    auto title = TLBLabel::getWithFrame(CGRect { 0, 20, 271, 25 }, "请确认取现", withdrawalGrey(51),
        UIFont::systemFontOfSize(17), NSTextAlignment::Center);
    addSubview(title);
    auto note = TLBLabel::getWithFrame(CGRect { 20, 45, 231, 40 }, "您确认取现吗？ 取现将不再享有货币基金收益。",
        withdrawalGrey(51), UIFont::systemFontOfSize(13));
    note->numberOfLines = 0;
    addSubview(note);
    const char* captions[] = { "收款银行卡", "取现金额", "预计到账时间" };
    std::string values[] = { reply->bankName + "(" + reply->bankCardTailNo + ")",
        TLBMoneyCompute::twoPlacesOrUnknown(walletPlainNumber(reply->amount)) + "元", reply->expectedReceiveTime };
    // Points at the three label members so the loop can fill them. The captions, values and this
    // array share one index and must keep the same order.
    Ref<TLBLabel>* kept[] = { &labCard, &labMoney, &labTime };
    for (int row = 0; row < 3; ++row) {
        // The rows sit at 85, 105 and 125; row 1, the amount, is the one drawn in red.
        CGFloat top = 85 + row * 20;
        addSubview(TLBLabel::getWithFrame(CGRect { 0, top, 97, 20 }, captions[row], withdrawalGrey(153),
            UIFont::systemFontOfSize(13), NSTextAlignment::Right));
        *kept[row] = TLBLabel::getWithFrame(CGRect { 112, top, 300, 20 }, values[row],
            row == 1 ? ControlStyle::rgbColor(239, 48, 48) : withdrawalGrey(102), UIFont::systemFontOfSize(13));
        addSubview(*kept[row]);
    }
}

// Sets up the page name and the navigation bar only. The table is not made here but when the page
// data arrives, because its header needs the kinds in that reply.
void TLFWQDTiXianVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    strPageName = "稳钱袋:提现页面:提现填写页面";
    createNavBarViewWithTitle("取现");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFWQDTiXianVC>(), &TLFWQDTiXianVC::btnClickBack });
    createNavRightBtnWithItem(SBNavItem(std::string("取现帮助")),
        TLBControlAction { self<TLFWQDTiXianVC>(), &TLFWQDTiXianVC::tiXianRightBtnClickBack });
}

void TLFWQDTiXianVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Asking on each appearance refreshes the available amount when the user comes back, for
    // example from the help page. The typed text survives because it lives in the controller's
    // strings, not in the cells.
    req_URL_WQD_TiXian_Request();
}

void TLFWQDTiXianVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFWQDTiXianVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void TLFWQDTiXianVC::tiXianRightBtnClickBack(UIControl&)
{
    walletOpenHelpPage(self<TLFWQDTiXianVC>(), "/wenqiandai_withdraw_help.html", "取现帮助", strPageName);
}

void TLFWQDTiXianVC::retrievePasswordJumpFogetMiMa(UIControl&)
{
    walletOpenForgotPayPassword(self<TLFWQDTiXianVC>(), strPageName);
}

void TLFWQDTiXianVC::bankCardXianEPrompClick(UIControl&)
{
    // Without a card the limits are empty strings, which gives the sentence that refers to the
    // bank.
    auto card = modTXBankInfo ? modTXBankInfo : std::make_shared<TLMBankCardInfMod>();
    auto toast = std::make_shared<TLToast>();
    toast->initWithView(view(), walletWithdrawalLimitsText(card->timesLimitedAmount, card->dayLimitedAmount), 3);
    toast->textLable->setTextAlignment(NSTextAlignment::Left);
    toast->show();
}

void TLFWQDTiXianVC::popupPromptsWhileMoneyTiXianWithString(const std::string& message)
{
    showToastWithView(view(), message);
}

// Reads the current strTiXianType, so a caller that changes the kind has to store it first. Before
// the page data has arrived the least amount is empty and the general hint is returned.
std::string TLFWQDTiXianVC::amountPlaceholder() const
{
    return walletWithdrawalPlaceholder(strTiXianType, modTiXianYeMian ? modTiXianYeMian->leastAmount : "");
}

void TLFWQDTiXianVC::req_URL_WQD_TiXian_Request()
{
    if (!reqTiXianInfo) {
        reqTiXianInfo = std::make_shared<TLRWQDTiXianViewInfoRequest>();
        reqTiXianInfo->setNetHUDShowView(view());
    }
    // The card fields are written again on each call since the request object is reused; a missing
    // card sends the fields of an empty model.
    auto card = modTXBankInfo ? modTXBankInfo : std::make_shared<TLMBankCardInfMod>();
    reqTiXianInfo->enumReqType = 1;
    reqTiXianInfo->strBankID = card->bankId;
    reqTiXianInfo->strBankCode = card->bankCode;
    reqTiXianInfo->StrBankType = card->bankType;
    // The controller owns the request, so its callbacks hold the controller weakly to avoid a
    // reference cycle, and do nothing if it has gone by the time the reply arrives.
    WeakRef<TLFWQDTiXianVC> weakSelf = self<TLFWQDTiXianVC>();
    reqTiXianInfo->reqSuccess(
        [weakSelf](TLBaseDataRequest& done, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->hiddenWarningView();
            // The model has to be stored before the rebuild, which reads the kinds from it, as do
            // the cells for the amounts.
            strongSelf->modTiXianYeMian = static_cast<TLRWQDTiXianViewInfoRequest&>(done).modelTiXian;
            strongSelf->rebuildTable();
        },
        [weakSelf](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // Passes this same method along as the action to repeat, and leaves any table from an
            // earlier reply in place.
            financeShowNoNet(strongSelf, &TLFWQDTiXianVC::req_URL_WQD_TiXian_Request);
        },
        nullptr);
}

// Makes a new table with the card and the kinds in its header, then reloads it so the cells are
// filled from the stored model and strings.
void TLFWQDTiXianVC::rebuildTable()
{
    auto width = financeScreenWidth();
    auto page = modTiXianYeMian ? modTiXianYeMian : std::make_shared<TLMWQDTiXianInfoModel>();
    auto card = modTXBankInfo ? modTXBankInfo : std::make_shared<TLMBankCardInfMod>();
    createTableViewWithFrame(CGRect { 0, 64, width, UIScreen::mainScreen()->bounds().size.height - 64 },
        UITableViewStyle::Plain, false, false, true);
    // These cells belonged to the previous table. Clearing them keeps a kind change or a keyboard
    // dismissal from acting on them before the new cells are made. The code footer is not cleared,
    // so it is carried over.
    cellMoney.reset();
    cellMiMa.reset();
    cellTiXOrder.reset();

    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRect { 0, 0, width, 158 });
    auto cardHeader = std::make_shared<TLCWQDCardCustomHeader>();
    cardHeader->initWithFrame(CGRect { 0, 0, width, 85 });
    cardHeader->updateBankInfoWithImageString(card->bankIcon, card->bankName, card->bankTypeName, card->tailNo);
    header->addSubview(cardHeader);
    auto mark = UIImage::imageNamed("icon_wenhao");
    // A missing image gives the button a zero size instead of a null access.
    auto markSize = mark ? mark->size() : CGSize {};
    // The left edge is 220 at width 320 and 314 at width 414, but 288 at width 428, where the
    // wider margin of 80 applies.
    auto limits
        = TLBButton::getWithFrame(CGRect { width - (width > 414 ? 80 : 40) - 60, 30, markSize.width, markSize.height },
            TLBControlAction { self<TLFWQDTiXianVC>(), &TLFWQDTiXianVC::bankCardXianEPrompClick });
    limits->setImage(mark, UIControlState::Normal);
    limits->exclusiveTouch = true;
    cardHeader->addSubview(limits);

    viewChoose = std::make_shared<TLCWQDTiXianChooseView>();
    viewChoose->initWithFrame(CGRect { 0, 85, width, 73.5 }, page);
    // Each rebuild starts again from the kind the service preselects, replacing one tapped
    // earlier. It must come before reloadData, as the amount cell's hint and the amount check
    // depend on the kind.
    strTiXianType = viewChoose->strChooseType;
    WeakRef<TLFWQDTiXianVC> weakSelf = self<TLFWQDTiXianVC>();
    // The controller owns the chooser and the chooser owns this callback, so a strong capture
    // would keep both alive.
    viewChoose->blockType = [weakSelf](const std::string& value) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        if (value != strongSelf->strTiXianType)
            strongSelf->strTiXianType = value;
        // Done after the kind is stored, because amountPlaceholder reads it. The cell is null
        // between a rebuild and the moment the table asks for its rows.
        if (strongSelf->cellMoney)
            strongSelf->cellMoney->viewTXFillMoney->textfFillMoney->setPlaceholder(strongSelf->amountPlaceholder());
    };
    header->addSubview(viewChoose);
    sbTableView->setTableHeaderView(header);
    TLFWQDMaiMa::stateWQDMaiMaTiXianFillYeMianProp27(Json(prop27), Json(card->bankName));
    sbTableView->reloadData();
}

// Until page data has arrived the available amount is empty and counts as zero, so the check does
// not let a numeric amount through.
bool TLFWQDTiXianVC::checkMoneyWithString(const std::string& amount)
{
    auto page = modTiXianYeMian ? modTiXianYeMian : std::make_shared<TLMWQDTiXianInfoModel>();
    return walletPassesRule(
        *this, walletWithdrawalAmountError(amount, page->availableAmount, strTiXianType, page->leastAmount));
}

bool TLFWQDTiXianVC::checkMiMaWithString(const std::string& password)
{
    // An empty password gets its own message; the general password rule is asked only for text
    // that is there.
    return walletPassesRule(
        *this, password.empty() ? std::optional<std::string>("支付密码不能为空") : walletPayPasswordError(password));
}

bool TLFWQDTiXianVC::checkYanZMWithString(const std::string& code)
{
    return walletPassesRule(*this, walletCodeError(isClickYZM, code));
}

void TLFWQDTiXianVC::changeTiXianSubmitBtnState()
{
    // Tests only that the three fields are filled; whether their contents are valid is decided on
    // submit. It is handed to each field's text callback and also runs when the submit cell is
    // made.
    if (cellTiXOrder)
        cellTiXOrder->btnSubmit->setEnabled(!strTiXMoney.empty() && !strPassword.empty() && !strYanZM.empty());
}

// Dismisses the keyboard from whichever field has it. Each view may still be missing, as they are
// created when the table asks for them.
void TLFWQDTiXianVC::cancelTiXianTheResponseOfTheInputBox()
{
    if (cellMoney)
        cellMoney->viewTXFillMoney->textfFillMoney->resignFirstResponder();
    if (cellMiMa)
        cellMiMa->viewFillMima->textfFillPass->resignFirstResponder();
    if (viewTXYanZM)
        viewTXYanZM->viewYanZM->textfFillCode->resignFirstResponder();
}

Ref<TLCWQDFillMoneyView> TLFWQDTiXianVC::moneyFormAmountView()
{
    return cellMoney ? cellMoney->viewTXFillMoney : nullptr;
}

std::string TLFWQDTiXianVC::moneyFormBankName() { return modTXBankInfo ? modTXBankInfo->bankName : ""; }

void TLFWQDTiXianVC::sendCodeStartTheCountdown()
{
    isClickYZM = true;
    cancelTiXianTheResponseOfTheInputBox();
    // The code request carries both the amount and the password, so both must pass before it is
    // sent. The check stops at the first failure, so one message is shown.
    if (!checkMoneyWithString(strTiXMoney) || !checkMiMaWithString(strPassword))
        return;
    reqWQDTiXianYanZMRequest();
}

void TLFWQDTiXianVC::reqWQDTiXianYanZMRequest()
{
    if (!reqTiXianYanZM) {
        reqTiXianYanZM = std::make_shared<TLRWQDTradingCodeRequest>();
        reqTiXianYanZM->setNetHUDShowView(view());
    }
    auto card = modTXBankInfo ? modTXBankInfo : std::make_shared<TLMBankCardInfMod>();
    reqTiXianYanZM->strType = "010";
    if (!strTiXMoney.empty() && !strPassword.empty()) {
        reqTiXianYanZM->strAmount = strTiXMoney;
        // The password and card id are sealed only as they are copied into the request; the form
        // keeps the password as typed, since the field is refilled from it and the checks read it.
        reqTiXianYanZM->strPassword = walletSealed(strPassword);
    }
    reqTiXianYanZM->strBankCode = card->bankCode;
    reqTiXianYanZM->strGetType = strTiXianType;
    reqTiXianYanZM->strCardId = walletSealed(card->bankCardId);
    WalletMoneyForm::sendTradingCode(
        std::static_pointer_cast<WalletMoneyForm>(self<TLFWQDTiXianVC>()), *reqTiXianYanZM);
}

// Repeats the amount and password checks made before the code was sent, since either field may
// have been edited since. Passing them all leads to the confirmation sheet, not yet to the order.
void TLFWQDTiXianVC::SubmittedProcessingLogic()
{
    cancelTiXianTheResponseOfTheInputBox();
    if (!isClickYZM) {
        showToastWithView(view(), std::string("请先获取验证码"));
        return;
    }
    if (!checkMoneyWithString(strTiXMoney) || !checkMiMaWithString(strPassword) || !checkYanZMWithString(strYanZM))
        return;
    reqWQDTiXianShowAlertRequest();
}

void TLFWQDTiXianVC::reqWQDTiXianShowAlertRequest()
{
    // The visible sheet is tested before the guard is taken. In the other order, a return because
    // of the sheet would leave the guard held with no request to release it.
    if ((alertConfirm && alertConfirm->isVisible()) || !_confirmationGuard.take())
        return;
    if (!reqShowAlert) {
        reqShowAlert = std::make_shared<TLRWQDTiXianAlertInfoRequest>();
        reqShowAlert->setNetHUDShowView(view());
    }
    // Ties the guard to the end of the request, so neither callback below has to release it. After
    // that, the visible sheet is what stops a second one.
    reqShowAlert->releaseWhenEnded(_confirmationGuard);
    auto card = modTXBankInfo ? modTXBankInfo : std::make_shared<TLMBankCardInfMod>();
    reqShowAlert->strBankCode = card->bankCode;
    reqShowAlert->strBankName = card->bankName;
    reqShowAlert->strBankType = card->bankType;
    reqShowAlert->strTailNo = card->tailNo;
    reqShowAlert->strAmount = strTiXMoney;
    reqShowAlert->strChooseType = strTiXianType;
    WeakRef<TLFWQDTiXianVC> weakSelf = self<TLFWQDTiXianVC>();
    reqShowAlert->reqSuccess(
        [weakSelf](TLBaseDataRequest& done, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto content = std::make_shared<TLCWQDTiXianConfirmView>();
            content->initWithFrame(
                CGRect { 0, 0, 271, 155 }, static_cast<TLRWQDTiXianAlertInfoRequest&>(done).modelAlert);
            // Stored before it is shown, so the next submit can ask whether it is visible. The
            // controller is passed as delegate and receives the button press.
            strongSelf->alertConfirm
                = walletConfirmAlert(content, std::static_pointer_cast<TLCusomAlertViewDelegate>(strongSelf));
            strongSelf->alertConfirm->showFromView(strongSelf->view());
        },
        [weakSelf](TLBaseDataRequest& done, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->showToastWithView(
                strongSelf->view(), RequestFailure::ofAnswer(done.idHandleredResult).message());
        },
        nullptr);
}

void TLFWQDTiXianVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView&, long buttonIndex)
{
    // Button 1 confirms; any other index sends nothing and leaves the form as it was.
    if (buttonIndex == 1)
        reqWQDTiXianOrderRequest();
}

void TLFWQDTiXianVC::reqWQDTiXianOrderRequest()
{
    // One withdrawal at a time: a confirmation while one runs sends nothing.
    if (isSendingOrder())
        return;
    auto form = std::static_pointer_cast<WalletMoneyForm>(self<TLFWQDTiXianVC>());
    if (!reqTiXianOrder) {
        reqTiXianOrder = std::make_shared<TLRWQDTiXianOrderRequest>();
        reqTiXianOrder->setNetHUDShowView(view());
        // Registered once, together with the creation of the request, because the same object
        // serves later orders too.
        WalletMoneyForm::watchOrderEnd(form, *reqTiXianOrder);
    }
    auto card = modTXBankInfo ? modTXBankInfo : std::make_shared<TLMBankCardInfMod>();
    // The order is filled from the form's fields at the moment of confirmation, not from the
    // figures printed on the sheet.
    reqTiXianOrder->strChooseType = strTiXianType;
    reqTiXianOrder->strBankCardId = walletSealed(card->bankCardId);
    reqTiXianOrder->strBankCode = card->bankCode;
    reqTiXianOrder->strBankType = card->bankType;
    reqTiXianOrder->strTiXianAmount = strTiXMoney;
    reqTiXianOrder->strPassword = walletSealed(strPassword);
    reqTiXianOrder->strTiXianVerifyCode = strYanZM;
    WalletMoneyForm::sendOrder(
        form, *reqTiXianOrder, 2,
        [](TLBaseDataRequest& done) {
            // Hands the shared form code the advice and the arrival description as a pair; a reply
            // without a result gives two empty strings. The second callback supplies the error
            // text kept by the request.
            auto reply = static_cast<TLRWQDTiXianOrderRequest&>(done).modelTiXianResult;
            return std::pair(
                reply ? reply->advice : std::string(), reply ? reply->expectedReceiveTimeDesc : std::string());
        },
        [](TLBaseDataRequest& done) { return static_cast<TLRWQDTiXianOrderRequest&>(done).strTiXianError; });
}

// Creates the code footer once and returns the same view afterwards, so table rebuilds do not
// replace the field the user is typing the code into.
Ref<TLCWQDCodeFooterView> TLFWQDTiXianVC::codeFooter()
{
    if (viewTXYanZM)
        return viewTXYanZM;
    WeakRef<TLFWQDTiXianVC> weakSelf = self<TLFWQDTiXianVC>();
    viewTXYanZM = WalletMoneyForm::makeCodeFooter(std::static_pointer_cast<WalletMoneyForm>(self<TLFWQDTiXianVC>()),
        std::static_pointer_cast<WQDTiXianYanZMDeleget>(self<TLFWQDTiXianVC>()),
        walletFormText(weakSelf, &TLFWQDTiXianVC::strYanZM, &TLFWQDTiXianVC::changeTiXianSubmitBtnState));
    return viewTXYanZM;
}

// The sections are the amount, the password, an empty row that exists for the code footer below
// it, and the submit button. The cell and footer methods rely on this order.
std::optional<long> TLFWQDTiXianVC::numberOfSectionsInTableView(UITableView&) { return 4; }

long TLFWQDTiXianVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

Ref<UITableViewCell> TLFWQDTiXianVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    WeakRef<TLFWQDTiXianVC> weakSelf = self<TLFWQDTiXianVC>();
    // Takes a pointer to one of the controller's string members and returns the callback that
    // stores a field's text there and refreshes the submit button. The controller is held weakly,
    // as it also holds the cells.
    auto store = [weakSelf](std::string TLFWQDTiXianVC::*field) {
        return walletFormText(weakSelf, field, &TLFWQDTiXianVC::changeTiXianSubmitBtnState);
    };
    auto page = modTiXianYeMian ? modTiXianYeMian : std::make_shared<TLMWQDTiXianInfoModel>();
    switch (indexPath.section()) {
    case 0: {
        auto cell
            = std::dynamic_pointer_cast<TLCWQDTiXianMoneyCell>(tableView.dequeueReusableCellWithIdentifier("money"));
        if (!cell) {
            cell = std::make_shared<TLCWQDTiXianMoneyCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "money");
        }
        cell->showRedMoneyStringWithMoney(page->availableAmount);
        auto& field = cell->viewTXFillMoney;
        // The screen shows the field's third-decimal message, as the deposit shows its own.
        field->deleget = std::static_pointer_cast<FillMoneyDeleget>(self<TLFWQDTiXianVC>());
        field->textfFillMoney->setPlaceholder(amountPlaceholder());
        field->blockBackString = store(&TLFWQDTiXianVC::strTiXMoney);
        // The cell may be new or reused, so the typed amount is put back from the controller; the
        // password cell does the same.
        field->textfFillMoney->setText(strTiXMoney);
        cellMoney = cell;
        return cell;
    }
    case 1: {
        auto cell = TLCWQDCardChargeCell::formCell(
            tableView, self<TLFWQDTiXianVC>(), &TLFWQDTiXianVC::retrievePasswordJumpFogetMiMa);
        cell->viewFillMima->blockText = store(&TLFWQDTiXianVC::strPassword);
        cell->viewFillMima->textfFillPass->setText(strPassword);
        cellMiMa = cell;
        return cell;
    }
    case 2:
        return walletFormEmptyCell(tableView);
    default: {
        auto cell = TLCWQDSubmitBtnCell::formCell(
            tableView, "提交", std::static_pointer_cast<WQDSubmitDeleget>(self<TLFWQDTiXianVC>()));
        cellTiXOrder = cell;
        // A newly made button has to match what is already typed, as no text callback runs just
        // because the table was rebuilt.
        changeTiXianSubmitBtnState();
        return cell;
    }
    }
}

std::optional<CGFloat> TLFWQDTiXianVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    return walletFormRowHeight(indexPath.section(), 74);
}

std::optional<CGFloat> TLFWQDTiXianVC::tableViewHeightForHeaderInSection(UITableView&, long)
{
    return walletFormHeaderHeight;
}

Ref<UIView> TLFWQDTiXianVC::tableViewViewForHeaderInSection(UITableView&, long) { return walletFormSectionGap(); }

std::optional<CGFloat> TLFWQDTiXianVC::tableViewHeightForFooterInSection(UITableView&, long section)
{
    return walletFormFooterHeight(section);
}

Ref<UIView> TLFWQDTiXianVC::tableViewViewForFooterInSection(UITableView&, long section)
{
    if (section != 2)
        return nullptr;
    auto footer = codeFooter();
    // Set each time the footer is asked for, since the view outlives rebuilds while the phone
    // number comes from the latest page data.
    footer->showThebringPhoneNumber(modTiXianYeMian ? modTiXianYeMian->mobileNumber : "");
    return footer;
}
