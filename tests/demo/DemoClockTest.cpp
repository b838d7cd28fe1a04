// Dates the demo store's data files are written with, placed on the app's clock, and the dates its routes give.

#include "tests/demo/DemoStoreRun.h"

#include "demo/store/DemoClock.h"
#include "demo/store/routes/DemoCatalogue.h"

#include "platform/core/Clock.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace {

TEST(DemoClock, EveryWrittenDateMovesByTheDaysFromItsDataDayToTodayAndNothingElseChanges)
{
    // The app's clock starts on 2026-01-01 at 08:00 in Shanghai: 3299 days after 2016-12-20.
    Clock::useManual();
    struct Case {
        const char* written;
        const char* placed;
    };
    // The first seven move and keep their own separators, length and time of day; the others must
    // come back unchanged.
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
    // The count has the digits of a date but is a number, which shows that only strings are moved.
    for (const auto& each : cases)
        data.push_back({ { "at", each.written }, { "count", 20161219 } });
    // The second argument is the day the data was written for, and it lands on today. "2016-12-19"
    // is one day before it, so it becomes yesterday, 2025-12-31.
    auto placed = DemoClock::placed(data, "2016-12-20");
    for (size_t index = 0; index < std::size(cases); ++index) {
        SCOPED_TRACE(cases[index].written);
        EXPECT_EQ(placed[index]["at"], cases[index].placed);
        EXPECT_EQ(placed[index]["count"], 20161219);
    }
    // A day later, everything is a day later.
    Clock::advance(DemoClock::daySeconds);
    // The same text gave 2025-12-31 before the clock moved: the shift is worked out at each call
    // from the current day, and the time of day stays.
    EXPECT_EQ(DemoClock::placed(nlohmann::json("2016-12-19 10:20:00"), "2016-12-20"), "2026-01-01 10:20:00");
}

}

namespace {

TEST(DemoClock, DaysAreThoseOfTheStoresZoneAndMonthsKeepTheirDay)
{
    // 2026-01-01 08:00 in Shanghai; at 23:59 UTC it is already the next day there.
    Clock::useManual();
    // The clock stands at 08:00 in the store's zone, so that day began eight hours earlier.
    EXPECT_EQ(DemoClock::dayStart(0), Clock::manualStart - 8 * 3600);
    EXPECT_EQ(DemoClock::shownDay(1), "1月2日 周五");
    // Passing false leaves the weekday out.
    EXPECT_EQ(DemoClock::shownDay(-1, false), "12月31日");
    // 08:00 plus 16 hours less one second is 23:59:59, the last second of January 1 in the store's
    // zone; the next advance crosses midnight.
    Clock::advance(16 * 3600 - 1);
    EXPECT_EQ(DemoClock::day(0), "2026-01-01");
    Clock::advance(1);
    EXPECT_EQ(DemoClock::day(0), "2026-01-02");
    EXPECT_EQ(DemoClock::shownDay(0), "1月2日 周五");
    // Each kind of time text, in the store's zone.
    auto moment = Clock::now() + 5;
    EXPECT_EQ(DemoClock::fullTime(moment), "2026-01-02 00:00:05");
    EXPECT_EQ(DemoClock::minuteTime(moment), "2026-01-02 00:00");
    EXPECT_EQ(DemoClock::slashDay(moment), "2026/01/02");
    EXPECT_EQ(DemoClock::fullTimeNow(), "2026-01-02 00:00:00");
    struct Case {
        const char* written;
        int months;
        int days;
        const char* later;
    };
    // A day the target month lacks becomes that month's last: January 31 plus one month is
    // February 28 in 2026 and February 29 in 2028. Negative counts go back, the written form is
    // kept, and text that is no date is returned as it is.
    const Case cases[] = {
        { "2026-01-31", 1, 0, "2026-02-28" },
        { "2028.01.31 10:00", 1, 0, "2028.02.29 10:00" },
        { "2026.12.18", 36, -1, "2029.12.17" },
        { "20261130", 2, 0, "20270130" },
        { "2026-03-31", -1, 0, "2026-02-28" },
        { "not a date", 12, 0, "not a date" },
    };
    for (const auto& each : cases)
        EXPECT_EQ(DemoClock::later(each.written, each.months, each.days), each.later) << each.written;
}

// Every date of a reply ("2026-01-01", "2026/01/01 10:00", "2026.01.01", "20260101"), in the reply's order.
void collectDates(const Json& value, std::vector<std::string>& dates)
{
    // \1 demands the first separator again, so "2026-01/01" does not count. A time may follow only
    // the separated forms, and the compact form is eight digits starting with 20.
    static const std::regex date(R"(20\d{2}([-/.])\d{2}\1\d{2}( \d{2}:\d{2}(:\d{2})?)?|20\d{6})");
    if (value.is_string()) {
        // The whole string has to match, so a date inside a sentence or a longer id is not
        // collected.
        if (std::regex_match(value.get_ref<const std::string&>(), date))
            dates.push_back(value.get<std::string>());
    } else if (value.is_structured()) {
        // Arrays and objects are walked alike and in a fixed order, because the routes test pairs
        // the dates of two replies by position.
        for (const auto& element : value)
            collectDates(element, dates);
    }
}

// The day of a date as "2026-01-01".
std::string dayOf(const std::string& date)
{
    // Eight characters can only be the compact form: "20260101" becomes "2026-01-01". From the
    // others the first ten characters are kept, which drops the time.
    auto day
        = date.size() == 8 ? date.substr(0, 4) + "-" + date.substr(4, 2) + "-" + date.substr(6, 2) : date.substr(0, 10);
    // With one separator throughout, comparing two days as strings also orders them in time.
    std::replace(day.begin(), day.end(), '/', '-');
    std::replace(day.begin(), day.end(), '.', '-');
    return day;
}

// Adds nothing to the base fixture; it gives the routes test a suite name of its own.
class DemoClockRoutesTest : public DemoStoreRunTest { };

// One route of each module that gives seeded dates: asked of a new store at the start and again three days later,
// each of its dates is three days later, and a record of the past is not dated after today.
TEST_F(DemoClockRoutesTest, EveryModulesDatesFollowTheAppsClock)
{
    std::string tuloSku;
    // Takes the first of the cart's goods sold by the shop "tulo"; the "goods side" case asks
    // about it.
    for (const auto& goods : DemoCatalogue::cartGoods())
        if (goods.value("shop", "") == "tulo" && tuloSku.empty())
            tuloSku = goods.value("skuID", "");
    struct Case {
        const char* module;
        const char* path;
        Json body;
        // History is not dated after today, delivery days are all after it; validity windows span it.
        enum { Past, Ahead, Either } when;
    };
    const std::vector<Case> cases {
        { "returns: applications", "/mobile/profile/return/newReturnRecordsList.jsp", { { "currentPage", "1" } },
            Case::Past },
        { "returns: refunds", "/mobile/profile/return/newRefundRecordList.jsp", { { "currentPage", "1" } },
            Case::Past },
        { "returns: orders", "/mobile/profile/return/newReturnApplyRecords.jsp", { { "currentPage", "1" } },
            Case::Past },
        { "reviews", "/mobile/product/goodsAppraise.jsp", { { "goodsNo", "P1001" }, { "pageSize", "45" } },
            Case::Past },
        { "appraise", "/mobile/profile/unEvaluationPartsList.jsp", Json::object(), Case::Past },
        { "favourites", "/mobile/profile/userCollectionList.jsp", { { "currentPage", "1" } }, Case::Past },
        { "address book", "/mobile/profile/addressList.jsp", Json::object(), Case::Past },
        { "questions", "/mobile/product/goodsQuestion.jsp", { { "goodsNo", "P1001" } }, Case::Past },
        { "goods side", "/mobile/product/smartBuy.jsp", { { "skuID", tuloSku } }, Case::Past },
        { "gift: sent", "/mobile/profile/sendgift/sendGiftOrderList.jsp", { { "currentPage", "1" } }, Case::Past },
        { "gift: received", "/mobile/profile/sendgift/receiveGiftOrderList.jsp", { { "currentPage", "1" } },
            Case::Past },
        { "discovery", "/api//photo/getList", Json::object(), Case::Past },
        { "account centre", "/mobile/supplement/listNotice.jsp", Json::object(), Case::Past },
        { "funds", "/mobile/profile/virtualAccountDetail.jsp", Json::object(), Case::Past },
        { "prepaid cards", "/mobile/profile/memberNewRequire/getPrepaidCardList.jsp", Json::object(), Case::Either },
        { "delivery", "/mobile/order/checkout/orderShippingInfo.jsp", Json::object(), Case::Ahead },
        { "reservation questions", "/mobile/profile/goodsQuestionList.jsp", Json::object(), Case::Past },
    };
    auto ask = [this](const Case& each) {
        // A handler registered for POST is preferred, and one for "*" is the fallback.
        auto handler = store->routeHandler("POST", each.path);
        if (!handler)
            handler = store->routeHandler("*", each.path);
        EXPECT_TRUE(handler) << each.path;
        // A null reply holds no dates, so the module is reported as failed and the remaining ones
        // are still asked.
        if (!handler)
            return Json();
        // A new state for each call keeps one request from seeing what another changed, so the two
        // rounds differ only by the clock.
        DemoState state("tulo.example");
        // The handler is called directly, with the user already named, so no login is needed; the
        // request travels as JSON text in the form field "body".
        DemoCall call {
            .method = "POST", .path = each.path, .fields = { { "body", each.body.dump() } }, .user = "tulo_demo"
        };
        auto reply = handler(call, state);
        // With exceptions off, a reply that is not JSON gives a discarded value, in which
        // collectDates finds nothing.
        return Json::parse(reply.body, nullptr, false);
    };
    std::vector<std::vector<std::string>> before;
    for (const auto& each : cases) {
        std::vector<std::string> dates;
        collectDates(ask(each), dates);
        // Without this check a route that gave no dates would pass, since the comparison below
        // would have nothing to compare.
        EXPECT_FALSE(dates.empty()) << each.module;
        before.push_back(std::move(dates));
    }
    Clock::advance(3 * DemoClock::daySeconds);
    // Read after the advance, so "today" is the day of the second round.
    auto today = DemoClock::day(0);
    for (size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(cases[index].module);
        std::vector<std::string> after;
        collectDates(ask(cases[index]), after);
        // Asserted because the loop reads both lists at the same position.
        ASSERT_EQ(after.size(), before[index].size());
        for (size_t at = 0; at < after.size(); ++at) {
            // later keeps the written form, so the whole text is compared, time included; a date
            // that stood still fails here.
            EXPECT_EQ(after[at], DemoClock::later(before[index][at], 0, 3));
            // A past record may be of today itself, whereas a delivery day must be strictly later.
            // Case::Either is held to the three-day shift alone.
            if (cases[index].when == Case::Past) {
                EXPECT_LE(dayOf(after[at]), today) << after[at];
            }
            if (cases[index].when == Case::Ahead) {
                EXPECT_GT(dayOf(after[at]), today) << after[at];
            }
        }
    }
}

}
