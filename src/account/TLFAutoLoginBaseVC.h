#pragma once

#include "src/ui/base/SBViewController.h"

class NSTimer;

// The base of screens that need a user as they come on screen: while the launch's automatic login is still
// under way they wait for it (a 1-second timer, at most 11 ticks, the progress indicator shown) rather than open
// the login sheet at once. The timer holds the screen weakly and stops when the screen disappears or goes.
// Main thread.
class TLFAutoLoginBaseVC : public SBViewController {
    TULO_OBJECT(TLFAutoLoginBaseVC, SBViewController)
public:
    // Ticks after which the wait gives up: the indicator goes and the screen neither logs in nor asks.
    static constexpr long maximumTicks = 11;
    // The pause before the login sheet opens, in seconds.
    static constexpr double pauseBeforeSheetSeconds = 0.5;

    ~TLFAutoLoginBaseVC() override;
    void viewDidDisappear(bool animated) override;

    // Yes when a user is logged in; otherwise starts waiting for a running automatic login, or opens the login
    // sheet (this screen its delegate) after a short pause, and answers no.
    bool checkIsLogined();
    // Hooks: a waited-for automatic login has arrived; the other is never called.
    virtual void autoLoginSuccessed() { }
    virtual void autoLoginFailed() { }
    void updateTimer(NSTimer& timer);

    Ref<NSTimer> timerOfAutoLogin;
    long intPastAutoLoginTime { 0 };

private:
    void stopTimer();
    void presentLoginSheetAfterPause();
};
