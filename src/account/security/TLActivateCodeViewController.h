#pragma once

#include "src/account/TLAccountAwait.h"
#include "src/ui/base/SBViewController.h"

#include "platform/ui/UIAlertView.h"
#include "platform/ui/UITextField.h"

#include <functional>
#include <string>

class CountDownBtn;
class SBRequest;
class TLBTableView;
class TLTextFieldNumberPad;

// Phone verification of the account side: binds a mobile number to the logged-in account by an SMS code, then
// shows the success page. Leaving asks first; a presented screen dismisses its navigation controller, a pushed
// one pops. Main thread.
class TLActivateCodeViewController : public SBViewController, public UITextFieldDelegate, public UIAlertViewDelegate {
    TULO_OBJECT(TLActivateCodeViewController, SBViewController)
public:
    ~TLActivateCodeViewController() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    void sendCaptchaForPhone(UIControl&);
    bool phoneNumCheck(const std::string& phone);
    void requestCode(const std::string& phone);
    void submitBtnClick(UIControl&);
    void requestActivateMember();
    void btnClickBack(UIControl&);
    void handleNotify();
    void handleNotify2();

    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;
    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;
    std::optional<bool> textFieldShouldClear(UITextField&) override { return true; }

    std::string phoneNum;
    bool isFromePush { false };
    std::function<void()> clickBack;
    Ref<TLTextFieldNumberPad> phoneText;
    Ref<TLTextFieldNumberPad> codeText;
    Ref<CountDownBtn> countDownBtn;
    Ref<TLBTableView> tView;
    Ref<SBRequest> reqTotal;
    Ref<SBRequest> reqNextFirst;
    TLAccountCountdownKeeper countdownKeeper;

protected:
    // Where the two verification screens differ.
    virtual std::string phoneFormatMessage() const { return "请输入正确的手机格式"; }
    virtual std::string eleventhDigitMessage() const { return "请输入正确的手机号"; }
    virtual std::string emptyCodeMessage() const { return "请输入6位短信验证码"; }
    virtual std::string codeLengthMessage() const { return "请输入正确的6位验证码"; }
    virtual const char* trackingTable() const { return "TLMyTuloBCL"; }
    virtual Ref<UIViewController> makeSuccessPage() const;

private:
    void buildForm();
    Json awaitRequest(Ref<SBRequest>& slot, const std::string& path, const Json& params);

    bool _isAwaiting { false };
};

// The same verification on the login side, opened by the store member-card login.
class TLActivateCodeVC : public TLActivateCodeViewController {
    TULO_OBJECT(TLActivateCodeVC, TLActivateCodeViewController)

protected:
    std::string phoneFormatMessage() const override { return "请输入正确的手机号"; }
    std::string eleventhDigitMessage() const override { return "请输入正确的手机号码"; }
    std::string emptyCodeMessage() const override { return "请输入6位验证码"; }
    std::string codeLengthMessage() const override { return "请输入6位验证码"; }
    const char* trackingTable() const override { return "TLFLoginRegisterBCL"; }
    Ref<UIViewController> makeSuccessPage() const override;
};
