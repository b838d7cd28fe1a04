#pragma once

#include "platform/core/NSObject.h"

#include <string>

class SCNetworkReachability;
struct ReachabilityFlags;

// The network status the app tells apart, as the number the reachability watch keeps and posts.
enum class TLNetworkStatus : long long {
    NotReachable = 0,
    ReachableViaWiFi = 1,
    ReachableViaWWAN = 2, // Cellular, radio technology unknown.
    Reachable2G = 3,
    Reachable3G = 4,
    Reachable4G = 5,
};

// The app's reachability object: the platform's reachability service for one target, read as a network
// status. Main thread only, as the service is.
class Reachability : public NSObject {
    TULO_OBJECT(Reachability, NSObject)
public:
    // Posted on the main thread after every change the service reports, with the Reachability as the object.
    static constexpr const char* changedNotification = "kNetworkReachabilityChangedNotification";

    // Nothing when the service refuses the target.
    static Ref<Reachability> reachabilityWithHostName(const std::string& hostName);
    // An IPv4 address in dotted form.
    static Ref<Reachability> reachabilityWithAddress(const std::string& ipv4Address);
    // The default route (0.0.0.0).
    static Ref<Reachability> reachabilityForInternetConnection();
    // The link-local network 169.254.0.0, answering only Wi-Fi or nothing.
    static Ref<Reachability> reachabilityForLocalWiFi();

    // Use the factories; public only so that std::make_shared can construct it.
    explicit Reachability(Ref<SCNetworkReachability> reachabilityRef);
    ~Reachability() override;

    // Starts posting changedNotification on the main run loop; true when the service accepted.
    bool startNotifier();
    void stopNotifier();

    TLNetworkStatus localWiFiStatusForFlags(const ReachabilityFlags& flags) const;
    TLNetworkStatus networkStatusForFlags(const ReachabilityFlags& flags) const;
    // False when the flags cannot be read.
    bool connectionRequired() const;
    // NotReachable when the flags cannot be read.
    TLNetworkStatus currentReachabilityStatus() const;

    bool alwaysReturnLocalWiFiStatus { false };

private:
    const Ref<SCNetworkReachability> _reachabilityRef;
};
