#pragma once

#include "platform/kits/RecordingAnalyticsKit.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// A record as a tracking table made it: kind, name and the table's own keys, without the keys the gateway
// adds to every record, so that expectations hold however much context the gateway adds.
struct TableRecord {
    AnalyticsCallKind kind { AnalyticsCallKind::TrackState };
    std::string name;
    AnalyticsData data;

    bool operator==(const TableRecord&) const = default;
};

void PrintTo(const TableRecord&, std::ostream*);

inline constexpr AnalyticsCallKind State = AnalyticsCallKind::TrackState;
inline constexpr AnalyticsCallKind Action = AnalyticsCallKind::TrackAction;

// Every record the analytics kit received since the last reset, in order, with the gateway's keys removed.
std::vector<TableRecord> tableRecords();

// Starts each test with an empty analytics kit.
class TrackingTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The records so far, and forgets them.
    std::vector<TableRecord> takeRecords();
};
