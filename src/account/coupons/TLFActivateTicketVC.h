#pragma once

#include "src/ShareModule/scan/TLCreditsScannerViewController.h"
#include "src/account/TLFAutoLoginBaseVC.h"
#include "src/foundation/TLBTapGuard.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/ui/UITextField.h"

#include <optional>
#include <string>

class SBRequest;
class TLBTextField;
class TLRegisterCaptchaLoader;
class UIButton;

// Binds a coupon to the member's account with its number, activation code and a picture captcha; number and
// code may come from the coupon's QR code. typeController names the calling flow (0 to 3 the fill orders, 4 the
// account) and so the tracking names; types 1 and 2 live as a page inside their host, without a bar. After a
// success it tells delActivate ("activateTicketSuccessed", when it answers it) and closes.
class TLFActivateTicketVC : public TLFAutoLoginBaseVC,
                            public UITextFieldDelegate,
                            public CreditsScannerDelegate,
                            public TLCusomAlertViewDelegate {
    TULO_OBJECT(TLFActivateTicketVC, TLFAutoLoginBaseVC)
public:
    // The QR texts of coupons begin so.
    static constexpr const char* couponQRPrefix = "youhuiquqn://?type=";

    ~TLFActivateTicketVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void initViews();
    void setupCommitBtn();
    void hiddenKeyboard();
    void trackStateBCL();

    void req_URL_pictureCheckCode();
    void req_URL_activateCoupon();
    void reqSucc_URL_activateCoupon(const Json& reply);
    void reqFail_URL_activateCoupon();

    void btnClickBack(UIControl&);
    void btnScanClick(UIControl&);
    void btnCodeClick(UIControl&);
    void btnCommitClick(UIControl&);
    // Ends editing, checks the entries (a toast for the first fault) and sends the activation.
    void submit();

    void creditsScannerWithCode(const std::optional<std::string>& code) override;
    // Fills number and code from a coupon QR text of type 1; false for any other text.
    bool jieXiYouHuiQuanForType(const std::string& text);
    // The activation code in a QR text: hexadecimal single-DES text under the QR key; empty when it cannot be read.
    static std::string decryptedActivationCode(const std::string& cipherText);
    // The first failed check of the entered values, as its toast; empty when all pass.
    static std::string submitFault(const std::string& number, const std::string& code, const std::string& captcha);

    void autoLoginSuccessed() override;
    void tldOp_loginSuccessAndWillDismiss();
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;

    long typeController { 0 };
    WeakRef<NSObject> delActivate;
    Ref<TLBTextField> textfID;
    Ref<TLBTextField> textfActivateNum;
    Ref<TLBTextField> textfConfirmNum;
    Ref<UIButton> btnScan;
    Ref<UIButton> btnCode;
    // One slot for the captcha and the activation: starting either cancels the other.
    Ref<SBRequest> reqActivate;
    // Held while an activation is on its way: a second "提交" sends nothing until it has ended.
    TLBTapGuard activationGuard;
    // Fetches the captcha picture.
    Ref<TLRegisterCaptchaLoader> reqImageData;
    bool keyboardIsVisible { false };

    long numberOfSections() const { return 3; }
    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;

private:
    bool isEmbedded() const { return typeController == 1 || typeController == 2; }
};
