#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/ui/UIAlertView.h"

#include <string>

class TLCSwitch;
class TLFMTSheZhiRequest;

// What the two settings screens share: a notification switch kept in line with the push host's record for this
// device and with the device's notification permission. The status is asked once on loading, the user's changes
// are sent, a missing permission is explained by a prompt, and a return to the foreground checks again. The
// settings screen differs in its prompt answers and needs a push token to send a change (isSettingsScreen).
class TLPushSwitchVC : public SBViewController, public UIAlertViewDelegate {
    TULO_OBJECT(TLPushSwitchVC, SBViewController)
public:
    static constexpr const char* permissionMessage = "您需要在 “设置-通知-途洛在线” 中手动开启";
    static constexpr const char* foregroundNotification = "applicationWillEnterForeground";

    ~TLPushSwitchVC() override;

    void viewDidLoad() override;

    // The device's facts: notification types allowed, and pushes enabled (registered and types allowed).
    static bool notificationsAllowed();
    static bool pushesEnabled();
    // The push token, empty when there is none.
    static std::string pushToken();

    // The switch's value changes.
    void switchChanged(UIControl& sender);
    void alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex) override;
    void applicationWillEnterForeground();

    // The last server answer, the user's last wish and the switch.
    long long intIsOn { 0 };
    bool isOpen { false };
    Ref<TLCSwitch> swtSheZhi;
    Ref<TLFMTSheZhiRequest> reqShezhi;

protected:
    // The settings screen's own rules for the prompt and the update.
    virtual bool isSettingsScreen() const { return false; }
    // The switch, made once: 49 × 33 points, off, reacting to value changes.
    Ref<TLCSwitch> makeSwitch(const CGRect& frame);
    void setSwitch(bool on);

private:
    void queryStatus();
    void sendUpdate();
    void showPermissionPrompt();
    void sendPush(long long push, bool showsFailureToast, std::function<void(TLFMTSheZhiRequest&)> success,
        std::function<void()> failure);
};
