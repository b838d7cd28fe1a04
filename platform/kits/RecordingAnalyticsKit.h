#pragma once

#include "platform/kits/AnalyticsKit.h"

#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

enum class AnalyticsCallKind { TrackState, TrackAction, LifecycleStart };

// One call the kit received, with the thread it came from.
struct AnalyticsCall {
    AnalyticsCallKind kind { AnalyticsCallKind::TrackState };
    std::string name; // Empty for a life-cycle start.
    AnalyticsData data;
    std::thread::id thread;

    bool operator==(const AnalyticsCall&) const = default;
};

// The analytics kit stand-in: keeps the calls in the order they arrived, from any thread, so that tests and
// the app runner can read what would have been reported. Only the latest stay, at most `keptCalls` of them and
// `keptBytes` of their texts: a long run of the app reports without end, and a search page's call carries its
// whole goods list (some 2 kB in memory a search: 2,000 of them would hold 4 MB).
class RecordingAnalyticsKit final : public AnalyticsKit {
public:
    static RecordingAnalyticsKit& shared();
    static constexpr size_t keptCalls = 2000;
    static constexpr size_t keptBytes = 512 * 1024;
    // What a call counts against keptBytes: its texts and the bookkeeping of each (a record, a map entry).
    static size_t sizeOfCall(const AnalyticsCall& call);

    void trackState(const std::string& name, AnalyticsData data) override;
    void trackAction(const std::string& name, AnalyticsData data) override;
    void collectLifecycleData(AnalyticsData data) override;

    // A copy of the calls kept, oldest first.
    std::vector<AnalyticsCall> calls() const;
    // Forgets every call.
    void resetForTesting();

private:
    RecordingAnalyticsKit() = default;
    void record(AnalyticsCallKind, const std::string& name, AnalyticsData);

    mutable std::mutex _mutex;
    std::deque<AnalyticsCall> _calls; // Guarded by _mutex.
    size_t _keptSize { 0 }; // Guarded by _mutex: sizeOfCall summed over _calls.
};
