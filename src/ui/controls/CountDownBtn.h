#pragma once

#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBTargetAction.h"

#include "platform/ui/UIControl.h"

#include <cstdint>
#include <functional>

// The button that asks for a verification code: idle it reads "获取验证码"; once started it is disabled and
// counts whole seconds down ("120秒后重新获取", the number in red), then reads "重新获取", is enabled again
// and calls the end block. It sends no request itself: the host adds its send action for touch-up-inside and
// starts the countdown when its code request has gone out. The tick counts ticks, not clock time, in the run
// loop's default mode, so it pauses while the user drags; hosts correct it after a stay in the background
// (getRemainingTime, remainingTime, endOfCountDown). The tick holds the button weakly. Main thread only.
class CountDownBtn : public UIControl {
    TULO_OBJECT(CountDownBtn, UIControl)
public:
    CountDownBtn();
    // Stops the tick.
    ~CountDownBtn() override;

    void initWithFrame(const CGRect& frame) override;

    // Only touch-up-inside is taken, and it goes to the inner button; any other event registers nothing.
    void addTarget(const WeakRef<NSObject>& target, UIControlAction action, UIControlEvents events);
    template <class Target>
    void addTarget(const Ref<Target>& target, void (Target::*method)(UIControl&), UIControlEvents events)
    {
        WeakRef<Target> weakTarget = target;
        addTarget(
            std::static_pointer_cast<NSObject>(target),
            [weakTarget, method](UIControl& sender) {
                if (auto strongTarget = weakTarget.lock())
                    ((*strongTarget).*method)(sender);
            },
            events);
    }

    // The inner button's action: sends `action` when set, then starts the countdown when isAutoCountdown.
    void btnClick(UIControl& sender);

    // Sets the length and the remaining count.
    void setSecondsCount(std::int64_t seconds);
    std::int64_t secondsCount() const { return _secondsCount; }
    // Starts a countdown from the remaining count; a countdown already running starts over.
    void starCountDown(NSObject* sender = nullptr);
    // A count above 0 becomes the remaining count; 0 and below change nothing.
    void remainingTime(std::int64_t seconds);
    std::int64_t getRemainingTime() const { return countDownSecondsCount; }
    // The next tick ends the countdown.
    void endOfCountDown();
    bool isCounting() const;

    Ref<TLBButton> countDown;
    Ref<TLBLabel> countDownLbl;
    // An extra action sent on every tap, to its target (aTarget), which is held weakly.
    TLBControlAction action;
    Ref<NSObject> aTarget() const { return action.target(); }
    // A tap starts the countdown by itself.
    bool isAutoCountdown { true };
    std::function<void()> endCountDownBlock;
    // Seconds still to count.
    std::int64_t countDownSecondsCount { 0 };

private:
    void tick();
    void showCount();
    void stopTick();

    std::int64_t _secondsCount { 0 };
    WeakRef<NSTimer> _tick;
};
