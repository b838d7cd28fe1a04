#pragma once

#include "src/finance/cashier/TLFYBPCHInfoAlertView.h"
#include "src/finance/cashier/TLFYBPCHolderInfoCell.h"
#include "src/finance/wallet/TLCYBAgreeBtnView.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include <string>
#include <vector>

class TLMCheckCardModel;
class TLRYBPFSendCodeRequest;
class TLRYBPPayRequest;

// "持卡人信息": the first payment with a card not bound yet. It shows the checked card, takes the holder's name, ID
// number and the bank's phone (name and ID fixed when the cashier knows them), asks for the card's first SMS code
// and pays with it; the payment binds the card at the cashier, and the family's pay-success screen follows. The
// same details while a code's wait runs reuse that code; a changed detail, an ended wait or a used code ask for a
// new one. One payment per "确定": a second tap while it runs does nothing. Main thread.
class TLFYBPCHolderInfoVC : public SBViewController,
                            public TLDYBPCHolderInfoCellDelegete,
                            public TLCusomAlertViewDelegate,
                            public TLDYBPayAgreeViewDelegate,
                            public TLDYBPCHInfoAlertViewDelegete {
    TULO_OBJECT(TLFYBPCHolderInfoVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void initVariable();
    // Checks the rows in order and keeps their values; the first refusal is toasted.
    bool checkEnterUserInfo();
    void showYanZhengFillInfo();
    void tostPrompt(const std::string& text);
    void hiddenKeyboardView();
    void req_URL_FirstSendCode(bool fromAlert);
    void req_URL_Pay();
    void btnClickBack(UIControl& sender);

    void tldReClickYBPHolderInfoCellBtn(const NSIndexPath& indexPath) override;
    void tldReCell(TLFYBPCHolderInfoCell& cell, UITextField& field) override;
    void tldReCellTextFiledChanged(UITextField& field) override;
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;
    void customalertviewTapClick() override;
    void tldReButtonClick(unsigned long index) override;
    void tldReClickGetVerCodeBtn() override;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    // "%@储蓄卡" or "%@信用卡" of the checked card's bank, empty for another card type.
    std::string bankText() const;

    Ref<TLMCheckCardModel> modelCheckCard;
    std::string strCardNo;
    std::string strCashierNo;
    std::string strOrderType;
    std::string strOrderNo;
    std::string strSiteAccount;
    std::string strCardPayModel;
    std::string strMoney;

    bool isFinished { true };
    bool isModify { true };
    bool isAuthenticate { false };
    // The name, ID and phone rows by row; empty until each row has been made, and an empty place checks as an
    // empty row that breaks its rule.
    std::vector<Ref<TLFYBPCHolderInfoCell>> maryCell;
    std::string strOwner;
    std::string strIdCard;
    std::string strPhone;
    std::string strTransNo;
    std::string strCardSerial;
    std::string strValidateCode;
    Ref<TLFYBPCHInfoAlertView> viewInfoAlert;
    Ref<TLCusomAlertView> viewCusomAlert;
    Ref<TLFYBPCHolderInfoTipView> viewTipInfo;
    Ref<TLCYBAgreeBtnView> viewYBAgree;
    Ref<TLRYBPFSendCodeRequest> reqFirstSendCode;
    Ref<TLRYBPPayRequest> reqPay;
    // True while a payment is on its way.
    bool isPaying { false };

private:
    Ref<TLFYBPCHolderInfoCell> rowAt(size_t index) const;
    // Shows the alert; a new code always restarts the panel's content and wait.
    void showAlert(bool newCode);
};
