#pragma once

#include "platform/core/NSObject.h"

#include <cstdint>
#include <optional>

class NSTimer;
class SBRequest;

// Answers, waiting in place, whether the logged-in user's server session is still valid: it sends the session
// check of the mobile API and keeps the main run loop turning until the reply has been handled or 20 seconds
// have passed. Main thread.
class TLCsessionManager : public NSObject {
    TULO_OBJECT(TLCsessionManager, NSObject)
public:
    static constexpr double timeoutSeconds = 20;
    static constexpr double statusTickSeconds = 0.25;
    static constexpr const char* checkPath = "/profile/checkSessionExpired.jsp";

    static Ref<TLCsessionManager> sharedManager();
    // Forgets the shared manager, cancelling its check.
    static void resetForTesting();

    ~TLCsessionManager() override;

    // YES for an accepted reply and when nothing came within 20 seconds; NO for a refused reply, a failed
    // transfer or an expired session (after the logout). A call made while another waits (from an event
    // handled meanwhile) replaces its check, and both answer with the outcome of the new one.
    bool isNotExpired();

    // Invalidates the timer held when another one is set.
    void setStatusTimer(const Ref<NSTimer>& timer);
    Ref<NSTimer> statusTimer() const { return _statusTimer; }
    // The timer's tick: ends the wait once it is complete or has timed out.
    void updateStatus();
    // True when more than 20 seconds have passed since the current check was sent.
    bool shouldTimeOut() const;

    Ref<SBRequest> reqSessionExpired;
    std::optional<double> lastActivityTime; // Seconds since 1970.
    bool complete { false };

private:
    // Ends the current check with that answer (nothing: the answer stays).
    void finishCheck(std::uint64_t check, std::optional<bool> answer);

    Ref<NSTimer> _statusTimer;
    bool _answer { true };
    std::uint64_t _currentCheck { 0 };
};
