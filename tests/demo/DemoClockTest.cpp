// Dates the demo store's data files are written with, placed on the app's clock.

#include "demo/store/DemoClock.h"

#include "platform/core/Clock.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

TEST(DemoClock, EveryWrittenDateMovesByTheDaysFromItsDataDayToTodayAndNothingElseChanges)
{
    // The app's clock starts on 2026-01-01 at 08:00 in Shanghai: 3299 days after 2016-12-20.
    Clock::useManual();
    struct Case {
        const char* written;
        const char* placed;
    };
    const Case cases[] = {
        { "2016-12-20", "2026-01-01" },
        { "2016-12-19 10:20:00", "2025-12-31 10:20:00" },
        { "2016-12-19 10:20", "2025-12-31 10:20" },
        { "20170318", "20260330" },
        { "2017/02/28", "2026/03/12" },
        { "2016.12.01", "2025.12.13" },
        { "2020-02-29", "2029-03-12" },
        // Not dates: numbers, ids and partial or impossible dates stay as written.
        { "JR201612180001", "JR201612180001" },
        { "2016-12-", "2016-12-" },
        { "2016-13-01", "2016-13-01" },
        { "2016-12-19T10:20", "2016-12-19T10:20" },
        { "2016-12/19", "2016-12/19" },
        { "201612190", "201612190" },
        { "12345.67", "12345.67" },
    };
    nlohmann::json data = nlohmann::json::array();
    for (const auto& each : cases)
        data.push_back({ { "at", each.written }, { "count", 20161219 } });
    auto placed = DemoClock::placed(data, "2016-12-20");
    for (size_t index = 0; index < std::size(cases); ++index) {
        SCOPED_TRACE(cases[index].written);
        EXPECT_EQ(placed[index]["at"], cases[index].placed);
        EXPECT_EQ(placed[index]["count"], 20161219);
    }
    // A day later, everything is a day later.
    Clock::advance(DemoClock::daySeconds);
    EXPECT_EQ(DemoClock::placed(nlohmann::json("2016-12-19 10:20:00"), "2016-12-20"), "2026-01-01 10:20:00");
}

}
