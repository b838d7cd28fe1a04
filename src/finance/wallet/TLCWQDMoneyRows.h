#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/core/Text.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <string>

class CountDownBtn;
class TLBButton;
class TLBLabel;
class TLBTextField;
class UIControl;
class UITableView;

// Shows the message of a refused amount key: a deposit's or a withdrawal's.
class FillMoneyDeleget {
public:
    virtual ~FillMoneyDeleget() = default;
    virtual void popupPromptsWhileMoneyChargeWithString(const std::string&) { }
    virtual void popupPromptsWhileMoneyTiXianWithString(const std::string&) { }
};

class WQDSubmitDeleget {
public:
    virtual ~WQDSubmitDeleget() = default;
    virtual void SubmittedProcessingLogic() = 0;
};

class WQDTiXianYanZMDeleget {
public:
    virtual ~WQDTiXianYanZMDeleget() = default;
    virtual void sendCodeStartTheCountdown() = 0;
};

// What the amount field does with one proposed key: a point once, digits up to 8 characters, at most two
// decimals (a third refused with the message of the type: 1 deposit, else withdrawal), deletions always.
struct WalletAmountKey {
    bool accepted { false };
    std::string message;
};
WalletAmountKey walletAmountKey(const std::string& text, NSRange range, const std::string& replacement, long long type);

// The amount field; it reports its whole text when editing ends.
class TLCWQDFillMoneyView : public UIView, public UITextFieldDelegate {
    TULO_OBJECT(TLCWQDFillMoneyView, UIView)
public:
    void initWithFrame(const CGRect& frame, const std::string& placeHoder);
    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;
    void textFieldDidEndEditing(UITextField& field) override;

    std::function<void(const std::string&)> blockBackString;
    Ref<TLBTextField> textfFillMoney;
    long long enumFillMoneyType { 1 };
    WeakRef<FillMoneyDeleget> deleget;
};

// The pay-password field (secure, 20 characters at most).
class TLCWQDFillPasswordView : public UIView, public UITextFieldDelegate {
    TULO_OBJECT(TLCWQDFillPasswordView, UIView)
public:
    void initWithFrame(const CGRect& frame, const std::string& placeholder);
    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;
    void textFieldDidEndEditing(UITextField& field) override;

    Ref<TLBTextField> textfFillPass;
    std::function<void(const std::string&)> blockText;
};

// The SMS-code field (6 characters at most) and its send button, whose countdown the owner starts.
class TLCWQDFillVerificationCodeView : public UIView, public UITextFieldDelegate {
    TULO_OBJECT(TLCWQDFillVerificationCodeView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;
    void textFieldDidEndEditing(UITextField& field) override;
    void countdownButtonPressed(UIControl& sender);

    Ref<CountDownBtn> btnVerification;
    Ref<TLBTextField> textfFillCode;
    std::function<void(const std::string&)> blockYanZM;
    WeakRef<WQDTiXianYanZMDeleget> deleget;
};

// The code section's footer: the phone the code goes to, a caption and the code view.
class TLCWQDCodeFooterView : public UIView {
    TULO_OBJECT(TLCWQDCodeFooterView, UIView)
public:
    // A money form's footer, kept by its screen: the send button asks the owner, the typed code and the end of the
    // countdown are reported (each block holds the screen weakly).
    static Ref<TLCWQDCodeFooterView> formFooter(const WeakRef<WQDTiXianYanZMDeleget>& owner,
        std::function<void(const std::string&)> codeTyped, std::function<void()> countdownEnded);
    void initWithFrame(const CGRect& frame) override;
    // Starts the send button's countdown over the seconds the service gave ("60").
    void startCountdown(const std::string& leftSeconds);
    // "发送到手机号码：" and the number masked; the prefix alone for an empty number.
    void showThebringPhoneNumber(const std::string& phone);

    Ref<TLBLabel> labPhone;
    Ref<TLCWQDFillVerificationCodeView> viewYanZM;
    Ref<TLBLabel> labPrompYZM;
};

class TLCWQDCardChargeCell : public SBTableViewCell {
    TULO_OBJECT(TLCWQDCardChargeCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // A money form's pay-password row, reused from the table; a new one's "forgot" button calls the action.
    static Ref<TLCWQDCardChargeCell> formCell(
        UITableView& tableView, const WeakRef<NSObject>& target, UIControlAction forgotPassword);
    template <class Target>
    static Ref<TLCWQDCardChargeCell> formCell(
        UITableView& tableView, const Ref<Target>& target, void (Target::*forgotPassword)(UIControl&))
    {
        WeakRef<Target> weakTarget = target;
        return formCell(tableView, std::static_pointer_cast<NSObject>(target),
            [weakTarget, forgotPassword](UIControl& sender) {
                if (auto strongTarget = weakTarget.lock())
                    ((*strongTarget).*forgotPassword)(sender);
            });
    }

    Ref<TLCWQDFillPasswordView> viewFillMima;
    Ref<TLBButton> btnForgetPass;
};

class TLCWQDChargeMoneyCell : public SBTableViewCell {
    TULO_OBJECT(TLCWQDChargeMoneyCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;

    Ref<TLCWQDFillMoneyView> viewFillMoney;
    Ref<TLBLabel> labPrompFill;
};

class TLCWQDTiXianMoneyCell : public SBTableViewCell {
    TULO_OBJECT(TLCWQDTiXianMoneyCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // "当前可提现金额：%@元" of the amount as the service sends it.
    void showRedMoneyStringWithMoney(const std::string& money);

    Ref<TLBLabel> labShowMoney;
    Ref<TLCWQDFillMoneyView> viewTXFillMoney;
};

// The clear 20-point gap above each section of a money form.
Ref<UIView> walletFormSectionGap();
// A money form's empty plain row, under which the code footer sits.
Ref<UITableViewCell> walletFormEmptyCell(UITableView& tableView);

class TLCWQDSubmitBtnCell : public SBTableViewCell {
    TULO_OBJECT(TLCWQDSubmitBtnCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, const std::string& title);
    void chargeSubmitAction(UIControl& sender);

    // The form's submit row with its title, reused from the table.
    static Ref<TLCWQDSubmitBtnCell> formCell(
        UITableView& tableView, const std::string& title, const WeakRef<WQDSubmitDeleget>& owner);

    Ref<TLBButton> btnSubmit;
    WeakRef<WQDSubmitDeleget> deleget;
};
