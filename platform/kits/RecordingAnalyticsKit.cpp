#include "platform/kits/RecordingAnalyticsKit.h"

RecordingAnalyticsKit& RecordingAnalyticsKit::shared()
{
    static RecordingAnalyticsKit kit;
    return kit;
}

void RecordingAnalyticsKit::trackState(const std::string& name, const AnalyticsData& data)
{
    record(AnalyticsCallKind::TrackState, name, data);
}

void RecordingAnalyticsKit::trackAction(const std::string& name, const AnalyticsData& data)
{
    record(AnalyticsCallKind::TrackAction, name, data);
}

void RecordingAnalyticsKit::collectLifecycleData(const AnalyticsData& data)
{
    record(AnalyticsCallKind::LifecycleStart, {}, data);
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
}

void RecordingAnalyticsKit::record(AnalyticsCallKind kind, const std::string& name, const AnalyticsData& data)
{
    AnalyticsCall call { kind, name, data, std::this_thread::get_id() };
    std::lock_guard lock(_mutex);
    _calls.push_back(std::move(call));
    if (_calls.size() > keptCalls)
        _calls.pop_front();
}
