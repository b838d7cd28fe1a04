#pragma once

#include "src/network/Reachability.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSObject.h"

#include <string>

// The process-wide watch of network reachability: keeps the current status, writes its network-type text into
// the device facts (the "network" member every request describes) and tells observers of every change. Main
// thread only.
class TLCNetworkManager : public NSObject {
    TULO_OBJECT(TLCNetworkManager, NSObject)
public:
    // Posted on the main thread after every change with the new status as the user information (a JSON
    // integer); the object is nothing.
    static constexpr const char* changedNotification = "kReachabilityChangedNotificationNoticeToTarget";

    // Made on first use with the status read then.
    static Ref<TLCNetworkManager> shareManager();
    // Forgets the shared watch, which stops watching.
    static void resetForTesting();
    // "NotReachable", "WIFI", "WWAN", "2G", "3G", "4G"; "" for a value outside the status list.
    static std::string networkTypeText(TLNetworkStatus status);

    // Use shareManager; public only so that std::make_shared can construct it.
    TLCNetworkManager();
    ~TLCNetworkManager() override;

    // Follows the platform's changes from now on. Once, at launch.
    void startReachNotifier();
    // A change the platform reported; notifications whose object is not a Reachability are ignored.
    void tln_ReachNotication(const NSNotification& notification);

    TLNetworkStatus currentNetworkStatus() const { return networkStatus; }
    bool isConneted() const { return isNetConnected; }

    // The observer hears changedNotification through the block until it is removed or dies.
    void addMonitorNetworkChangeObserver(const Ref<NSObject>& observer, NSNotificationCenter::Block action);
    // Removes the observer's registration for changedNotification only; its other registrations stay.
    void removeMonitorNetworkChangeObserver(const NSObject* observer);

    Ref<Reachability> reachHost;
    bool isNetConnected { false };
    TLNetworkStatus networkStatus { TLNetworkStatus::NotReachable };

private:
    void setStatus(TLNetworkStatus status);
    bool _isObserving { false };
};
