#pragma once

#include "src/account/TLDThirdLogInView.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/Json.h"
#include "platform/net/HTTPRequest.h"
#include "platform/ui/UITextField.h"

#include <functional>
#include <map>
#include <string>

class SBRequest;
class TLBButton;
class TLBTextField;
class UIImage;
class UITableView;

// The login sheet: account and password with a picture captcha when the store asks for one, and the ways to
// registration, password recovery and the store-member-card login. The login tool presents it in a navigation
// controller of its own. When it is released after its dismissal it reports the outcome, once: the login state
// at that moment decides, to its delegate (weak, by selector) or else to its blocks. The captcha state spans
// sheets through the shared user. Main thread.
class TLFLoginVC : public SBViewController,
                   public UITextFieldDelegate,
                   public TLCusomAlertViewDelegate,
                   public HTTPRequestDelegate,
                   public TLDThirdLogInViewDelegate {
    TULO_OBJECT(TLFLoginVC, SBViewController)
public:
    // Tags of the close button, the three fields and the login button, so that a person driving the app can
    // reach each.
    static constexpr long closeButtonTag = 81030;
    static constexpr long userNameFieldTag = 81031;
    static constexpr long passwordFieldTag = 81032;
    static constexpr long captchaFieldTag = 81033;
    static constexpr long loginButtonTag = 81034;
    // The user default that keeps the enciphered account name of the last password login.
    static constexpr const char* lastLoginNameDefault = "LDN";
    static constexpr const char* loginPath = "/profile/userLogin.jsp";
    static constexpr const char* captchaAddressPath = "/profile/pictureCheckCode.jsp";
    // The quick-login bar: the tag of the button at position n is quickLoginButtonTag + n; the more button's.
    static constexpr long quickLoginButtonTag = 81040;
    static constexpr long moreQuickLoginButtonTag = 81045;
    // The pause after a successful reply before the cookies are kept and the sheet closes, in seconds.
    static constexpr double pauseAfterLoginSeconds = 0.5;

    ~TLFLoginVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // Who hears the outcome: the delegate, when set and still there; else the blocks.
    WeakRef<NSObject> delLogin;
    std::function<void()> loginSuccessBlock;
    std::function<void()> loginFailedBlock;

    // The picture captcha shows: the global configuration asks for it always, or the last reply did.
    bool isCaptchaShown() const;
    // The sign of the password login: MD5 (upper-case hex) of the account, the password, the signing word and
    // its suffix, joined as they are.
    static std::string loginSign(const std::string& account, const std::string& password);
    // The account trimmed of spaces and tabs at both ends.
    static std::string trimmedAccount(const std::string& text);

    // The address of a quick-login icon for the screen width: the file extension of the last path component gives
    // way to "@2x.png" up to 375 points and "@3x.png" from 414; nothing in between, nor for an address that is no URL.
    static std::optional<std::string> quickLoginIconURL(const std::string& address, double screenWidth);
    // The fields of an Alipay authorisation result ("k=v&k=v"); the quotes of "auth_code" and "result_code" go.
    static Json parseAlipayResult(const std::string& result);

    // The quick logins: the list, the bar under the form, the pop-up with the rest and the provider chains.
    void loadQuickLoginList();
    void buildQuickLoginBar();
    void quickLoginClick(UIControl& sender);
    void moreQuickLoginClick(UIControl&);
    void thirdLoginView(TLDThirdLogInView& view, long clickTheBtnIndex) override;
    // A provider login succeeded with the profile reply; a provider login failed.
    void loginSuccessed(const Json& reply);
    void loginFailed();

    // The login button or the return key: logs in with the fields when the button is enabled.
    void loginBtnClick(UIControl&);
    void startLogin();
    // The close button: dismisses the sheet (without animation over the account tab).
    void closeBtnClick(UIControl&);
    void closeSheet();
    // Loads a new captcha picture, cancelling the pending one.
    void loadCaptchaPicture();
    // Re-applies the login button's rule.
    void updateLoginButton();

    // The store-member-card login hands back its account when the user leaves it; the registration an account
    // it found already registered.
    void HuiYuannoLoginAndCancel(const std::string& account);
    void tldOpExsitUserName(const std::string& account);

    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;
    void textFieldDidBeginEditing(UITextField& field) override;
    void textFieldDidEndEditing(UITextField& field) override;
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;
    void requestFinished(HTTPRequest& request) override;
    void requestFailed(HTTPRequest& request) override;

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;

    Ref<UITableView> tableLogin;
    Ref<TLBTextField> textfUserName;
    Ref<TLBTextField> textfPassWord;
    Ref<TLBTextField> textfConfirmCode;
    Ref<TLBButton> btnCode;
    Ref<TLBButton> btnLogin;
    Ref<SBRequest> reqLogin;
    Ref<SBRequest> reqPic;
    Ref<HTTPRequest> reqImageData;
    // The last captcha picture received.
    Ref<UIImage> captchaImage;
    // The account typed when the last reply of this sheet asked for a captcha.
    std::string needCaptchaUserName;
    Json maryQuickLogin = Json::array();
    Ref<UIView> viewThrid;
    Ref<SBRequest> reqInfo;
    Ref<SBRequest> reqAuthParamOfAliPay;
    Ref<SBRequest> reqAliPayAuthASeccess;
    Ref<SBRequest> reqQQLogin;

private:
    void buildNavigationBar();
    Ref<UITableViewCell> makeCell(long row);
    void buildCaptchaRow(UITableViewCell& cell);
    void reloadCaptchaRow();
    void editingChanged(UIControl&);
    void forgetPasswordClick(UIControl&);
    void storeCardClick(UIControl&);
    void registerClick(UIControl&);
    void captchaPictureClick(UIControl&);
    // Pushes a screen made by class name, with the sheet as its delegate; nothing when it is not built.
    void pushByName(
        const std::string& className, bool withDelegate, const std::function<void(NSObject&)>& configure = {});
    void loginSucceeded(
        const Json& reply, const std::string& account, const std::string& password, const std::string& encryptedName);
    void loginFailed(const Json& reply, const std::string& account);
    void reportOutcome();
    void handleQuickLoginItem(const Json& item);
    void pushQuickLoginScreen(const Json& item);
    void weChatLogin(const Json& answer);
    void aliPayLogin(const Json& signReply);
    void qqLogin(const Json& answer);
    // Sends profile A after a provider exchange; a dictionary reply finishes the login with the tracking name.
    void requestProfileA(const std::string& trackingName);
    // A quick-login request of the sheet, on its view; `masked` covers the screen while it runs.
    void sendQuickLoginRequest(Ref<SBRequest>& slot, const std::string& path, const Json& params, bool masked,
        std::function<void(const Json& reply)> success, std::function<void()> failure);

    std::map<long, Ref<UITableViewCell>> _cells;
    std::string _accountOfAlert;
    UIStatusBarStyle _statusBarStyleBefore { UIStatusBarStyle::Default };
    bool _isTableRaised { false };
    bool _hasLoadedCaptcha { false };
    // The sheet hid a tab bar that was showing, and shows it again once it is gone.
    bool _isBottomBarHiddenBySheet { false };
};
