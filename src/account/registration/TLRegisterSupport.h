#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include "platform/ui/Geometry.h"

#include <functional>
#include <string>

class NSObject;
class SBRequest;
class SBViewController;
class TLBLabel;
class UIColor;
class UIImage;
class UIView;
class UIWebView;

// What the phone registration screens and the member-card login share: the look of the flow's navigation bar,
// the device code and device facts their requests carry, and the two-step picture-captcha fetch. Main thread.
class TLRegisterSupport {
public:
    static constexpr const char* captchaAddressPath = "/profile/pictureCheckCode.jsp";
    static constexpr const char* sendCodePath = "/profile/generateMobileVerifictioncode.jsp";
    // The purpose of an SMS code sent for a registration.
    static constexpr const char* registrationOperateType = "11";

    // The device id enciphered under the SMS-code key ("c"); the empty text when enciphering yields nothing.
    static std::string deviceCode();
    // {"phoneMac", "phoneImei"}, both the plain device id (empty when there is none).
    static Json extendParams();
    // The bar of the registration screens: white, no picture or bottom line, grey title and grey back arrow.
    static void styleFlowNavigationBar(SBViewController& screen);
    // A new web view of the app's class "TLBWebView", or of the platform's when that class is missing.
    static Ref<UIWebView> makeWebView();
    // "我已阅读并同意《途洛在线服务协议》" in the system font of the size, its part in 《》 a link of the colours that
    // calls `onTap` while the target lives.
    static Ref<TLBLabel> agreementLabel(const CGRect& frame, double fontSize, const Ref<UIColor>& textColor,
        const Ref<UIColor>& linkColor, const Ref<UIColor>& linkHighlightColor, const WeakRef<NSObject>& target,
        std::function<void()> onTap);
};

// Loads a picture captcha: asks the store for the picture's address, then fetches the picture from the mobile API
// base followed by that address. Each step cancels the one of its kind still running. The loader is owned by its
// screen; its requests hold it weakly, so a screen that goes ends both and hears nothing more. Main thread.
class TLRegisterCaptchaLoader final : public NSObject {
    TULO_OBJECT(TLRegisterCaptchaLoader, NSObject)
public:
    // The picture, or null when either step failed; not called on a cancel.
    using Completion = std::function<void(const Ref<UIImage>& picture)>;

    ~TLRegisterCaptchaLoader() override;
    // The address request shows its indicator over `addressView` when given, the picture request over `pictureView`.
    void load(const Ref<UIView>& addressView, const Ref<UIView>& pictureView, Completion completion);
    // The second step alone, for a screen that asked for the address itself: the picture at the mobile API base
    // followed by the address (a signed GET).
    void loadPicture(const std::string& address, const Ref<UIView>& pictureView, Completion completion);
    void cancel();

    Ref<SBRequest> reqAddress;
    Ref<SBRequest> reqPicture;
};
