/*
 * Turns the platform's reachability flags for one target into the app's network status. Each
 * factory goes through wrap, so a Reachability exists only around a target the service accepted. A
 * status query reads the flags afresh and sends them through one of two readings, chosen by
 * alwaysReturnLocalWiFiStatus. The notifier keeps no status of its own: it posts the object, and
 * an observer asks it for the current status.
 */
#include "src/network/Reachability.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Log.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/net/SCNetworkReachability.h"

#include <cstdlib>

TULO_REGISTER_CLASS(Reachability)

namespace {

// The flags in the platform's own debug notation: one letter per flag, "-" when clear.
std::string describe(const ReachabilityFlags& flags)
{
    // Nine letters in two groups: a reachable target with no other flag set gives "-R -------", a
    // transient cellular one "WR t------".
    std::string text;
    text += flags.isWWAN ? 'W' : '-';
    text += flags.reachable ? 'R' : '-';
    text += ' ';
    text += flags.transientConnection ? 't' : '-';
    text += flags.connectionRequired ? 'c' : '-';
    text += flags.connectionOnTraffic ? 'C' : '-';
    text += flags.interventionRequired ? 'i' : '-';
    text += flags.connectionOnDemand ? 'D' : '-';
    text += flags.isLocalAddress ? 'l' : '-';
    text += flags.isDirect ? 'd' : '-';
    return text;
}

// The system's major version, read as the platform reads a leading floating-point number.
bool systemIsAtLeast7() { return DeviceProfile::shared().systemVersionNumber() >= 7.0; }

Ref<Reachability> wrap(Ref<SCNetworkReachability> target)
{
    // A refused target must end here, because the methods that use _reachabilityRef, the
    // destructor's stopNotifier included, dereference it without a check.
    return target ? std::make_shared<Reachability>(std::move(target)) : nullptr;
}

}

Ref<Reachability> Reachability::reachabilityWithHostName(const std::string& hostName)
{
    return wrap(SCNetworkReachability::createWithName(hostName));
}

Ref<Reachability> Reachability::reachabilityWithAddress(const std::string& ipv4Address)
{
    return wrap(SCNetworkReachability::createWithAddress(ipv4Address));
}

Ref<Reachability> Reachability::reachabilityForInternetConnection() { return reachabilityWithAddress("0.0.0.0"); }

Ref<Reachability> Reachability::reachabilityForLocalWiFi()
{
    auto reachability = reachabilityWithAddress("169.254.0.0");
    // The flag sends currentReachabilityStatus to localWiFiStatusForFlags, which can answer Wi-Fi
    // or nothing but no cellular status.
    if (reachability)
        reachability->alwaysReturnLocalWiFiStatus = true;
    return reachability;
}

Reachability::Reachability(Ref<SCNetworkReachability> reachabilityRef)
    : _reachabilityRef(std::move(reachabilityRef))
{
}

Reachability::~Reachability() { stopNotifier(); }

bool Reachability::startNotifier()
{
    // Held weakly, because this object owns the target that keeps the callback: a strong reference
    // would close a cycle, and the destructor that stops the notifier would not run.
    WeakRef<Reachability> weakSelf = self<Reachability>();
    _reachabilityRef->setCallback([weakSelf](SCNetworkReachability&, const ReachabilityFlags&) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        // The flags handed to the callback are left aside; observers get the object and read the
        // status at that moment.
        NSNotificationCenter::defaultCenter().postNotificationName(changedNotification, strongSelf);
    });
    return _reachabilityRef->scheduleWithRunLoop();
}

void Reachability::stopNotifier()
{
    // The check lets the destructor call this for an object that was never started or was already
    // stopped.
    if (_reachabilityRef->isScheduled())
        _reachabilityRef->unscheduleFromRunLoop();
}

TLNetworkStatus Reachability::localWiFiStatusForFlags(const ReachabilityFlags& flags) const
{
    Log::debug("Reachability flag status: " + describe(flags) + " localWiFiStatusForFlags");
    return flags.reachable && flags.isDirect ? TLNetworkStatus::ReachableViaWiFi : TLNetworkStatus::NotReachable;
}

TLNetworkStatus Reachability::networkStatusForFlags(const ReachabilityFlags& flags) const
{
    Log::debug("Reachability flag status: " + describe(flags) + " networkStatusForFlags");
    if (!flags.reachable)
        return TLNetworkStatus::NotReachable;
    // First reading, for a target that is not cellular. A required connection counts as none,
    // unless the next test finds that it comes up by itself: required and on demand gives Wi-Fi,
    // but with intervention required as well it stays NotReachable.
    auto status = flags.connectionRequired ? TLNetworkStatus::NotReachable : TLNetworkStatus::ReachableViaWiFi;
    if ((flags.connectionOnDemand || flags.connectionOnTraffic) && !flags.interventionRequired)
        status = TLNetworkStatus::ReachableViaWiFi;
    // For a cellular target the status worked out above is dropped, so a required connection does
    // not make it NotReachable.
    if (!flags.isWWAN)
        return status;

    if (systemIsAtLeast7()) {
        switch (DeviceProfile::shared().radioAccessTechnology) {
        case RadioAccessTechnology::None:
            // No known radio technology: the flags below decide instead.
            break;
        case RadioAccessTechnology::LTE:
            return TLNetworkStatus::Reachable4G;
        case RadioAccessTechnology::Edge:
        case RadioAccessTechnology::GPRS:
            return TLNetworkStatus::Reachable2G;
        default:
            return TLNetworkStatus::Reachable3G;
        }
    }
    // Without a radio technology, a transient connection is told apart only by connectionRequired:
    // 2G when it is set, 3G when it is clear.
    if (!flags.transientConnection)
        return TLNetworkStatus::ReachableViaWWAN;
    return flags.connectionRequired ? TLNetworkStatus::Reachable2G : TLNetworkStatus::Reachable3G;
}

bool Reachability::connectionRequired() const
{
    auto flags = _reachabilityRef->getFlags();
    return flags && flags->connectionRequired;
}

TLNetworkStatus Reachability::currentReachabilityStatus() const
{
    auto flags = _reachabilityRef->getFlags();
    if (!flags)
        return TLNetworkStatus::NotReachable;
    return alwaysReturnLocalWiFiStatus ? localWiFiStatusForFlags(*flags) : networkStatusForFlags(*flags);
}
