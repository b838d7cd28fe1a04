#pragma once

#include "platform/core/DeviceProfile.h"
#include "platform/core/NSObject.h"

#include <functional>
#include <optional>
#include <string>

// The platform's reachability service for one target (a host name, an address, or the default route). Its
// flags are the device profile's: the device has one connection, whatever the target. Once scheduled, the
// callback runs on the main run loop after every change of the profile's reachability (even to the same
// flags), as the platform reports every change it sees. Main thread only, as the profile is.
class SCNetworkReachability final : public NSObject {
    TULO_OBJECT(SCNetworkReachability, NSObject)
public:
    using Callback = std::function<void(SCNetworkReachability& target, const ReachabilityFlags& flags)>;

    // Nothing for an empty host name.
    static Ref<SCNetworkReachability> createWithName(const std::string& hostName);
    // An IPv4 address in dotted form; "0.0.0.0" is the default route. Nothing for text that is not one.
    static Ref<SCNetworkReachability> createWithAddress(const std::string& ipv4Address);

    // Use the factories; public only so that std::make_shared can construct it.
    explicit SCNetworkReachability(std::string target);
    ~SCNetworkReachability() override;

    const std::string& target() const { return _target; }

    // Nothing when the service cannot tell (the profile's flags are not readable).
    std::optional<ReachabilityFlags> getFlags() const;
    // Replaces the callback; an empty one stops the calls. Answers true.
    bool setCallback(Callback callback);
    // Starts watching the profile; the callback runs on the main run loop, never during the change itself.
    bool scheduleWithRunLoop();
    bool unscheduleFromRunLoop();
    bool isScheduled() const { return _observerToken != 0; }

private:
    const std::string _target;
    std::shared_ptr<Callback> _callback;
    int _observerToken { 0 };
};
