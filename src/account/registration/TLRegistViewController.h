#pragma once

#include "src/network/RequestFailure.h"
#include "src/ui/base/SBViewController.h"

#include "platform/ui/UIBackgroundTasks.h"
#include "platform/ui/UITextField.h"

#include <cstdint>
#include <string>

class NSTimer;
class SBRequest;
class TLBButton;
class TLBTableView;
class UIImageView;
class UILabel;
class UIScrollView;

// A registration screen with two modes: quick (a login password sent by SMS to the number, then registered and
// logged in) and common (a user name and a password, then the login sheet). Each request is awaited in place;
// the wait ends on the reply, a failure, a cancel, an expired session or a time-out. Main thread.
class TLRegistViewController : public SBViewController, public UITextFieldDelegate {
    TULO_OBJECT(TLRegistViewController, SBViewController)
public:
    static constexpr const char* smsPasswordPath = "/profile/fastregister/mobileFastRegisterGetPwd.jsp";
    static constexpr const char* quickRegisterPath = "/profile/fastregister/mobileFastRegister.jsp";
    static constexpr const char* commonRegisterPath = "/profile/userRegister.jsp";
    static constexpr const char* cartCountPath = "/order/cart/cartCountQuery.jsp";
    // The resend countdown, in seconds.
    static constexpr std::int32_t countdownSeconds = 120;

    ~TLRegistViewController() override;
    void viewDidLoad() override;

    // The first broken rule of the common form (fields already trimmed), as its message; empty when all pass.
    static std::string commonFault(
        const std::string& name, const std::string& password, const std::string& confirmation, bool isAgreed);
    // The first broken rule of quick step one, as its message; empty when it passes.
    static std::string quickFault(const std::string& mobile, bool isAgreed);

    void kuaishuBtnClicked(UIControl& sender);
    void puTongBtnClicked(UIControl& sender);
    void huoqumimaBtnClick();
    void changeTime();
    void resetHuoQuBtnClick();
    void k_registBtnClick();
    void registBtnClick();
    void kuaishuallowBtnClick(UIControl& sender);
    void allowBtnClick(UIControl& sender);
    void xieyiBtnClick(UIControl& sender);
    void applicationDidEnterBackground();
    void disableKeyboard();
    void btnClickBack(UIControl&);

    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override { return 3; }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override { return 45; }
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long) override { return 150; }
    Ref<UIView> tableViewViewForFooterInSection(UITableView&, long) override;

    Ref<TLBButton> currentBtn;
    Ref<TLBButton> kuaishuBtn;
    Ref<TLBButton> puTongBtn;
    Ref<UIScrollView> scrollView;
    Ref<TLBTableView> tView;
    Ref<UITextField> phoneText;
    Ref<UITextField> k_PswdText;
    Ref<UITextField> nameText;
    Ref<UITextField> pswdText;
    Ref<UITextField> rePswdText;
    bool isKuaiShuAgreeProtocol { true };
    bool isAgreeProtocol { true };
    bool isSecondStep { false };
    std::int32_t pastTime { countdownSeconds };
    Ref<NSTimer> timer;
    UIBackgroundTasks::UIBackgroundTaskIdentifier backgroundTask { UIBackgroundTasks::UIBackgroundTaskInvalid };
    Ref<SBRequest> reqRegister;
    Ref<SBRequest> reqCart;
    // Quick step one and two, the count label, the countdown, the resend button and the view that ends resending.
    Ref<UIView> stepOneView;
    Ref<UIView> stepTwoView;
    Ref<UILabel> countLabel;
    Ref<UIImageView> countdownView;
    Ref<TLBButton> resendButton;
    Ref<UIImageView> disabledResendView;
    Ref<TLBButton> getPasswordButton;
    Ref<TLBButton> commonRegisterButton;

private:
    void buildPager();
    void buildCommonForm();
    void buildModeSwitch();
    void buildStepOne();
    void buildStepTwo();
    Ref<UIView> agreementRow(const CGRect& frame, bool isQuick);
    void startCountdown();
    void stopCountdown();
    void endBackgroundTask();
    // Sends and waits; the reply object or null. Shows the loading indicator meanwhile.
    Json await(Ref<SBRequest>& slot, const std::string& path, const Json& params, bool isHTTPS, bool hidesIndicator);
    // Asks for a password by text message, over HTTPS where the configuration allows it; the reply object or null.
    Json sendSmsPassword(const std::string& mobile);
    void showFailure(const Json& reply);
    // What the last wait that did not succeed ended with.
    RequestFailure _awaitFailure;
    void endResending(const Json& reply);
    void hideIndicator();
    Ref<UITextField> makeFormField(const std::string& placeholder, bool isSecure, UIReturnKeyType returnKey);
    Ref<UIView> _footer;
    // A request is awaited: a second tap meanwhile is ignored.
    bool _isWaiting { false };
};
