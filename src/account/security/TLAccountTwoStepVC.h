#pragma once

#include "src/account/TLAccountAwait.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UITextField.h"

#include <string>

class CountDownBtn;
class SBRequest;
class TLAnQuanStepView;
class TLBButton;
class TLBLabel;
class TLBTableView;
class UILabel;
class UIScrollView;

// The pattern of the three account screens that first prove the bound phone by an SMS code and then take the new
// data: the masked phone, the code request with its resend countdown kept true across the background, the code
// check that moves to step 2, the leave alert, the password rules and the awaited requests. Each screen gives its
// texts, its requests and its second page. Main thread.
class TLAccountTwoStepVC : public SBViewController, public UITextFieldDelegate, public UIAlertViewDelegate {
    TULO_OBJECT(TLAccountTwoStepVC, SBViewController)
public:
    static constexpr long countDownBtn1Tag = 1410131416;
    // The tag of the leave alert, apart from each screen's success alert.
    static constexpr long leaveAlertTag = 1410131400;

    ~TLAccountTwoStepVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The label "已验证手机号码: " with the masked bound phone.
    static std::string verifiedPhoneText(const std::string& phone);

    virtual void sendCaptchaForPhone(UIControl&);
    // The SMS code request for the number; true on success, after the countdown has started.
    virtual bool requestCode(const std::string& phone);
    void nextBtnClick(UIControl&);
    bool captchaCheck(const std::string& code);
    virtual void submitBtnClick(UIControl&) { }
    void btnClickBack(UIControl&);
    virtual void dismissView() { }
    void handleNotify();
    void handleNotify2();
    bool newPasswordCheck(const std::string& password);
    bool confirmPasswordCheck(const std::string& confirmation);

    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;
    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;

    unsigned long indexSetp { 1 };
    bool isHadSendCaptcha { false };
    Ref<TLBTableView> tView;
    Ref<TLAnQuanStepView> stepView;
    Ref<UIScrollView> mainScrollView;
    Ref<UITextField> captchaTextFeild1;
    Ref<CountDownBtn> countDownBtn_1;
    Ref<TLBLabel> labYiYanZheng;
    Ref<SBRequest> reqTotal;
    TLAccountCountdownKeeper countdownKeeper;

protected:
    // What each screen gives.
    virtual std::string navigationTitle() const = 0;
    virtual std::string firstStepTitle() const { return "验证手机"; }
    virtual std::string secondStepTitle() const = 0;
    virtual std::string leaveMessage() const = 0;
    virtual std::string codeOperateType() const = 0;
    virtual bool isPasswordScreen() const { return true; }
    virtual bool usesStyleB21() const { return true; }
    virtual void trackPage() = 0;
    virtual void buildSecondStepView(UIView& page) = 0;
    // The screen's code check of step 1, awaited; true on success.
    virtual bool checkCode(const std::string& code) = 0;
    virtual long successAlertTag() const { return 0; }
    // The countdown button of the current step.
    virtual CountDownBtn* currentCountDownButton() { return countDownBtn_1.get(); }
    // Runs before the missing-phone guard pops the screen.
    virtual void beforeGuardPop() { }

    // Sends and waits, with the indicator over the navigation controller's view.
    Json awaitRequest(Ref<SBRequest>& slot, const std::string& path, const Json& params, bool isHTTPS);
    Ref<UILabel> generateItemLabel(const CGRect& frame, const std::string& text);
    // A row of page 2: the box at y with its title and a secure field.
    Ref<UITextField> passwordRow(UIView& page, double y, const std::string& title, const std::string& placeholder,
        UIReturnKeyType returnKey, long tag);
    Ref<TLBButton> makeButton(
        const CGRect& frame, const std::string& title, void (TLAccountTwoStepVC::*action)(UIControl&));
    void refreshVerifiedPhoneLabel();
    // The remembered login again, with its password emptied.
    static void forgetRememberedPassword();

    // The password fields of page 2 (the password screens).
    Ref<UITextField> _newPasswordField;
    Ref<UITextField> _confirmPasswordField;
    // The reply of the last code request; null when none came.
    Json _lastCodeReply;
    bool _isAwaiting { false };

private:
    void initMainView();
    void initNecessaryViews();
    void buildFirstStepView(UIView& page);
    void runMissingPhoneGuard();
};
