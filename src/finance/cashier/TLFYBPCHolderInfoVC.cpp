/*
 * Builds a form of one card row and three input rows, and drives a payment through an SMS code
 * alert. The footer's button checks the rows; then isFinished and isModify decide whether a new
 * code is requested or the alert reopens for the code already sent. The answer to a code request
 * leaves strTransNo and strCardSerial on the screen, the alert's confirm button adds the typed
 * code, and req_URL_Pay sends the three together. A changed row raises isModify and a handled
 * alert button lowers it, so the outcome of each tap depends on the steps before it.
 */
#include "src/finance/cashier/TLFYBPCHolderInfoVC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLFYBPMaiMa.h"
#include "src/finance/cashier/TLFYBPOrderMainVC.h"
#include "src/finance/cashier/TLRYBPFSendCodeRequest.h"
#include "src/finance/cashier/TLRYBPPayRequest.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/wallet/TLMBankInfComMod.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/network/RequestFailure.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/base/TLToast.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

// The card number stays out of the property list, so no description or key path shows it.
TULO_REGISTER_CLASS(TLFYBPCHolderInfoVC, TULO_PROPERTY(prop27), TULO_PROPERTY(modelCheckCard),
    TULO_PROPERTY(strCashierNo), TULO_PROPERTY(strOrderType), TULO_PROPERTY(strOrderNo), TULO_PROPERTY(strSiteAccount),
    TULO_PROPERTY(strCardPayModel), TULO_PROPERTY(strMoney))

namespace {

// Sizes the tips, maryCell, the table's second section and the loops over the rows, so a fourth
// input needs a new entry in each of them.
constexpr size_t rowCount = 3;
constexpr const char* pageName = "支付流程:持卡人信息";

// The two lines of a row's help pop-up; second is null when the row has only one line.
struct Tip {
    const char* title;
    const char* first;
    const char* second;
};

// Indexed by table row, in the same order as the cells in maryCell and the fields in
// checkEnterUserInfo: name, ID number, phone.
constexpr Tip tips[rowCount] {
    { "持卡人说明", "为了您的账户资金安全，请绑定持卡人本人的银行卡。", nullptr },
    { "身份证号说明", "身份证号为您在银行办理该卡时所填写的身份证号。", nullptr },
    { "银行预留手机号", "该手机号是您在银行办理该卡时所填写的手机号码。",
        "没有预留，手机号忘记或变更，请联系该银行客服更新处理。" },
};

}

void TLFYBPCHolderInfoVC::initVariable()
{
    // Both start true so that the first submit requests a code; with both false it would open an
    // alert for a code that was never sent.
    isFinished = true;
    isModify = true;
    maryCell.assign(rowCount, nullptr);
    // Name and ID number count only as a pair. With an owner but an empty idCard this is false:
    // both rows start blank and the typed values are sent.
    isAuthenticate = modelCheckCard && !modelCheckCard->owner.empty() && !modelCheckCard->idCard.empty();
}

void TLFYBPCHolderInfoVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initVariable();
    auto self = this->self<TLFYBPCHolderInfoVC>();
    createNavBarViewWithTitle("持卡人信息");
    createNavLeftBtnWithItem(SBNavItem(std::string()), TLBControlAction { self, &TLFYBPCHolderInfoVC::btnClickBack });
    createTableViewWithIsPullDownValid(false, false, true);
    viewInfoAlert = std::make_shared<TLFYBPCHInfoAlertView>();
    viewInfoAlert->initWithFrame(CGRect { 0, 0, 270, 150 });
    viewInfoAlert->delegate = self;
    // One footer for the screen's life, so that it keeps whether the form is filled and the box ticked.
    viewYBAgree = std::make_shared<TLCYBAgreeBtnView>();
    viewYBAgree->initWithFrame(CGRect { 0, 0, financeScreenWidth(), 140 });
    viewYBAgree->delegate = self;
    TLFYBPMaiMa::stateYBPHolderInfPageWithProp27(prop27);
}

void TLFYBPCHolderInfoVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFYBPCHolderInfoVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

std::string TLFYBPCHolderInfoVC::bankText() const
{
    return modelCheckCard ? cashierCardText(modelCheckCard->bankName, modelCheckCard->cardType) : std::string();
}

// Null both for an index past the vector and for a row the table has not asked for yet, so callers
// need a single check.
Ref<TLFYBPCHolderInfoCell> TLFYBPCHolderInfoVC::rowAt(size_t index) const
{
    return index < maryCell.size() ? maryCell[index] : nullptr;
}

void TLFYBPCHolderInfoVC::tostPrompt(const std::string& text)
{
    auto toast = std::make_shared<TLToast>();
    toast->initWithView(view(), text, 1.5f);
    toast->show();
}

void TLFYBPCHolderInfoVC::hiddenKeyboardView() { view()->endEditing(true); }

// MARK: - The table

std::optional<long> TLFYBPCHolderInfoVC::numberOfSectionsInTableView(UITableView&) { return 2; }

long TLFYBPCHolderInfoVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    return section == 0 ? 1 : static_cast<long>(rowCount);
}

Ref<UITableViewCell> TLFYBPCHolderInfoVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 0) {
        auto card = std::make_shared<TLFYBPCHolderInfoTypeCell>();
        card->initWithStyle(UITableViewCellStyle::Default, "TLFYBPCHolderInfoTypeCell");
        card->selectionStyle = UITableViewCellSelectionStyle::None;
        if (modelCheckCard)
            card->setCellContent(modelCheckCard->bankName, modelCheckCard->cardType, modelCheckCard->cardNoShort);
        card->tableViewCell(tableView, indexPath, false);
        return card;
    }
    auto index = static_cast<size_t>(indexPath.row());
    // Covers a table that asks for cells before initVariable has sized the vector; resize keeps
    // rows that are already there.
    if (maryCell.size() < rowCount)
        maryCell.resize(rowCount);
    auto row = rowAt(index);
    if (!row && index < rowCount) {
        // Made once, so what the user typed survives every reload.
        row = std::make_shared<TLFYBPCHolderInfoCell>();
        row->initWithStyle(UITableViewCellStyle::Default, "TLFYBPCHolderInfoCell");
        row->selectionStyle = UITableViewCellSelectionStyle::None;
        row->delegate = self<TLFYBPCHolderInfoVC>();
        row->setEnumInfoType(index);
        // The phone row is left without a value even for a known holder. For an authenticated
        // card, rows 0 and 1 get owner and idCard, and row 2 gets nullopt.
        std::optional<std::string> value;
        if (isAuthenticate && index == 0)
            value = modelCheckCard->owner;
        if (isAuthenticate && index == 1)
            value = modelCheckCard->idCard;
        row->setCellContent(value);
        maryCell[index] = row;
    }
    // An index past the three rows still gets a blank cell, since the table needs one for each row
    // it asks about.
    if (!row)
        return std::make_shared<UITableViewCell>();
    row->tableViewCell(tableView, indexPath, false);
    return row;
}

std::optional<CGFloat> TLFYBPCHolderInfoVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return 45;
}

std::optional<CGFloat> TLFYBPCHolderInfoVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 10; }

std::optional<CGFloat> TLFYBPCHolderInfoVC::tableViewHeightForFooterInSection(UITableView&, long section)
{
    // Matches the height given to viewYBAgree in viewDidLoad; change the two together.
    return section == 1 ? 140 : financeNoHeight;
}

Ref<UIView> TLFYBPCHolderInfoVC::tableViewViewForFooterInSection(UITableView&, long section)
{
    return section == 1 ? viewYBAgree : nullptr;
}

void TLFYBPCHolderInfoVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
}

// MARK: - The rows

void TLFYBPCHolderInfoVC::tldReClickYBPHolderInfoCellBtn(const NSIndexPath& indexPath)
{
    auto index = static_cast<size_t>(indexPath.row());
    if (index >= rowCount)
        return;
    hiddenKeyboardView();
    viewTipInfo = std::make_shared<TLFYBPCHolderInfoTipView>();
    viewTipInfo->initWithFrame(view()->bounds(), view());
    const auto& tip = tips[index];
    // The null test has to come first, because building a std::string from a null pointer is
    // undefined.
    viewTipInfo->setTipView(tip.title, tip.first, tip.second ? std::optional<std::string>(tip.second) : std::nullopt);
}

void TLFYBPCHolderInfoVC::tldReCell(TLFYBPCHolderInfoCell& cell, UITextField&)
{
    // Types 0 and 1 hand the focus to the row below; type 2 is the last row. If the next row has
    // not been made yet, the focus stays where it is.
    if (cell.enumInfoType < 2) {
        if (auto next = rowAt(cell.enumInfoType + 1))
            next->textFiledBecomeFirstResponder();
    }
}

void TLFYBPCHolderInfoVC::tldReCellTextFiledChanged(UITextField&)
{
    // Worked out afresh from all rows at each edit, so clearing one field takes the filled state
    // back. It tests only for emptiness; whether a value is well formed is left to
    // checkEnterUserInfo.
    bool filled = true;
    for (size_t index = 0; index < rowCount; ++index) {
        auto row = rowAt(index);
        if (!row || row->isTextFiledEmpty())
            filled = false;
    }
    if (viewYBAgree)
        viewYBAgree->setIsFilled(filled);
}

bool TLFYBPCHolderInfoVC::checkEnterUserInfo()
{
    // Same order as the rows, so that stored[index] is the field for row index.
    std::string* stored[rowCount] { &strOwner, &strIdCard, &strPhone };
    for (size_t index = 0; index < rowCount; ++index) {
        auto row = rowAt(index);
        if (!row || !row->isReasonable()) {
            if (index == 2) {
                tostPrompt("请输入正确的手机号");
                return false;
            }
            // A known holder's name or ID number may break the row's rule without stopping the
            // form. The field then keeps its old value, which does no harm because the code
            // request sends "DEFAULT" in its place.
            if (isAuthenticate)
                continue;
            tostPrompt(index == 0 ? "持卡人姓名不能为空" : "请输入正确的身份号");
            return false;
        }
        auto value = row->strInfo();
        // Compares with the value of the last check. A phone number edited after a code was sent
        // raises isModify, and the next submit asks for a new code. The flag is only raised here,
        // so it survives a refusal by a later row.
        if (value != *stored[index])
            isModify = true;
        *stored[index] = value;
    }
    return true;
}

// MARK: - Open and pay

void TLFYBPCHolderInfoVC::tldReButtonClick(unsigned long index)
{
    // Index 0 is the agreement link; any other index submits the form.
    if (index == 0) {
        // The five values fill the five selector parts in order: the screen, the page's address,
        // its title, an empty pro27 and true for the close button.
        TLBCommonTool::sendMessageToPodManager("TLFJRPodManager",
            "pushCuXiaoWebViewControllerFromNav:url:title:pro27:isShowCloseBtn:",
            { Value(self<TLFYBPCHolderInfoVC>()),
                Value(TLComUtilReqURL::wapDefaultUrl() + "/ebao_payment_protocol.html"), Value("途洛在线快捷支付协议"),
                Value(), Value(true) });
        return;
    }
    if (isPaying)
        return;
    hiddenKeyboardView();
    if (!checkEnterUserInfo())
        return;
    // Either flag is enough for a new request. After a cancel with the wait still running and no
    // row changed, both are false and the alert reopens for the same code.
    if (isFinished || isModify)
        req_URL_FirstSendCode(false);
    else
        showYanZhengFillInfo();
}

// The rows are not checked again here: the request uses the values kept by the last
// checkEnterUserInfo, which ran before the alert could open.
void TLFYBPCHolderInfoVC::tldReClickGetVerCodeBtn()
{
    hiddenKeyboardView();
    req_URL_FirstSendCode(true);
}

void TLFYBPCHolderInfoVC::req_URL_FirstSendCode(bool fromAlert)
{
    if (reqFirstSendCode)
        reqFirstSendCode->cancelRequest();
    auto request = std::make_shared<TLRYBPFSendCodeRequest>();
    request->setHttpReqType(1);
    request->setIsNotShowToastView(true);
    // When the request comes from the alert, progress is shown on the alert instead of the
    // screen's view.
    request->setNetHUDShowView(fromAlert && viewCusomAlert ? Ref<UIView>(viewCusomAlert) : view());
    request->strCashierNo = strCashierNo;
    if (TLFBaseUserInfo::shared()->isLogined)
        request->strUserNo = TLFUserInfo::shared()->profileID;
    request->strCardNo = strCardNo;
    request->strCardType = modelCheckCard ? modelCheckCard->cardType : std::string();
    // isAuthenticate covers both fields, so they are replaced together: either both go out as
    // "DEFAULT" or both as typed.
    request->strIdCard = isAuthenticate ? "DEFAULT" : strIdCard;
    request->strOwner = isAuthenticate ? "DEFAULT" : strOwner;
    request->strPhone = strPhone;
    request->strSupplierNo = modelCheckCard ? modelCheckCard->supplierNo : std::string();
    request->strBankCode = modelCheckCard ? modelCheckCard->bankCode : std::string();
    request->strSiteAccount = strSiteAccount;
    // Stored before the send because the success callback reads its answer through this field, not
    // through its argument.
    reqFirstSendCode = request;
    auto current = financeWhileCurrent(self<TLFYBPCHolderInfoVC>(), &TLFYBPCHolderInfoVC::reqFirstSendCode, request);
    request->send(
        [current](TLBaseDataRequest&, long long) {
            auto screen = current();
            if (!screen)
                return;
            auto& sent = *screen->reqFirstSendCode;
            // A completed send can still be a refusal: a fail reason or a missing model ends here,
            // and the alert is not opened.
            if (!sent.strFailReason.empty() || !sent.modelFSendCode) {
                screen->tostPrompt(sent.strFailReason);
                return;
            }
            // Kept for req_URL_Pay, which must send the numbers that belong to the code the user
            // is about to type. A later code overwrites both.
            screen->strTransNo = sent.modelFSendCode->transNo;
            screen->strCardSerial = sent.modelFSendCode->cardSerial;
            screen->showAlert(true);
        },
        [current](TLBaseDataRequest& failed, long long) {
            auto screen = current();
            if (!screen)
                return;
            auto& sent = static_cast<TLRYBPFSendCodeRequest&>(failed);
            // Takes the first text that is not empty: the answer's resDesc, then strFailReason,
            // then the general message for the kind of failure.
            auto text = sent.modelFSendCode ? sent.modelFSendCode->resDesc : std::string();
            if (text.empty())
                text = sent.strFailReason;
            // A send that got nothing, or a refusal without words, has no text of the store's: never an empty toast.
            if (text.empty())
                text = RequestFailure::ofAnswer(failed.idHandleredResult).message();
            screen->tostPrompt(text);
        },
        nullptr);
}

void TLFYBPCHolderInfoVC::showYanZhengFillInfo() { showAlert(false); }

void TLFYBPCHolderInfoVC::showAlert(bool newCode)
{
    // Built once and reused; its content, viewInfoAlert, also lives as long as the screen, so the
    // panel's state carries over between openings.
    if (!viewCusomAlert) {
        viewCusomAlert = std::make_shared<TLCusomAlertView>();
        viewCusomAlert->initWithContentView(viewInfoAlert, std::string("同意开通并支付"), std::nullopt, false,
            self<TLFYBPCHolderInfoVC>(), std::string("取消"), { "确定" });
        viewCusomAlert->noAutoCloseView = true;
        viewCusomAlert->setClickGrayBackGroundViewDisAppear(true);
        viewCusomAlert->alertFootToKeyBoardTopHeight = 5;
        viewCusomAlert->setRegestKeyBoardNSNotificationCenter(true);
        viewCusomAlert->setButtonTitleColor(ControlStyle::rgbColor(233, 22, 37), 1);
    }
    // A code that just arrived always brings its own wait, also when it was asked for from inside the alert.
    if (newCode || isFinished || isModify) {
        if (isModify)
            viewInfoAlert->showVerificationBtn();
        viewInfoAlert->setContentWithModel(reqFirstSendCode ? reqFirstSendCode->modelFSendCode : nullptr, strPhone);
    } else {
        // Same code as before: only the typed text is cleared, and the panel is not given its
        // model again.
        viewInfoAlert->setStrValidateCode("");
    }
    // A code requested from inside the alert arrives while the alert is still up, so it must not
    // be shown a second time.
    if (!viewCusomAlert->isVisible())
        viewCusomAlert->show();
}

void TLFYBPCHolderInfoVC::customalertviewTapClick() { hiddenKeyboardView(); }

void TLFYBPCHolderInfoVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex)
{
    // The payment that runs already answers for this code.
    if (isPaying && buttonIndex == 1)
        return;
    // Takes over the panel's own state at this moment, which decides whether the next submit may
    // reuse the code.
    isFinished = viewInfoAlert->isFinished;
    isModify = false;
    if (buttonIndex == 1) {
        auto code = viewInfoAlert->strValidateCode();
        if (!code.empty()) {
            // A submitted code counts as used whatever the payment's outcome, so a retry starts
            // with a new code even if the wait was still running.
            isFinished = true;
            strValidateCode = code;
            alert.dismiss();
            req_URL_Pay();
            return;
        }
        // An empty entry closes the alert but leaves isFinished as the panel had it, so submitting
        // again during the wait reopens the alert without another SMS.
        strValidateCode.clear();
        tostPrompt("请输入验证码");
    }
    alert.dismiss();
}

void TLFYBPCHolderInfoVC::req_URL_Pay()
{
    auto request = std::make_shared<TLRYBPPayRequest>();
    request->prepareForScreen(view());
    request->strCashierNo = strCashierNo;
    request->strValidateCode = strValidateCode;
    request->strCardSerial = strCardSerial;
    request->strTransNo = strTransNo;
    request->strSiteAccount = strSiteAccount;
    request->strPayModel = strCardPayModel;
    // cashierSendPay gets the reqPay field along with the request. A failure ends in a toast on
    // this form; a success opens the screen that fits strOrderType.
    cashierSendPay(
        self<TLFYBPCHolderInfoVC>(), &TLFYBPCHolderInfoVC::reqPay, request,
        [](TLFYBPCHolderInfoVC& screen, const std::string& text) { screen.tostPrompt(text); },
        [](TLFYBPCHolderInfoVC& screen) {
            TLFYBPOrderMainVC::pushPaySuccess(screen.navigationController(), screen.strOrderType, screen.strOrderNo,
                screen.bankText(), screen.strMoney, pageName);
        });
}
