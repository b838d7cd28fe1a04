#pragma once

#include "src/ui/controls/TLChooseStatuesVIew.h"

#include "platform/core/Json.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITextField.h"

#include <functional>
#include <optional>
#include <string>

class SBRequest;
class SBViewController;
class TLBButton;
class TLFAccountTiXianForm;
class UIControl;
class UITextView;

// Step two of the withdrawal: to a bank card (bank from the store's list) or to a company account (bank typed),
// the account number, the holder or company and the amount. Each method keeps its own entries while the page
// lives. "下一步" checks them and writes the form records of the withdrawal screen. Main thread.
class TLFAccountStreamTwoStepView : public UIScrollView, public UITextFieldDelegate, public TLChooseViewDelegate {
    TULO_OBJECT(TLFAccountStreamTwoStepView, UIScrollView)
public:
    static constexpr const char* bankCardTitle = "提现至银行卡";
    static constexpr const char* companyTitle = "提现至公司账号";
    static constexpr const char* chooseBankTitle = "请选择银行";
    // The tags of the entries, for the runner and tests to find them.
    static constexpr long long bankNameTag = 2215002;
    static constexpr long long cardNumberTag = 2215003;
    static constexpr long long cardNameTag = 2215004;
    static constexpr long long moneyTag = 2215005;

    // Keeps the host weakly, asks for the bank list and lays the form out: the form records' height is written
    // before this returns. Forgets any bank code of an earlier pass.
    void initWithFrame(const CGRect& frame, const Ref<SBViewController>& host, const std::string& money);
    void initViews();
    void req_accountBankList_URL();
    void btnChooseBankClick(UIControl& sender);
    void ChooseStatuesViewDidChooseIndex(long index) override;
    void btnTiXianSelected(UIControl& sender);
    void lblTiXianSelected();
    void lblTiXianCompanySelected();
    // The first failed test's message toasted; false then.
    bool checkIsCanIntoThrid();
    void nextStepClick(UIControl& sender);

    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;

    // The amount's value: the leading number of the trimmed text, 0 when there is none; decimal text.
    static std::string leadingAmount(const std::string& text);

    WeakRef<SBViewController> superVC;
    std::string strMoney;
    std::function<void()> blockTwoStepClick;
    std::function<void()> blockReloadTable;
    Ref<SBRequest> reqBankList;
    Json aryBanks = Json::array();
    Ref<TLBButton> btnCard;
    WeakRef<TLBButton> btnCompany;
    Ref<TLBButton> btnSelectedMethod;
    Ref<UIView> viewChange;
    Ref<TLBButton> btnChooseBank;
    Ref<UITextView> textvBankName;
    Ref<UITextField> textfCardNumber;
    Ref<UITextField> textfCardName;
    Ref<UITextField> textfMoney;
    Json mdictBankCardInfo;
    Json mdictCompanyCardInfo;
    double fltSecondHeight { 0 };
    Ref<TLFAccountTiXianForm> form;

private:
    bool isCompany() const;
    void setViews();
    Ref<TLBButton> createTiXianBtnWithTitle(const std::string& title, const CGRect& frame);
    Ref<UITextField> createBaseTextField(
        const CGRect& frame, const Ref<UIView>& superView, const std::string& placeholder);
    void toast(const std::string& message);
    // The bank name of the method shown: the chooser's title or the typed bank of account.
    std::string currentBankName() const;

    Ref<TLBButton> _companyButton; // The page owns both method buttons; btnCompany only refers to this one.
};
