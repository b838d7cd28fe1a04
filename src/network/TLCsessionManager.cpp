/*
 * Turns an asynchronous session check into a blocking answer. isNotExpired sends the request,
 * starts a repeating timer and runs the main run loop until `complete` is set. The request's
 * callbacks set it through finishCheck, and the timer sets it through updateStatus once the
 * time-out has passed. Each check has a number, which ties a callback to the check that created
 * it.
 */
#include "src/network/TLCsessionManager.h"

#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Check.h"
#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCsessionManager, TULO_SHARED(&TLCsessionManager::sharedManager))

namespace {

// Real seconds after which a wait ends even if the platform clock never reaches the time-out (a stopped
// manual clock); the answer is then the one of a time-out.
constexpr double realWaitLimitSeconds = TLCsessionManager::timeoutSeconds + 10;

Ref<TLCsessionManager>& sharedSlot()
{
    static Ref<TLCsessionManager> manager;
    return manager;
}

}

Ref<TLCsessionManager> TLCsessionManager::sharedManager()
{
    auto& manager = sharedSlot();
    if (!manager)
        manager = std::make_shared<TLCsessionManager>();
    return manager;
}

void TLCsessionManager::resetForTesting()
{
    // Moving the reference out empties the slot, so the next sharedManager call makes a new
    // manager.
    auto manager = std::move(sharedSlot());
    if (manager && manager->reqSessionExpired)
        manager->reqSessionExpired->cancelRequest();
}

TLCsessionManager::~TLCsessionManager()
{
    // The timer repeats, so it is stopped here and not left to tick for a manager that is gone.
    if (_statusTimer)
        _statusTimer->invalidate();
}

bool TLCsessionManager::isNotExpired()
{
    TULO_CHECK(NSRunLoop::isMainThread());
    if (auto previous = std::move(reqSessionExpired))
        previous->cancelRequest();

    // The number and flags are set after the old request is cancelled, so a callback run during
    // the cancelling cannot leave the new check complete.
    auto check = ++_currentCheck;
    complete = false;
    // Starting from true makes a time-out answer "not expired", as no callback has then said
    // otherwise.
    _answer = true;

    auto request = std::make_shared<SBRequest>();
    request->setReqUrl(TLComUtilReqURL::getDefaultUrl() + "/mobile" + checkPath);
    reqSessionExpired = request;
    WeakRef<TLCsessionManager> weakSelf = self<TLCsessionManager>();
    request->setBlockHuiHuaGuoQi([weakSelf, check] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->finishCheck(check, false);
    });
    request->reqSuccess(
        [weakSelf, check](TLBaseDataRequest& finished, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            const auto& reply = finished.idHandleredResult;
            // Only the text "Y" means expired. The key is looked up first because reading a
            // missing key of a const JSON object is undefined.
            bool isExpired
                = reply.is_object() && reply.contains("isSessionExpired") && reply["isSessionExpired"] == "Y";
            // Without "Y" no answer is passed, so a false already recorded by the expiry block for
            // this check stands.
            strongSelf->finishCheck(check, isExpired ? std::optional<bool>(false) : std::nullopt);
        },
        [weakSelf, check](TLBaseDataRequest&, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->finishCheck(check, false);
        },
        [weakSelf, check](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->finishCheck(check, std::nullopt);
        });
    lastActivityTime = Clock::now();
    setStatusTimer(NSTimer::scheduledTimerWithTimeInterval(statusTickSeconds, true, [weakSelf](NSTimer&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->updateStatus();
    }));

    // Events handled during the wait may drop the shared reference, so this one keeps the manager
    // alive until the return.
    auto protectedSelf = self<TLCsessionManager>();
    // False means that the real limit of 20 + 10 = 30 seconds ran out, so the wait is closed here
    // without relying on a tick.
    if (!NSRunLoop::mainRunLoop().runUntil([&] { return protectedSelf->complete; }, realWaitLimitSeconds)) {
        complete = true;
        setStatusTimer(nullptr);
    }
    // A newer check that replaced this one during the wait decided the answer for both.
    return _answer;
}

void TLCsessionManager::finishCheck(std::uint64_t check, std::optional<bool> answer)
{
    // A superseded check's late callback changes nothing.
    if (check != _currentCheck)
        return;
    if (answer)
        _answer = *answer;
    complete = true;
}

void TLCsessionManager::setStatusTimer(const Ref<NSTimer>& timer)
{
    if (_statusTimer && _statusTimer != timer)
        _statusTimer->invalidate();
    _statusTimer = timer;
}

void TLCsessionManager::updateStatus()
{
    // finishCheck leaves the timer running, so after a reply it is the next tick that stops it.
    if (shouldTimeOut() || complete) {
        complete = true;
        setStatusTimer(nullptr);
    }
}

bool TLCsessionManager::shouldTimeOut() const
{
    // Exactly 20 seconds is not yet a time-out, and before the first check there is no start time
    // and the result is false.
    return lastActivityTime && Clock::now() - *lastActivityTime > timeoutSeconds;
}
