/*
 * Turns the login-finished notification into a callback and switches the waiting indicator on and
 * off. The observer object is both the handle of the registration and the sign that a wait is
 * pending.
 */
#include "src/chat/core/TLFZXKFChatLoginWait.h"

#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/ui/UIApplication.h"

#include <nlohmann/json.hpp>

void TLFZXKFChatLoginWait::start(std::function<void(bool isSuccess)> finished)
{
    // Must come before the new observer is stored: removal goes by the pointer in _observer, and
    // overwriting it first would leave the old registration in place.
    stop();
    _observer = std::make_shared<NSObject>();
    NSNotificationCenter::defaultCenter().addObserver(_observer, TLFZXKFEMRegistUtil::loginFinishNotification,
        nullptr, [finished = std::move(finished)](const NSNotification& notification) {
            const auto& info = notification.userInfo;
            // User info that is no object, or that lacks the flag, counts as a failed login.
            finished(info.is_object() && info.value("isSuccess", false));
        });
}

void TLFZXKFChatLoginWait::stop()
{
    if (_observer)
        NSNotificationCenter::defaultCenter().removeObserver(_observer.get());
    _observer = nullptr;
}

void showChatLoginWaiting(const WeakRef<SBViewController>& screen, bool show,
    std::function<void(const Ref<UIView>& hudView)> shown)
{
    DispatchQueue::main()->async([screen, show, shown = std::move(shown)] {
        // Set before the screen check, so hiding clears the mark even when the screen is gone.
        UIApplication::sharedApplication()->networkActivityIndicatorVisible = show;
        auto strongScreen = screen.lock();
        if (!strongScreen)
            return;
        strongScreen->tuloShowHUD(show, true, "客服登录中...");
        if (shown)
            shown(show ? strongScreen->view() : nullptr);
    });
}
