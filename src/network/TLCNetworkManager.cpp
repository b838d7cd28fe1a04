/*
 * Turns reachability readings into state that changes together: the status, the connected flag and
 * the network-type text in the shared app info. The constructor takes the first reading; after
 * startReachNotifier, platform notifications pass through tln_ReachNotication, which stores the
 * new status and then posts changedNotification to observers. One mutex guards creating and
 * dropping the shared instance, but it does not cover the status fields.
 */
#include "src/network/TLCNetworkManager.h"

#include "src/foundation/TLBaseAppInfo.h"

#include "platform/core/Check.h"
#include "platform/core/Registration.h"

#include <mutex>

namespace {

struct SharedWatch {
    std::mutex mutex;
    Ref<TLCNetworkManager> manager; // Guarded by mutex.
};

SharedWatch& sharedWatch()
{
    static SharedWatch watch;
    return watch;
}

Value statusValue(TLNetworkStatus status) { return Value(static_cast<long long>(status)); }

}

TULO_REGISTER_CLASS(TLCNetworkManager, TULO_SHARED(&TLCNetworkManager::shareManager),
    TULO_METHOD("currentNetworkStatus",
        [](TLCNetworkManager& self, const Values&) { return statusValue(self.currentNetworkStatus()); }),
    TULO_METHOD(
        "networkStatus", [](TLCNetworkManager& self, const Values&) { return statusValue(self.networkStatus); }),
    TULO_METHOD("isConneted", [](TLCNetworkManager& self, const Values&) { return Value(self.isConneted()); }),
    TULO_METHOD("isNetConnected", [](TLCNetworkManager& self, const Values&) { return Value(self.isNetConnected); }))

Ref<TLCNetworkManager> TLCNetworkManager::shareManager()
{
    auto& watch = sharedWatch();
    std::lock_guard lock(watch.mutex);
    if (!watch.manager)
        watch.manager = std::make_shared<TLCNetworkManager>();
    return watch.manager;
}

void TLCNetworkManager::resetForTesting()
{
    // Declared outside the locked block so that, if this is the last reference, the destructor
    // runs after the mutex is released.
    Ref<TLCNetworkManager> dropped;
    {
        auto& watch = sharedWatch();
        std::lock_guard lock(watch.mutex);
        dropped = std::move(watch.manager);
    }
}

std::string TLCNetworkManager::networkTypeText(TLNetworkStatus status)
{
    switch (status) {
    case TLNetworkStatus::NotReachable:
        return "NotReachable";
    case TLNetworkStatus::ReachableViaWiFi:
        return "WIFI";
    case TLNetworkStatus::ReachableViaWWAN:
        return "WWAN";
    case TLNetworkStatus::Reachable2G:
        return "2G";
    case TLNetworkStatus::Reachable3G:
        return "3G";
    case TLNetworkStatus::Reachable4G:
        return "4G";
    }
    // Reached only by a value outside the enumerators. With no default case, a compiler can warn
    // when a new enumerator is left out.
    return {};
}

TLCNetworkManager::TLCNetworkManager()
    : reachHost(Reachability::reachabilityForInternetConnection())
{
    // The other methods and the destructor use reachHost without testing it, so a null one must
    // stop here.
    TULO_CHECK(reachHost);
    networkStatus = reachHost->currentReachabilityStatus();
    TLBaseAppInfo::shared()->setStrNetType(networkTypeText(networkStatus));
    isNetConnected = reachHost->currentReachabilityStatus() != TLNetworkStatus::NotReachable;
}

TLCNetworkManager::~TLCNetworkManager()
{
    reachHost->stopNotifier();
    NSNotificationCenter::defaultCenter().removeObserver(this, Reachability::changedNotification, nullptr);
}

void TLCNetworkManager::startReachNotifier()
{
    // The flag covers the registration only: a second call adds no second block, which would post
    // each change twice, but it still reaches startNotifier.
    if (!_isObserving) {
        _isObserving = true;
        // The block holds a weak reference because a strong one, kept by the notification centre,
        // would stop the destructor that unregisters it from ever running.
        WeakRef<TLCNetworkManager> weakSelf = self<TLCNetworkManager>();
        NSNotificationCenter::defaultCenter().addObserver(
            self(), Reachability::changedNotification, nullptr, [weakSelf](const NSNotification& notification) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->tln_ReachNotication(notification);
            });
    }
    reachHost->startNotifier();
}

void TLCNetworkManager::tln_ReachNotication(const NSNotification& notification)
{
    auto reachability = dynamicCast<Reachability>(notification.object);
    if (!reachability)
        return;
    // The state is updated before posting, so an observer that reads currentNetworkStatus or
    // isConneted inside its block gets the new values.
    setStatus(reachability->currentReachabilityStatus());
    NSNotificationCenter::defaultCenter().postNotificationName(
        changedNotification, nullptr, Json(static_cast<long long>(networkStatus)));
}

void TLCNetworkManager::setStatus(TLNetworkStatus status)
{
    // These three writes belong together: ReachableViaWiFi gives true and "WIFI", NotReachable
    // gives false and "NotReachable".
    networkStatus = status;
    isNetConnected = status != TLNetworkStatus::NotReachable;
    TLBaseAppInfo::shared()->setStrNetType(networkTypeText(status));
}

void TLCNetworkManager::addMonitorNetworkChangeObserver(
    const Ref<NSObject>& observer, NSNotificationCenter::Block action)
{
    NSNotificationCenter::defaultCenter().addObserver(observer, changedNotification, nullptr, std::move(action));
}

void TLCNetworkManager::removeMonitorNetworkChangeObserver(const NSObject* observer)
{
    NSNotificationCenter::defaultCenter().removeObserver(observer, changedNotification, nullptr);
}
