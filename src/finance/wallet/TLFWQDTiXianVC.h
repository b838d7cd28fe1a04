#pragma once

#include "src/finance/wallet/TLCWQDMoneyRows.h"
#include "src/finance/wallet/WalletMoneyForm.h"
#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class TLBButton;
class TLBLabel;
class TLMBankCardInfMod;
class TLMWQDTiXianAlertModel;
class TLMWQDTiXianInfoModel;
class TLRWQDTiXianAlertInfoRequest;
class TLRWQDTiXianOrderRequest;
class TLRWQDTiXianViewInfoRequest;
class TLRWQDTradingCodeRequest;

// The withdrawal kinds offered, one button each, with the chosen kind's rules below them. The kind the service
// marks "Y" starts chosen (the last one when several are); a tap reports the tapped kind's value.
class TLCWQDTiXianChooseView : public UIView {
    TULO_OBJECT(TLCWQDTiXianChooseView, UIView)
public:
    void initWithFrame(const CGRect& frame, const Ref<TLMWQDTiXianInfoModel>& model);
    void clickTypeButtonAction(UIControl& sender);

    std::function<void(const std::string& value)> blockType;
    // The preselected kind's value; a tap leaves it.
    std::string strChooseType;
    Ref<TLBLabel> labRules;
    Ref<TLMWQDTiXianInfoModel> modTXChoose;
    std::vector<Ref<TLBButton>> buttons;
};

// The withdrawal's confirmation content: "请确认取现", the card, the amount with two decimals and the arrival time.
class TLCWQDTiXianConfirmView : public UIView {
    TULO_OBJECT(TLCWQDTiXianConfirmView, UIView)
public:
    void initWithFrame(const CGRect& frame, const Ref<TLMWQDTiXianAlertModel>& model);

    Ref<TLBLabel> labCard;
    Ref<TLBLabel> labMoney;
    Ref<TLBLabel> labTime;
};

// Withdraws wallet money to one bound card: the page (available amount, kinds, the fast kind's least amount) loads on
// every appearance and rebuilds the table, keeping what was typed; then an SMS code for the amount, the service's
// confirmation data, and one withdrawal per confirmation. Amounts are read as decimals. Main thread.
class TLFWQDTiXianVC : public SBViewController,
                       public FillMoneyDeleget,
                       public WQDSubmitDeleget,
                       public WQDTiXianYanZMDeleget,
                       public TLCusomAlertViewDelegate,
                       public WalletMoneyForm {
    TULO_OBJECT(TLFWQDTiXianVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    void popupPromptsWhileMoneyTiXianWithString(const std::string& message) override;
    void sendCodeStartTheCountdown() override;
    void SubmittedProcessingLogic() override;
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;

    void btnClickBack(UIControl& sender);
    void tiXianRightBtnClickBack(UIControl& sender);
    void retrievePasswordJumpFogetMiMa(UIControl& sender);
    void bankCardXianEPrompClick(UIControl& sender);

    void req_URL_WQD_TiXian_Request();
    void reqWQDTiXianYanZMRequest();
    void reqWQDTiXianShowAlertRequest();
    void reqWQDTiXianOrderRequest();

    bool checkMoneyWithString(const std::string& amount);
    bool checkMiMaWithString(const std::string& password);
    bool checkYanZMWithString(const std::string& code);
    void changeTiXianSubmitBtnState();
    void cancelTiXianTheResponseOfTheInputBox();
    // The amount field's hint for the chosen kind.
    std::string amountPlaceholder() const;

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
    Ref<TLMBankCardInfMod> modTXBankInfo;
    Ref<TLCWQDTiXianMoneyCell> cellMoney;
    Ref<TLCWQDCardChargeCell> cellMiMa;
    Ref<TLCWQDSubmitBtnCell> cellTiXOrder;
    Ref<TLMWQDTiXianInfoModel> modTiXianYeMian;
    std::string strTiXianType;
    std::string strTiXMoney;
    std::string strPassword;
    std::string strYanZM;
    Ref<TLCWQDCodeFooterView> viewTXYanZM;
    Ref<TLRWQDTiXianViewInfoRequest> reqTiXianInfo;
    Ref<TLRWQDTiXianAlertInfoRequest> reqShowAlert;
    // Held while the confirmation's figures are on their way: a second 提交 then asks nothing more, so one sheet shows.
    TLBTapGuard _confirmationGuard;
    Ref<TLRWQDTiXianOrderRequest> reqTiXianOrder;
    Ref<TLRWQDTradingCodeRequest> reqTiXianYanZM;
    std::string strPageName;
    Ref<TLCWQDTiXianChooseView> viewChoose;
    Ref<TLCusomAlertView> alertConfirm;

    SBViewController& moneyFormScreen() override { return *this; }
    Ref<TLCWQDFillMoneyView> moneyFormAmountView() override;
    Ref<TLCWQDCodeFooterView> codeFooter() override;
    std::string moneyFormBankName() override;
    std::string moneyFormPageName() override { return strPageName; }

private:
    void rebuildTable();
};

// The first failing rule of a withdrawal amount, or nothing: empty, below 1, above what is available, more than two
// decimals, and for the fast kind ("1") below its least amount when that is above 1.
std::optional<std::string> walletWithdrawalAmountError(
    const std::string& amount, const std::string& available, const std::string& kind, const std::string& leastAmount);
// The amount hint: "不能小于%0.2f元" of the fast kind's least amount above 1, else "请输入取现金额".
std::string walletWithdrawalPlaceholder(const std::string& kind, const std::string& leastAmount);
// The card's limits as the withdrawal shows them; the bank's word alone unless both are above 0.
std::string walletWithdrawalLimitsText(const std::string& timesLimit, const std::string& dayLimit);
