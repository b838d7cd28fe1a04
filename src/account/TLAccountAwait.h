#pragma once

#include "src/network/RequestFailure.h"

#include "platform/core/Json.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSObject.h"

#include <cstdint>
#include <string>

class CountDownBtn;
class SBRequest;
class UIView;

// What the account screens share when they wait in place for a request: the mobile API base, the rule that
// moves a request to HTTPS, the wait itself and the reading of replies. Main thread.
class TLAccountAwait {
public:
    // The longest an awaited request may keep the screen waiting, in seconds of real time.
    static constexpr double waitSeconds = 45;

    // The mobile API host followed by "/mobile".
    static std::string mobileBase();
    // The URL with its scheme "http" turned into "https"; nothing else in it changes.
    static std::string withHTTPSScheme(const std::string& url);
    // The store's own mobile host under the HTTPS switch: the scheme moves to https. `isHTTPS` tells whether it did.
    static std::string secureURL(const std::string& url, bool& isHTTPS);

    // Puts a new request in `slot` (cancelling the one there), sends the parameters to the URL and waits until
    // it succeeds, fails, is cancelled, meets an expired session or runs out of time. The reply object, or null
    // when there was none. A caller that tells the failure itself (an alert) asks for no failure toast.
    enum class FailureToast { Shown, Left };
    static Json send(Ref<SBRequest>& slot, const Ref<UIView>& indicatorView, const std::string& url, const Json& params,
        bool isHTTPS, FailureToast toast = FailureToast::Shown);

    // A JSON object whose "isSuccess" is "Y".
    static bool isSuccess(const Json& reply);
    // What a wait that did not succeed ended with: the store's words or a reply it cannot use for a reply that
    // came, else the request's own failure (the network, also for a wait that ran out of time).
    static RequestFailure failureOf(const Ref<SBRequest>& slot, const Json& reply);
    // The first broken rule of a new password, as its message; empty when it passes. The recovery screen
    // judges the length with the characters (one message) and compares with the account of its own check.
    enum class PasswordRules { Recovery, TwoStep };
    static std::string newPasswordFault(
        const std::string& password, const std::string& accountName, PasswordRules rules);
    // The first fault of a phone and its SMS code before they are bound, as its message; empty when both pass.
    static std::string phoneAndCodeFault(const std::string& phone, const std::string& code,
        const std::string& emptyCodeMessage, const std::string& codeLengthMessage);
    // Sends the screen's handleNotify on the notification of its return to the foreground and handleNotify2 on
    // "applicationDidEnterBackground", while the screen lives; the screen removes itself when it goes.
    template <class Screen> static void observeStays(const Ref<Screen>& screen, const char* returnNotification)
    {
        WeakRef<Screen> weakScreen = screen;
        auto& center = NSNotificationCenter::defaultCenter();
        center.addObserver(screen, returnNotification, nullptr, [weakScreen](const NSNotification&) {
            if (auto strongScreen = weakScreen.lock())
                strongScreen->handleNotify();
        });
        center.addObserver(screen, "applicationDidEnterBackground", nullptr, [weakScreen](const NSNotification&) {
            if (auto strongScreen = weakScreen.lock())
                strongScreen->handleNotify2();
        });
    }
    // What a verified phone changes in the shared user: the reply's "isActivated", the number (kept when empty)
    // and the pay-password status "0".
    static void recordVerifiedPhone(const Json& reply, const std::string& mobile);
    // A call to an analytics table by name, with one argument or two.
    static void track(const char* table, const char* selector, const Json& first);
    static void track(const char* table, const char* selector, const Json& first, const Json& second);
};

// Ignores a second tap while a wait runs: the wait turns the run loop, so taps still arrive.
class TLAccountBusyScope {
public:
    explicit TLAccountBusyScope(bool& flag)
        : _flag(flag)
        , _isOwner(!flag)
    {
        _flag = true;
    }
    ~TLAccountBusyScope()
    {
        if (_isOwner && !_isDone)
            _flag = false;
    }
    TLAccountBusyScope(const TLAccountBusyScope&) = delete;
    TLAccountBusyScope& operator=(const TLAccountBusyScope&) = delete;
    // False when another wait already runs.
    bool isOwner() const { return _isOwner; }
    // The form's work is done (a secret changed, an account made or verified): the screen stays busy, so that a
    // tap before its success alert or page has led away sends nothing again.
    void done() { _isDone = true; }

private:
    bool& _flag;
    bool _isOwner;
    bool _isDone { false };
};

// Keeps an SMS resend countdown true across a stay in the background. Only a stay that began while the button
// counted corrects it, on the first return afterwards; time away never counts as negative.
class TLAccountCountdownKeeper {
public:
    // Longer away than this ends the countdown, in seconds.
    static constexpr std::int64_t longestStaySeconds = 120;

    void enteredBackground(const CountDownBtn* button);
    // True when the countdown was ended.
    bool becameActive(CountDownBtn* button);

    double originDate { 0 };
    std::int64_t pastTime { 0 };
    std::int64_t backGroundTime { 0 };

private:
    bool _hasStay { false };
};
