#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/kits/EaseMob.h"
#include "platform/ui/UIAlertView.h"

#include <string>

class CTCallCenter;
class NSTimer;
class UIButton;
class UIControl;
class UIImageView;
class UILabel;

// The full screen of an incoming voice call with a service: the other party, the call's state and its time, and
// answer, hang-up, mute and speaker buttons. When the call ends or fails it writes a short record into the
// conversation; a phone call arriving on the device closes it. Closing posts "callControllerClose". Main thread.
class CallSessionViewController final : public SBViewController,
                                        public EMCallManagerDelegate,
                                        public UIAlertViewDelegate {
    TULO_OBJECT(CallSessionViewController, SBViewController)
public:
    static constexpr long errorAlertTag = 1000;
    static constexpr long incomingCallType = 2;

    ~CallSessionViewController() override;

    void initCallInWithSession(const Ref<EMCallSession>& session);
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void callSessionStatusChanged(const Ref<EMCallSession>& session, EMCallStatusChangedReason reason,
        const std::optional<EMError>& error) override;
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;

    void silenceAction(UIControl& sender);
    void speakerOutAction(UIControl& sender);
    void hangupAction(UIControl& sender);
    void answerAction(UIControl& sender);
    void timerAction();
    // "00:59", "1:1", "1:0:1": the talk time without leading zeros.
    static std::string callTimeText(long long seconds);

    Ref<EMCallSession> callSession;
    std::string chatter;
    long long callLength { 0 }; // Seconds.
    long callType { incomingCallType };
    Ref<NSTimer> timer;
    Ref<UILabel> statusLabel;
    Ref<UILabel> timeLabel;
    Ref<UIImageView> headerImageView;
    Ref<UILabel> nameLabel;
    Ref<UIButton> silenceButton;
    Ref<UILabel> silenceLabel;
    Ref<UIButton> speakerOutButton;
    Ref<UILabel> outLabel;
    Ref<UIButton> hangupButton;
    Ref<UIButton> answerButton;
    Ref<CTCallCenter> callCenter;

private:
    void writeCallRecord(const std::string& text);
    void close();
    void stopTimer();
};
