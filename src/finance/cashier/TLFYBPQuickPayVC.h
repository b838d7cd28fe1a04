#pragma once

#include "src/finance/wallet/TLCYBPPhoneCodeCell.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCTimer.h"

#include <string>
#include <vector>

class TLBButton;
class TLBLabel;
class TLBTableView;
class TLCActionSheet;
class TLFSecondSendCodeRequest;
class TLMBankCardModel;
class TLRYBPPayRequest;

// "快捷支付": pays a finance order with a card bound at the cashier. The user picks the card (a sheet when there is
// more than one), asks for the SMS code for it and pays with the code; a code sent for one card is no use for
// another. A second "确认支付" while a payment runs does nothing. The resend wait counts on the device clock from
// the code's arrival. A successful payment opens the family's pay-success screen. Main thread.
class TLFYBPQuickPayVC : public SBViewController, public TLDTimerDelegate, public TLDYBPSecondCodeDelegate {
    TULO_OBJECT(TLFYBPQuickPayVC, SBViewController)
public:
    ~TLFYBPQuickPayVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void btnClickBack(UIControl& sender);
    void btnClickAddCard(UIControl& sender);
    void btnSurePayClick(UIControl& sender);
    void req_URL_SecondSendCode();
    void req_URL_Pay(const std::string& code);

    void tldReClickSend() override;
    void tldReCellTextFiledChanged(UITextField& field) override;
    void tldOpDelayTime(const std::vector<double>& elapsedSeconds) override;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    // "%@储蓄卡" for a debit card, "%@信用卡" for a credit card, empty otherwise.
    static std::string bankText(const Ref<TLMBankCardModel>& card);

    std::vector<Ref<TLMBankCardModel>> aryCards;
    std::string strCashierNo;
    std::string strCashierCode;
    std::string strOrderType;
    std::string strOrderNo;
    std::string strPayModel;
    std::string strSiteAccount;
    std::string strMoney;
    Ref<TLMBankCardModel> modelSelectedBank;
    Ref<TLFSecondSendCodeRequest> reqSecondSend;
    Ref<TLRYBPPayRequest> reqPay;
    Ref<TLCTimer> timer;
    Ref<TLCActionSheet> viewActionSheet;
    Ref<TLBLabel> labTopActionSheet;
    Ref<TLBTableView> tabvActionSheet;
    Ref<UIView> viewSure;
    Ref<TLBButton> btnSure;
    std::string strPageName;
    // The resend wait of the last code, in seconds.
    double countDown { 0 };
    // True while a payment is on its way.
    bool isPaying { false };

private:
    Ref<TLCYBPPhoneCodeCell> codeCell();
    Ref<TLCYBPPhoneCodeCell> _codeCell;
    // The store's words refusing the last code asked for (an order past its pay time): 确认支付 repeats them rather
    // than asking for a code the store will not send. Empty once a code came or another card was chosen.
    std::string _codeRefusal;
};
