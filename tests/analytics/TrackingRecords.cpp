#include "tests/analytics/TrackingRecords.h"

#include <set>

namespace {

// The context keys the gateway writes over every record.
const std::set<std::string>& gatewayKeys()
{
    static const std::set<std::string> keys { "eVar8", "eVar14", "eVar21", "eVar22", "eVar23", "eVar25", "eVar26",
        "eVar28", "eVar36" };
    return keys;
}

}

void PrintTo(const TableRecord& record, std::ostream* stream)
{
    *stream << (record.kind == AnalyticsCallKind::TrackState ? "state"
            : record.kind == AnalyticsCallKind::TrackAction  ? "action"
                                                             : "life-cycle")
            << " \"" << record.name << "\" {";
    for (auto& [key, value] : record.data)
        *stream << " \"" << key << "\": \"" << value << "\",";
    *stream << " }";
}

std::vector<TableRecord> tableRecords()
{
    std::vector<TableRecord> records;
    for (auto& call : RecordingAnalyticsKit::shared().calls()) {
        TableRecord record { call.kind, call.name, {} };
        for (auto& [key, value] : call.data) {
            if (!gatewayKeys().contains(key))
                record.data.emplace(key, value);
        }
        records.push_back(std::move(record));
    }
    return records;
}

void TrackingTest::SetUp() { RecordingAnalyticsKit::shared().resetForTesting(); }

void TrackingTest::TearDown() { RecordingAnalyticsKit::shared().resetForTesting(); }

std::vector<TableRecord> TrackingTest::takeRecords()
{
    auto records = tableRecords();
    RecordingAnalyticsKit::shared().resetForTesting();
    return records;
}
