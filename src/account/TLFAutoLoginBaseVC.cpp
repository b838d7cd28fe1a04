/*
 * Holds a screen back until the launch's automatic login settles. checkIsLogined answers at once
 * when the shared flags show a user; otherwise it starts a repeating timer or asks for the login
 * sheet. Each tick reads the same flags in updateTimer and ends the wait by success, by the sheet
 * or by giving up.
 */
#include "src/account/TLFAutoLoginBaseVC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFAutoLoginBaseVC)

TLFAutoLoginBaseVC::~TLFAutoLoginBaseVC()
{
    if (timerOfAutoLogin)
        timerOfAutoLogin->invalidate();
}

void TLFAutoLoginBaseVC::viewDidDisappear(bool animated)
{
    SBViewController::viewDidDisappear(animated);
    stopTimer();
}

bool TLFAutoLoginBaseVC::checkIsLogined()
{
    auto flags = TLFBaseUserInfo::shared();
    if (flags->isLogined)
        return true;
    if (flags->isAutoLogin) {
        // A second call while waiting drops the earlier timer, so the count restarts from 0 and
        // one timer alone advances it.
        stopTimer();
        intPastAutoLoginTime = 0;
        auto weakSelf = this->weakSelf<TLFAutoLoginBaseVC>();
        // Default mode only: the wait pauses while the user drags a list, as the platform's timer would.
        timerOfAutoLogin = NSTimer::timerWithTimeInterval(1.0, true, [weakSelf](NSTimer& timer) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->updateTimer(timer);
            else
                timer.invalidate();
        });
        NSRunLoop::mainRunLoop().addTimer(timerOfAutoLogin, RunLoopMode::Default);
        tuloShowHUD(true);
        return false;
    }
    presentLoginSheetAfterPause();
    return false;
}

void TLFAutoLoginBaseVC::updateTimer(NSTimer&)
{
    // Stopping the timer and running the hook may release other references; this one keeps the
    // screen alive until the method returns.
    auto protectedSelf = self<TLFAutoLoginBaseVC>();
    ++intPastAutoLoginTime;
    // On the last tick the timer and indicator stop, yet the flags are still read below: a login
    // that has just ended is handled, one still running is left alone.
    if (intPastAutoLoginTime >= maximumTicks) {
        stopTimer();
        tuloShowHUD(false);
    }
    auto flags = TLFBaseUserInfo::shared();
    if (flags->isAutoLogin)
        return;
    if (flags->isLogined) {
        TLFUserInfo::shared()->isAppearLoginView = true;
        autoLoginSuccessed();
    } else {
        presentLoginSheetAfterPause();
    }
    tuloShowHUD(false);
    stopTimer();
}

void TLFAutoLoginBaseVC::stopTimer()
{
    if (!timerOfAutoLogin)
        return;
    timerOfAutoLogin->invalidate();
    timerOfAutoLogin = nullptr;
}

void TLFAutoLoginBaseVC::presentLoginSheetAfterPause()
{
    // A delayed block on the platform clock rather than a nested run of the loop; a screen gone by then asks
    // nothing.
    auto weakSelf = this->weakSelf<TLFAutoLoginBaseVC>();
    DispatchQueue::main()->after(pauseBeforeSheetSeconds, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            TLFLoginTool::toLoginVCWithCurrentVC(strongSelf, strongSelf, Json(), nullptr);
    });
}
