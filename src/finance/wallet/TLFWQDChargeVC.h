#pragma once

#include "src/finance/wallet/TLCWQDMoneyRows.h"
#include "src/finance/wallet/WalletMoneyForm.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include <functional>
#include <optional>
#include <string>

class TLBLabel;
class TLMBankCardInfMod;
class TLRWQDChargeRequest;
class TLRWQDTradingCodeRequest;

// The deposit's confirmation content: "请确认存入", the wallet, the amount with two decimals and the card.
class TLCWQDChargeConfirmView : public UIView {
    TULO_OBJECT(TLCWQDChargeConfirmView, UIView)
public:
    void initWithFrame(const CGRect& frame, const Ref<TLMBankCardInfMod>& model, const std::string& money);

    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labMoney;
    Ref<TLBLabel> labCard;
};

// Deposits into the wallet from one bound card: the amount, the pay password and an SMS code asked for that
// amount (the amount stays locked while the code is fresh), a confirmation, then one deposit per confirmation.
// Amounts and limits are read as decimals. Main thread.
class TLFWQDChargeVC : public SBViewController,
                       public FillMoneyDeleget,
                       public WQDSubmitDeleget,
                       public WQDTiXianYanZMDeleget,
                       public TLCusomAlertViewDelegate,
                       public WalletMoneyForm {
    TULO_OBJECT(TLFWQDChargeVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void initMainViews();

    void popupPromptsWhileMoneyChargeWithString(const std::string& message) override;
    void sendCodeStartTheCountdown() override;
    void SubmittedProcessingLogic() override;
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;

    void btnClickBack(UIControl& sender);
    void chargeRightBtnClickBack(UIControl& sender);
    void forgetPassWordClickAction(UIControl& sender);

    void req_URL_WQD_GetChargeCode_Request();
    void req_URL_WQD_Charge_Request();

    bool checkMoneyWithString(const std::string& amount);
    bool checkMiMaWithString(const std::string& password);
    bool checkYanZMWithString(const std::string& code);
    void changeSubmitBtnState();
    void cancelTheResponseOfTheInputBox();

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView& tableView, long section) override;

    bool isClickYZM { false };
    Ref<TLMBankCardInfMod> modChargeBankInfo;
    Ref<TLBLabel> labPromp;
    Ref<TLCWQDChargeMoneyCell> cellJinE;
    Ref<TLCWQDCardChargeCell> cellMiMa;
    Ref<TLCWQDSubmitBtnCell> cellOrder;
    std::string strChargeMoney;
    std::string strPassword;
    std::string strCZYanZM;
    Ref<TLCWQDCodeFooterView> viewCZYanZM;
    Ref<TLRWQDChargeRequest> reqCharge;
    Ref<TLRWQDTradingCodeRequest> reqChargeCode;
    std::string strPageName;
    Ref<TLCusomAlertView> alertConfirm;

    SBViewController& moneyFormScreen() override { return *this; }
    Ref<TLCWQDFillMoneyView> moneyFormAmountView() override;
    Ref<TLCWQDCodeFooterView> codeFooter() override;
    std::string moneyFormBankName() override;
    std::string moneyFormPageName() override { return strPageName; }
};

// The first failing rule of a deposit amount against the card's single limit (units of 10,000 yuan, "," allowed,
// 0, "-1" or empty for none), or nothing: empty, below 1, above the limit, more than two decimals.
std::optional<std::string> walletDepositAmountError(const std::string& amount, const std::string& timesLimit);
// The pay password's rule: present, 6 to 20 characters.
std::optional<std::string> walletPayPasswordError(const std::string& password);
// The deposit header's limits line; empty when either limit is empty (no line).
std::string walletDepositLimitsLine(
    const std::string& timesLimit, const std::string& dayLimit, const std::string& fund);
// The SMS code's rule: asked for first, then typed.
std::optional<std::string> walletCodeError(bool isClickYZM, const std::string& code);
// A money form's confirmation pop-up around its content: "取消" (0) and "确定" (1, in red) for the delegate.
Ref<TLCusomAlertView> walletConfirmAlert(const Ref<UIView>& content, const Ref<TLCusomAlertViewDelegate>& delegate);
// The money forms' help page (a page of the mobile web site) and forgotten pay password, through the finance pod.
void walletOpenHelpPage(const Ref<UIViewController>& screen, const std::string& page, const std::string& title,
    const std::string& pageName);
void walletOpenForgotPayPassword(const Ref<UIViewController>& screen, const std::string& pageName);
// Shows a form rule's failure as a toast on the screen; true when the rule passes.
bool walletPassesRule(SBViewController& screen, const std::optional<std::string>& error);
// A money form's text block (a field or the code): keeps the text in the screen, then refreshes its submit button.
template <class Screen>
std::function<void(const std::string&)> walletFormText(
    const WeakRef<Screen>& screen, std::string Screen::*field, void (Screen::*refresh)())
{
    return [screen, field, refresh](const std::string& text) {
        if (auto strongSelf = screen.lock()) {
            (*strongSelf).*field = text;
            ((*strongSelf).*refresh)();
        }
    };
}
// The trading code went out: the toast, the amount locked (when its field is shown) and the countdown started.
void walletCodeSent(SBViewController& screen, const Ref<TLCWQDFillMoneyView>& amount, TLCWQDCodeFooterView& footer,
    const std::string& leftSeconds);
// A money order went through: the code's countdown ends and the result screen (1 deposit, 2 withdrawal) opens.
void walletPushResult(SBViewController& screen, TLCWQDCodeFooterView& footer, long long type, const std::string& title,
    const std::string& desc, const std::string& bankName, const std::string& pageName);
