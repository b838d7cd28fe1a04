#pragma once

#include "src/payment/TLFPayManager.h"
#include "src/payment/TLPTQiShuPickerView.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/CustomPickerView.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/Json.h"
#include "platform/ui/UITextField.h"

#include <string>
#include <vector>

class NSTimer;
class TLMBindCardModel;
class TLMCashierPayModel;
class TLMInstallmentModel;
class UIButton;
class UILabel;

// Pays a cashier order by instalments on a credit card: the order's header, the bank and number of periods, the
// offer's lines, a bound card or a typed number, an SMS code with its countdown, and the confirm button. The phone
// computes nothing about instalments. Every payment attempt goes to the completion; the screen stays after it.
// Main thread.
class TLFInstalmentsVC : public SBViewController,
                         public UITextFieldDelegate,
                         public TLPTQiShuPickerViewDelegate,
                         public CustomPickerViewDelegate,
                         public TLCusomAlertViewDelegate {
    TULO_OBJECT(TLFInstalmentsVC, SBViewController)
public:
    // Not shown: the caller pushes it.
    static Ref<TLFInstalmentsVC> cashierInstalments(const Ref<TLMCashierPayModel>& model,
        const Ref<UIViewController>& fromVC, TLFPayManager::Completion completion);
    ~TLFInstalmentsVC() override;

    // Also fills strOriginPayTal, strCurrentBankCode and strCurrentCashierVersion.
    void setModelPay(const Ref<TLMCashierPayModel>& model);
    const Ref<TLMCashierPayModel>& modelPay() const { return _modelPay; }

    void viewDidLoad() override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;

    void textFieldDidBeginEditing(UITextField&) override;
    void textFieldDidEndEditing(UITextField&) override;
    std::optional<bool> textFieldShouldReturn(UITextField&) override;
    void pickerCancled(TLPTQiShuPickerView&) override { }
    void pickerFinished(TLPTQiShuPickerView&, const std::string& first, const std::string& second) override;
    void pickerCancled(CustomPickerView&) override { }
    void pickerFinished(CustomPickerView&) override;

    void req_queryInstallmentInfo();
    void selectBindCard(size_t index);
    void deriveBanksAndPeriods();
    void resetCodeState();
    void startCountdown();
    void btnYinHangQiShuClick(UIControl&);
    void btnCardClick(UIControl&);
    void btnYanZhengMaClick(UIControl&);
    void btnConfirmClick(UIControl&);
    void backClick(UIControl&);

    std::string strOriginPayTal;
    std::string strCurrentBankCode;
    std::string strCurrentCashierVersion;
    TLFPayManager::Completion blockCompletion;
    Ref<TLMInstallmentModel> modelInstallments;
    std::vector<std::string> maryBankName;
    std::vector<std::vector<std::string>> maryPeriods;
    std::string strBankName;
    std::string strPeriods;
    std::vector<Ref<TLMBindCardModel>> aryUserBindCardInfos;
    std::vector<std::string> maryUserBindCardNames;
    std::string strBankNamePeriod;
    std::string strCardPayTal;
    std::string strPayPayTal;
    std::string strInputCardNumber;
    std::string strYanZhengNumber;
    long long intPastTime { 59 }; // Seconds left in the SMS countdown; 59 when none runs.
    Ref<NSTimer> timerMy;
    double fltOrderHeaderCellHeight { 0 };
    bool isShowField { false };

    Ref<UITableView> myTableView;
    Ref<UILabel> labBankNamePeriods;
    Ref<UIButton> btnYinHangQiShu;
    Ref<UILabel> labUserBankInfos;
    Ref<UITextField> textfXinYongKa;
    Ref<UIButton> btnYanZhengMa;
    Ref<UILabel> labYanZhengMa;
    Ref<UITextField> textfYanZhengMa;
    Ref<UIView> viewNeiRong;
    Ref<CustomPickerView> customPicker;
    Ref<TLPTQiShuPickerView> qiShuPicker;
    Ref<TLCusomAlertView> unopenedCardAlert;

    Ref<UIViewController> fromVC() const { return _fromVC.lock(); }

private:
    using ReplyBlock = std::function<void(const Json& reply)>;
    void send(const char* path, const Json& parameters, ReplyBlock success, ReplyBlock failure);
    // Whether the failure being reported by send got nothing back at all (no connection, a time-out), as opposed
    // to an answer the store gave, an error status among them.
    bool answerLost_ { false };
    void reloadTable();
    void installmentsArrived(const Json& reply, bool isUpdate);
    void requestCode();
    void codeTick();
    void becameActive();
    // The seconds left on the code button, or its resend title once none are left.
    void showCodeTime();
    void showUnopenedCardAlert();
    void report(unsigned long long outcome);
    void endEditingOfFields();
    double headerHeight();
    double informationHeight() const;
    bool isNewCardMode() const { return aryUserBindCardInfos.empty(); }
    Ref<UITableViewCell> bankRow();
    Ref<UITableViewCell> informationRow();
    Ref<UITableViewCell> cardRow();
    Ref<UITableViewCell> codeRow();
    Ref<UITableViewCell> confirmRow();

    Ref<TLMCashierPayModel> _modelPay;
    std::weak_ptr<UIViewController> _fromVC;
    double _backgroundSince { -1 };
    // A tap on 获取验证码 waiting for its request to start: a second one asks for no second code.
    bool _isCodeAsked { false };
};
