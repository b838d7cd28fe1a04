#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/ui/UIAlertView.h"

#include <functional>
#include <string>

class SBViewController;
class TLWQDGesturePasswordController;
class UIView;
class UIViewController;

// What the wallet's gesture lock reports to the screen that opened it; every method is optional.
class GestureSecretBackDelegate {
public:
    virtual ~GestureSecretBackDelegate() = default;
    // The stored gesture was drawn right.
    virtual void succeedInputSecret() { }
    // A new gesture was saved, or the user confirmed skipping.
    virtual void succeedSetSecret() { }
    // The user left the lock by its back button.
    virtual void backNoJump() { }
    virtual bool respondsToBackNoJump() const { return true; }
};

// The wallet service's envelope, and the gesture-lock gate of a wallet screen. Every wallet request carries
// "profileID" (when logged in), "version", "systemNo" and "key", the MD5 of its sorted pairs with the sign word
// (a setting that never leaves the app). Each wallet screen keeps one unit: it guards the screen with the lock once
// per launch, return from the background and login, checks for a pay password and decides where backing out of
// the lock lands. Main thread.
class TLFWQDPublicUnit : public NSObject, public GestureSecretBackDelegate, public UIAlertViewDelegate {
    TULO_OBJECT(TLFWQDPublicUnit, NSObject)
public:
    using PayPasswordResult = std::function<void(bool proven, const Json& reply)>;

    // Adds the global pairs and the signature to the parameters and returns them.
    static Json addTheGlobalParametersWithMutableDictionary(Json& dictionary);
    static std::string getWQDSign(const Json& dictionary);
    // The mobile API base every wallet request starts from.
    static std::string mobileBase();
    // The key of the card, identity and phone fields of the binding requests.
    static std::string fieldKey();
    // The text of one parameter, encrypted with the key; "" when the encryption fails.
    static std::string encryptField(const std::string& value, const std::string& key);
    // Sends the pay password (encrypted with the login key) for checking; proven when "alipayPwdIsCorrect" is "Y"
    // and "pwdIsFiveError" "N". The reply is null after a failure.
    static Ref<NSObject> checkPayPassword(
        const Ref<UIView>& view, const std::string& password, PayPasswordResult result);

    // The screen's navigation stack holds a wallet home (exact class).
    bool isFromWQDHomeOnVC(const Ref<UIViewController>& screen) const;
    void showShouShiViewOnVC(const Ref<SBViewController>& screen, std::function<void()> successBlock);
    void showShouShiViewOnVC(const Ref<SBViewController>& screen);
    // True with a pay password; otherwise offers to set one and answers false.
    bool checkIsHasPayPassWordWithVC(const Ref<UIViewController>& screen);

    void succeedInputSecret() override;
    void succeedSetSecret() override;
    void backNoJump() override;
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;

    WeakRef<SBViewController> vcUsed;
    std::function<void()> blockSSMMSuccess;
    Ref<TLWQDGesturePasswordController> shouShiMiMa;

private:
    void dismissLock();
    void runSuccess();

    std::function<void(long)> _alertAction;
};
