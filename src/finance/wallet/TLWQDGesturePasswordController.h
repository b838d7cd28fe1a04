#pragma once

#include "src/finance/wallet/GesturePasswordView.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include <string>

class GestureSecretBackDelegate;
class NSTimer;

// The wallet's gesture lock, presented modally. Set mode: a new gesture drawn twice is stored and the lock switched
// on. Verify mode: the stored gesture, with 5 tries shared across openings; after the last failed try, or a
// forgotten gesture, the wallet pay password (checked by the service) clears the gesture and turns the screen into
// set mode. Results go to the delegate, which closes the lock. Main thread.
class TLWQDGesturePasswordController : public SBViewController,
                                       public VerificationDelegate,
                                       public ResetDelegate,
                                       public GesturePasswordDelegate,
                                       public TLCusomAlertViewDelegate {
    TULO_OBJECT(TLWQDGesturePasswordController, SBViewController)
public:
    static constexpr long tagSkip = 1503111540;
    static constexpr long tagForgotten = 1503121455;
    static constexpr long tagLockedOut = 1503171202;
    static constexpr long tagNoPayPassword = 1503111541;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    void checkSSMMIsLock();
    void reset();
    void verify();
    bool verification(const std::string& sequence) override;
    bool resetPassword(const std::string& sequence) override;
    void TentacleViewtouchesEnded() override;
    void forgetPassword() override;
    void changePassword() override;
    void LockGestureSecret();
    void tiShiShuRuZhiFuMiMa(long tag);
    void requestCheckPaySecret(const std::string& password, long tag);
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;
    void BackButtonClick(UIControl& sender);
    void tiaoGuo(UIControl& sender);
    void ResetZhiFuPassword(UIControl& sender);
    void forgetToPayThePasswordToJump();

    WeakRef<GestureSecretBackDelegate> delegate;
    WeakRef<SBViewController> VCLast;
    bool isResetSecret { false };
    Ref<GesturePasswordView> gesturePasswordView;
    int wrongNmu { 0 };
    Ref<NSTimer> timer_Dismiss;
    Ref<TLCusomAlertView> alertSwitch;
    // The first drawing of set mode; empty while none is held.
    std::string strFirstSecret;
    std::string strStoredSecret;
    Ref<NSObject> reqCheck;

private:
    void buildMode(bool kind);
    void setState(const std::string& text, const Ref<UIColor>& colour);
    void stopTimer();
    void closeAlert();
    void backToLastVC();
    void backAndDismiss();
    void inputWrongSecret(const Json& reply);
    void showAlertError(const std::string& text);
    Ref<TLCusomAlertView> makeAlert(
        const std::optional<std::string>& title, const std::string& message, bool hasTextField, long tag);
};
