#pragma once

#include "src/account/coupons/TLYaoYaoXingAlert.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

#include <string>

class TLBLabel;
class TLShareHelper;
class TLYaoYaoXingGlobalShakePrizeRequest;
class TLYaoYaoXingHorse;
class TLYaoYaoXingShakePrizeRequest;
class TLYaoYaoXingTakeUpshakePrizeRequest;
class UIImageView;

// The shake game "摇摇星": a shake (or a tap on the horse) draws a prize from the service, which limits the draws
// a day. isOpenShake is the game's state: true while waiting for a shake; false during a draw, a prize dialog, the
// login sheet or a follow-up page.
class TLYaoYaoXingVC1406 : public SBViewController, public TLYaoYaoXingAlertDelegate {
    TULO_OBJECT(TLYaoYaoXingVC1406, SBViewController)
public:
    // Pauses of the game, in seconds.
    static constexpr double drawStepSeconds = 2.0;
    static constexpr double noDrawsLeftPauseSeconds = 2.0;
    static constexpr double afterDrawPauseSeconds = 3.0;
    static constexpr double followUpPauseSeconds = 0.7;
    static constexpr double takeUpToastPauseSeconds = 1.0;

    ~TLYaoYaoXingVC1406() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    bool canBecomeFirstResponder() const override { return true; }
    void motionEnded(long subtype, const UIEvent* event) override;

    void initAllSubviews();
    // A shake or horse tap: starts a draw while shaking is on.
    void startDraw();
    void handleShankeEvent();
    void getShakePrize();
    void handleShakePrizeRequestSuccess(const Json& reply);
    void getGlobalShakePrize();
    void takeUpshakePrize();
    void refreshRemainingTimes();
    // 1 "shake", 2 "prize", 3 "crow"; a missing file plays the system sound 5001 to 5003 instead.
    void playSoundIndex(long index);
    void lookRuleClick(UIControl&);
    void shareBtnClicked(UIControl&);
    void btnClickBack(UIControl&);
    void enterForeground();
    void enterBackground();
    void tldOp_loginSuccessAndWillDismiss();

    void yaoYaoXingAlertButtonClickType(TLYaoYaoXingAlert& alert, long type) override;
    void yaoYaoXingAlerlDidDisappear(TLYaoYaoXingAlert&) override;

    Ref<TLYaoYaoXingGlobalShakePrizeRequest> globalShakePrizeRequest;
    Ref<TLYaoYaoXingShakePrizeRequest> shakePrizeRequest;
    Ref<TLYaoYaoXingTakeUpshakePrizeRequest> takeUpShakePrizeRequest;
    Ref<TLYaoYaoXingAlert> yaoYaoXingAlert;
    bool isOpenShake { false };
    bool _drawsKnown { false }; // The day's draws left came: only then does a shake draw.
    bool isGoSubVC { false };
    Ref<TLShareHelper> share;
    Ref<TLBLabel> remainingTimesLab;
    std::string remainingTimes;
    Ref<UIImageView> caiDengImgV;
    Ref<TLYaoYaoXingHorse> horse;
    Json shakeGetDict;

private:
    // Switches shaking on after the pause and resumes the idle wiggle.
    void reopenShakeAfter(double seconds);
};
