/*
 * Keeps a bounded log of analytics calls. The three reporting methods funnel into record, which
 * appends under the mutex and drops the oldest calls until both bounds hold, while calls hands out
 * a copy taken under the same mutex.
 */
#include "platform/kits/RecordingAnalyticsKit.h"

#include <utility>

RecordingAnalyticsKit& RecordingAnalyticsKit::shared()
{
    static RecordingAnalyticsKit kit;
    return kit;
}

void RecordingAnalyticsKit::trackState(const std::string& name, AnalyticsData data)
{
    record(AnalyticsCallKind::TrackState, name, std::move(data));
}

void RecordingAnalyticsKit::trackAction(const std::string& name, AnalyticsData data)
{
    record(AnalyticsCallKind::TrackAction, name, std::move(data));
}

void RecordingAnalyticsKit::collectLifecycleData(AnalyticsData data)
{
    record(AnalyticsCallKind::LifecycleStart, {}, std::move(data));
}

std::vector<AnalyticsCall> RecordingAnalyticsKit::calls() const
{
    std::lock_guard lock(_mutex);
    return { _calls.begin(), _calls.end() };
}

void RecordingAnalyticsKit::resetForTesting()
{
    std::lock_guard lock(_mutex);
    _calls.clear();
    _keptSize = 0;
}

void RecordingAnalyticsKit::record(AnalyticsCallKind kind, const std::string& name, AnalyticsData data)
{
    AnalyticsCall call { kind, name, std::move(data), std::this_thread::get_id() };
    // Measured before the move below empties the call's texts.
    auto size = sizeOfCall(call);
    std::lock_guard lock(_mutex);
    _calls.push_back(std::move(call));
    _keptSize += size;
    // The latest call stays even alone over the bound.
    while (_calls.size() > 1 && (_calls.size() > keptCalls || _keptSize > keptBytes)) {
        // Gives the same number that was added for this call, as kept calls aren't altered, so
        // _keptSize stays exact.
        _keptSize -= sizeOfCall(_calls.front());
        _calls.pop_front();
    }
}

size_t RecordingAnalyticsKit::sizeOfCall(const AnalyticsCall& call)
{
    // A map entry's node and its two strings' headers, on a 64-bit build.
    constexpr size_t entryBookkeeping = 96;
    // A call named "home" with the one entry "page" = "1" counts sizeof(AnalyticsCall) + 4 + 96 +
    // 4 + 1.
    auto size = sizeof(AnalyticsCall) + call.name.size();
    for (auto& [key, value] : call.data)
        size += entryBookkeeping + key.size() + value.size();
    return size;
}
