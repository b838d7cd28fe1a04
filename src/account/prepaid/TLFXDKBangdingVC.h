#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/ui/UITextField.h"

#include <functional>
#include <string>

class SBRequest;
class TLBImageView;
class TLBLabel;
class TLBTextField;
class UIControl;

// Binding a prepaid card ("绑定星点卡"): the member types the card's 16-character password and a picture captcha,
// then looks up the card's balance or binds it to the account. Both answers come in a small message box; a
// captcha serves one attempt, so every answer brings a new one. Once a binding is confirmed the screen calls
// blockRefreshDone (set by the card centre's lists only) and closes.
class TLFXDKBangdingVC : public SBViewController, public UITextFieldDelegate {
    TULO_OBJECT(TLFXDKBangdingVC, SBViewController)
public:
    ~TLFXDKBangdingVC() override;

    void viewDidLoad() override;
    // Tracks the page and hides the tab bar.
    void viewWillAppear(bool animated) override;

    void setBlockRefreshDone(std::function<void()> block) { blockRefreshDone = std::move(block); }

    void btnClickBack(UIControl& sender);
    void req_PictureCode_Url();
    void btnYuEClick(UIControl& sender);
    void btnBangDingClick(UIControl& sender);
    // Shows the toast of the first input fault; true when both inputs may be sent.
    bool checkPasswordXDK();
    void req_YuE_URL(const std::string& password, const std::string& captcha);
    void req_BangDing_URL(const std::string& password, const std::string& captcha);
    void popString(const std::string& text, bool isYuE);
    void close(UIControl& sender);
    void tapClick(UIGestureRecognizer& sender);
    void tapChangeImage(UIGestureRecognizer& sender);

    std::optional<bool> textFieldShouldBeginEditing(UITextField& field) override;
    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    std::optional<bool> textFieldShouldClear(UITextField& field) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;

    std::function<void()> blockRefreshDone;
    // The one slot of the captcha, balance and binding requests.
    Ref<SBRequest> reqXDK;
    Ref<SBRequest> reqImageData;
    Ref<TLBTextField> passwordXDK;
    Ref<TLBTextField> yanzengma;
    Ref<TLBTextField> passwordInput;
    Ref<TLBTextField> yanzengmaInput;
    Ref<TLBImageView> imgvConfirmCode;
    Ref<UIControl> ctrlAlpha;
    Ref<UIView> viewContent;
    Ref<TLBLabel> lblYuE;
    bool isYuE { false };

private:
    using ReplyHandler = void (TLFXDKBangdingVC::*)(const Json& reply);
    // Sends the password and captcha to the path in the shared slot.
    void sendCardRequest(
        const std::string& path, const std::string& password, const std::string& captcha, ReplyHandler success);
    void balanceArrived(const Json& reply);
    void bindingArrived(const Json& reply);
    // A refused balance or binding: the reason when the pipeline had none to show, then a new captcha.
    void attemptRefused(const Json& reply);
    void showCaptchaPicture(const Ref<UIImage>& picture);
    void setBoxBorders(bool passwordActive, bool captchaActive);
    void renewCaptcha();
};
