#pragma once

#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/NSObject.h"

#include <string>

struct NSNotification;

// What the re-login object asks of its screen. Both have empty defaults.
class TLDZXKFBaseObjDelegate {
public:
    virtual ~TLDZXKFBaseObjDelegate() = default;
    // Shows or hides the chat-login HUD.
    virtual void showNetView(bool) { }
    virtual void showTostView(const std::string&) { }
};

// Carries out the re-login that a chat screen's alert offers: "取消" goes to the home tab; "确定" logs the chat
// account in again, through the store's login sheet when the store user is logged out, and reports the outcome.
// Main thread.
class TLFZXKFBaseObj final : public NSObject, public TLCusomAlertViewDelegate {
    TULO_OBJECT(TLFZXKFBaseObj, NSObject)
public:
    static constexpr long reLoginAlertTag = 15631542;

    ~TLFZXKFBaseObj() override;

    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;
    void tldOp_loginSuccessAndWillDismiss();
    void tldOp_noLoginAndCancel();
    // Observes the chat login's outcome at most once.
    void registerKeFuLoginNotifications();
    void unregisterKeFuLoginNotifications();
    void tln_LoginKeFuFinish(const NSNotification& notification);
    bool isObservingLogin() const { return static_cast<bool>(_loginObserver); }

    WeakRef<TLDZXKFBaseObjDelegate> delegate;

private:
    Ref<NSObject> _loginObserver;
};
