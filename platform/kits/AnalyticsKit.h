#pragma once

#include "platform/kits/Forward.h"

#include <string>

// The analytics service behind the tracking gateway: it queues and transmits page-state and action records
// and collects the app's life-cycle metrics. Every call may come from any thread and returns at once.
class AnalyticsKit {
public:
    virtual ~AnalyticsKit() = default;

    // The kit the app reports to: the recording stand-in, as no real service is reachable here.
    static AnalyticsKit& shared();

    // The data is taken, not copied: a record is made for every screen shown.
    virtual void trackState(const std::string& name, AnalyticsData data) = 0;
    virtual void trackAction(const std::string& name, AnalyticsData data) = 0;
    // Starts the life-cycle collection; the data travels with the life-cycle records.
    virtual void collectLifecycleData(AnalyticsData data) = 0;
};
