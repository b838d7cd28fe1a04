#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/ui/UIAlertView.h"
#include "platform/ui/UITextField.h"

#include <string>

class SBRequest;
class TLBButton;
class TLBTableView;
class TLRegisterCaptchaLoader;

// The store member-card login: the card number (or a phone bound to a card), the card password and, when the
// store asks, a four-character picture captcha. The store binds the card and logs the user in; the login sheet
// then closes, or the activation screen follows for an account not yet activated. The login sheet is the
// delegate, asked by selector ("HuiYuanloginSuccessAndWillDismiss", "HuiYuannoLoginAndCancel:"). Main thread.
class TLHuiYuanKaLogin : public SBViewController,
                         public UITextFieldDelegate,
                         public TLCusomAlertViewDelegate,
                         public UIAlertViewDelegate {
    TULO_OBJECT(TLHuiYuanKaLogin, SBViewController)
public:
    static constexpr const char* loginPath = "/profile/hqmMobileBind.jsp";
    static constexpr const char* keyPath = "/supplement/encryptKey.jsp";
    static constexpr long boundCardAlertTag = 1;
    static constexpr long blockedCardAlertTag = 2;
    // Tags of the three fields, so that a person driving the app can reach each.
    static constexpr long nameFieldTag = 82081;
    static constexpr long passwordFieldTag = 82082;
    static constexpr long captchaFieldTag = 82083;

    ~TLHuiYuanKaLogin() override;
    void viewDidLoad() override;

    // The member-card service line, a setting.
    static std::string serviceLine();
    // The MD5 (upper-case hex) of the name, the password, the login signing word and the key's first three
    // characters (all of a shorter key).
    static std::string loginSign(const std::string& name, const std::string& password, const std::string& key);
    // Whether a captcha must go with the login now.
    static bool isCaptchaRequired();

    void gotoBack(const std::string& cardNumber);
    void btnClickBack(UIControl&);
    void btnClickedLogin(UIControl*);
    // Waits for the signing key; nothing when the store gave none.
    std::optional<std::string> req_URL_GetMD5Key();
    void req_URL_CodeImage();
    void codeImageBtnClicked();
    void updateImageView(const Ref<UIImage>& image);
    // With a sender: offers the card-password reset; without: dials the service line.
    void phonecall(UIControl* sender);
    void reqSucc_URL_Login(const Json& reply, const std::string& name, const std::string& password);
    void reqFail_URL_Login(const Json& reply, const std::string& name, const std::string& password);

    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;
    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override { return 45; }
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView&, long section) override;

    WeakRef<NSObject> delegate;
    Ref<TLBTableView> tView;
    Ref<UITextField> textFieldName;
    Ref<UITextField> textFieldPassword;
    Ref<UITextField> textFieldVerificationCode;
    Ref<TLBButton> btnAllow;
    Ref<TLBButton> btnCodeImage;
    Ref<SBRequest> huiYuanKaRequest;
    Ref<SBRequest> reqGetKey;
    // The captcha address and picture requests (reqCodeImageUrl, reqImageData).
    Ref<TLRegisterCaptchaLoader> captchaLoader;
    bool requestCodeImage { false };
    std::string NeedCaptchaUserName;
    bool isRememberPassword { false };

private:
    Ref<UITextField> makeField(UITableViewCell& cell, const std::string& title, const std::string& placeholder);
    void buildTableFooter();
    void dialServiceLine();
    Ref<UIView> _sectionHeader;
    Ref<UIView> _sectionFooter;
    // A confirmation is under way (its key wait turns the run loop, so taps still arrive).
    bool _isConfirming { false };
};
