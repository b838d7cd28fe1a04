/*
 * Answers reachability from the device profile and passes the profile's changes on to a callback.
 * Scheduling registers one observer, and its token doubles as the scheduled mark. Each change
 * queues a main-queue call that checks token and callback again when it runs, so a change already
 * queued is dropped if the object is unscheduled by then.
 */
#include "platform/net/SCNetworkReachability.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"

#include <arpa/inet.h>

TULO_REGISTER_CLASS(SCNetworkReachability)

Ref<SCNetworkReachability> SCNetworkReachability::createWithName(const std::string& hostName)
{
    if (hostName.empty())
        return nullptr;
    return std::make_shared<SCNetworkReachability>(hostName);
}

Ref<SCNetworkReachability> SCNetworkReachability::createWithAddress(const std::string& ipv4Address)
{
    in_addr address {};
    if (inet_pton(AF_INET, ipv4Address.c_str(), &address) != 1)
        return nullptr;
    return std::make_shared<SCNetworkReachability>(ipv4Address);
}

SCNetworkReachability::SCNetworkReachability(std::string target)
    : _target(std::move(target))
{
}

SCNetworkReachability::~SCNetworkReachability() { unscheduleFromRunLoop(); }

std::optional<ReachabilityFlags> SCNetworkReachability::getFlags() const
{
    const auto& flags = DeviceProfile::shared().reachabilityFlags;
    if (!flags.isReadable)
        return std::nullopt;
    return flags;
}

bool SCNetworkReachability::setCallback(Callback callback)
{
    _callback = callback ? std::make_shared<Callback>(std::move(callback)) : nullptr;
    return true;
}

bool SCNetworkReachability::scheduleWithRunLoop()
{
    // A second call keeps the one observer, so a change is not reported twice.
    if (_observerToken)
        return true;
    // Held weakly, or the profile's observer would keep the object alive and its destructor would
    // never unschedule it.
    WeakRef<SCNetworkReachability> weakSelf = self<SCNetworkReachability>();
    _observerToken = DeviceProfile::shared().addReachabilityObserver([weakSelf] {
        // The change is told to the callback at the next turn of the main run loop, with the flags of then.
        DispatchQueue::main()->async([weakSelf] {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || !strongSelf->_observerToken || !strongSelf->_callback)
                return;
            // This copy keeps the function alive if the callback replaces or clears itself through
            // setCallback while running.
            auto callback = strongSelf->_callback;
            (*callback)(*strongSelf, DeviceProfile::shared().reachabilityFlags);
        });
    });
    return true;
}

bool SCNetworkReachability::unscheduleFromRunLoop()
{
    if (!_observerToken)
        return false;
    DeviceProfile::shared().removeReachabilityObserver(std::exchange(_observerToken, 0));
    return true;
}
