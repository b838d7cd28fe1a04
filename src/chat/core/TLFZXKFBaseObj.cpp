/*
 * Runs the re-login that a chat screen's alert offers: it takes the button press, starts the chat
 * login or the store login, and waits for the login-finished notification. The token
 * _loginObserver marks that wait; it is set on confirmation and cleared by the outcome, a
 * cancelled store login or destruction. The screen is reached through a weak delegate, so it may
 * vanish mid-login and the flow still ends.
 */
#include "src/chat/core/TLFZXKFBaseObj.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/core/TLFZXKFManager.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

// Makes both login-sheet callbacks callable by name, so renaming either method means changing its
// string too.
TULO_REGISTER_CLASS(TLFZXKFBaseObj,
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss",
        [](TLFZXKFBaseObj& self, const Values&) {
            self.tldOp_loginSuccessAndWillDismiss();
            return Value();
        }),
    TULO_METHOD("tldOp_noLoginAndCancel", [](TLFZXKFBaseObj& self, const Values&) {
        self.tldOp_noLoginAndCancel();
        return Value();
    }))

TLFZXKFBaseObj::~TLFZXKFBaseObj() { unregisterKeFuLoginNotifications(); }

void TLFZXKFBaseObj::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex)
{
    if (alert.tag != reLoginAlertTag)
        return;
    // Keeps this object alive until the method ends, even if the navigation below drops the screen
    // that owns it.
    auto protectedSelf = self<TLFZXKFBaseObj>();
    if (buttonIndex == 0) {
        TLFZXKFManager::toHomeVCWithType(0);
        return;
    }
    if (buttonIndex != 1)
        return;
    // Observing starts before either login path, so a result posted at once is not missed.
    registerKeFuLoginNotifications();
    auto user = TLFUserInfo::shared();
    if (user && user->baseInfo && user->baseInfo->isLogined) {
        if (auto screen = delegate.lock())
            screen->showNetView(true);
        TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil()->registerEmAccountwithName(
            TLFZXKFEMRegistUtil::currentUserName(), TLFZXKFEMRegistUtil::chatPassword());
        return;
    }
    // A cross-cast, since the delegate interface does not derive from NSObject; it gives null when
    // the screen is gone.
    auto screen = std::dynamic_pointer_cast<NSObject>(delegate.lock());
    TLFZXKFManager::toLoginVCWithCurrentVC(screen, protectedSelf, [] {});
}

void TLFZXKFBaseObj::tldOp_loginSuccessAndWillDismiss()
{
    // The store login makes the chat plug-in log the chat account in; its outcome ends the wait.
    if (!TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil()->isLogin()) {
        if (auto screen = delegate.lock())
            screen->showNetView(true);
    }
}

void TLFZXKFBaseObj::tldOp_noLoginAndCancel() { unregisterKeFuLoginNotifications(); }

void TLFZXKFBaseObj::registerKeFuLoginNotifications()
{
    // Dropping an earlier token first leaves one observer after repeated confirmations; two would
    // report the outcome twice.
    unregisterKeFuLoginNotifications();
    _loginObserver = std::make_shared<NSObject>();
    WeakRef<TLFZXKFBaseObj> weakSelf = self<TLFZXKFBaseObj>();
    NSNotificationCenter::defaultCenter().addObserver(_loginObserver, TLFZXKFEMRegistUtil::loginFinishNotification,
        nullptr, [weakSelf](const NSNotification& notification) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->tln_LoginKeFuFinish(notification);
        });
}

void TLFZXKFBaseObj::unregisterKeFuLoginNotifications()
{
    if (_loginObserver)
        NSNotificationCenter::defaultCenter().removeObserver(_loginObserver.get());
    _loginObserver = nullptr;
}

void TLFZXKFBaseObj::tln_LoginKeFuFinish(const NSNotification& notification)
{
    auto protectedSelf = self<TLFZXKFBaseObj>();
    // The first outcome ends the wait, so a later login notification shows no toast here.
    unregisterKeFuLoginNotifications();
    auto screen = delegate.lock();
    if (screen)
        screen->showNetView(false);
    // value() throws on JSON that is not an object, hence the test before it. {"isSuccess": true}
    // succeeds; null or {} counts as failure.
    bool isSuccess = notification.userInfo.is_object() && notification.userInfo.value("isSuccess", false);
    if (isSuccess) {
        if (screen)
            screen->showTostView("登录成功");
        return;
    }
    if (screen)
        screen->showTostView("登录失败");
    TLFZXKFManager::toHomeVCWithType(0);
}
