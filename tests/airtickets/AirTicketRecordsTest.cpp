// The air-ticket flight records, the calendar's date operations and month builder, and the tracking records.

#include "src/airtickets/api/TLFJPBCLCoder.h"
#include "src/airtickets/lists/TLFJPCangWeiMod.h"
#include "src/airtickets/lists/TLFJPHangBanMod.h"
#include "src/airtickets/lists/TLFJPSearchDB.h"
#include "src/airtickets/search/CalendarDayModel.h"
#include "src/airtickets/search/CalendarLogic.h"
#include "src/airtickets/search/WQCalendarLogic.h"
#include "tests/analytics/TrackingRecords.h"

#include "platform/core/Clock.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Noon of that day in the device's time zone (Asia/Shanghai, 8 hours ahead of UTC).
NSDate airDay(const std::string& text)
{
    // Text that does not parse falls back to a default NSDate instead of failing here, so a
    // mistyped day shows up only as a wrong result in the calling test.
    return WQCalendarLogic::dateFromString(text).value_or(NSDate()).dateByAddingTimeInterval(12 * 3600);
}

}

TEST(TLFJPHangBanMod, CabinsCheapestFirstDescriptionAndOfferKinds)
{
    auto flight = std::make_shared<TLFJPHangBanMod>();
    flight->toSelf(
        { { "hkgs", "CA" }, { "hbh", "1501" }, { "gx", true }, { "jxdx", "L" }, { "jxdm", "330" }, { "zdl", 92 },
            { "cwlb",
                Json::array({ { { "c", "F" }, { "crj", 900 }, { "yh", Json::array({ { { "l", 1 }, { "z", 20 } } }) } },
                    { { "c", "Y" }, { "crj", 500 },
                        { "yh", Json::array({ { { "l", 3 } }, { { "l", 1 } }, { { "l", 0 } } }) } },
                    { { "c", "C" }, { "crj", 700 } } }) } });
    // The cabins were given as F at 900, Y at 500 and C at 700. Reading them back as Y, C, F shows
    // that loading reorders them by `crj`, lowest first.
    std::vector<std::string> classes;
    for (auto& cabin : flight->cwlb)
        classes.push_back(cabin->c);
    EXPECT_EQ(classes, (std::vector<std::string> { "Y", "C", "F" }));
    // Y offers `l` values 3, 1 and 0, and F offers 1 again. The answer keeps 3 and 1 once each and
    // leaves the 0 out.
    EXPECT_EQ(flight->hbYHType(), (std::vector<long long> { 3, 1 }));
    // The airline code is looked up in the names passed in, `gx` adds the bracketed word, and size
    // L puts 大型机 before the model 330.
    EXPECT_EQ(flight->airHBInfDescription({ { "CA", "国航" } }), "国航1501  (共享)  |  大型机330  |  准点率92%");
    flight->gx = false;
    flight->jxdx = "X";
    // Each part drops out by itself: no name for CA, no shared mark with `gx` false, no word for
    // size X. The separators and the remaining parts keep their form.
    EXPECT_EQ(flight->airHBInfDescription(Json::object()), "1501  |  330  |  准点率92%");

    // An empty `cwlb` must load as no cabins and give no offer kinds, and neither call may depend
    // on a first cabin being there.
    auto empty = std::make_shared<TLFJPHangBanMod>();
    empty->toSelf({ { "hbh", "1" }, { "cwlb", Json::array() } });
    EXPECT_TRUE(empty->cwlb.empty());
    EXPECT_TRUE(empty->hbYHType().empty());
}

TEST(WQCalendarLogic, MonthShapesAndArithmetic)
{
    // October 2016 has 31 days and starts on a Saturday; February 2015 has 28 and starts on a Sunday.
    EXPECT_EQ(WQCalendarLogic::numberOfWeeksInCurrentMonth(airDay("2016-10-15")), 6);
    // Rows run Sunday to Saturday. October 2016 needs one row for the 1st alone, four full rows up
    // to the 29th and a sixth for the 30th and 31st, while 28 days from a Sunday fill exactly
    // four.
    EXPECT_EQ(WQCalendarLogic::numberOfWeeksInCurrentMonth(airDay("2015-02-10")), 4);
    EXPECT_EQ(WQCalendarLogic::numberOfDaysInCurrentMonth(airDay("2016-02-10")), 29);
    // February 2017 has no 31st, so the step to the next month stops at its last day instead of
    // running over into March.
    EXPECT_EQ(
        WQCalendarLogic::stringFromDate(WQCalendarLogic::dayInTheFollowingMonth(airDay("2017-01-31"))), "2017-02-28");
    EXPECT_EQ(
        WQCalendarLogic::stringFromDate(WQCalendarLogic::lastDayOfCurrentMonth(airDay("2016-02-03"))), "2016-02-29");
    // The result is an optional, tested here for presence only: the dashed form is read, leap day
    // included, and the form with slashes gives nothing.
    EXPECT_TRUE(WQCalendarLogic::dateFromString("2016-02-29"));
    EXPECT_FALSE(WQCalendarLogic::dateFromString("2016/02/29"));
    // 29 February 2016 lies between the two days, hence 2 and not 1. The sign follows the argument
    // order: a second day before the first gives a negative count.
    EXPECT_EQ(WQCalendarLogic::getDayNumbertoDay(airDay("2016-02-28"), airDay("2016-03-01")), 2);
    EXPECT_EQ(WQCalendarLogic::getDayNumbertoDay(airDay("2016-03-01"), airDay("2016-02-28")), -2);
    // Weekday numbers start at 1 for Sunday, so 0 and 8 are the nearest values outside the week
    // and give no text at all.
    EXPECT_FALSE(WQCalendarLogic::getWeekStringFromInteger(0));
    EXPECT_FALSE(WQCalendarLogic::getWeekStringFromInteger(8));
    EXPECT_EQ(WQCalendarLogic::getWeekStringFromInteger(1), "周日");
}

TEST(WQCalendarLogic, DayLabelsStayWithinTheChineseMonthLeapMonthsIncluded)
{
    // 10 March 2023 is day 19 of the second Chinese month; 10 April 2023 is day 20 of the leap second month.
    Clock::useManual(airDay("2023-03-10").timeIntervalSince1970());
    // The labels depend on the clock, which must be set before the first comparison.
    EXPECT_EQ(WQCalendarLogic::compareIfTodayWithDate(airDay("2023-03-10")), "今天");
    EXPECT_EQ(WQCalendarLogic::compareIfTodayWithDate(airDay("2023-03-11")), "明天");
    EXPECT_EQ(WQCalendarLogic::compareIfTodayWithDate(airDay("2023-03-12")), "后天");
    // Day 20 follows day 19 and both months are the second, so comparing those numbers alone would
    // call this date tomorrow. The leap mark must count too, and the plain weekday is expected.
    EXPECT_EQ(WQCalendarLogic::compareIfTodayWithDate(airDay("2023-04-10")), "周一");
    // 21 March 2023 is the last day of the month; the next day opens the leap month.
    Clock::useManual(airDay("2023-03-21").timeIntervalSince1970());
    // The 22nd is one day ahead, yet it belongs to another Chinese month than the 21st, so the
    // answer is the weekday and not 明天.
    EXPECT_EQ(WQCalendarLogic::compareIfTodayWithDate(airDay("2023-03-22")), "周三");
}

TEST(CalendarLogic, MonthsCoverWholeWeeksAndMarkTheBookableDays)
{
    CalendarLogic logic;
    size_t heard = 0;
    // The block must be set before the reload, because it is called during it. It records how many
    // months it was handed, to compare with the returned list.
    logic.getAllDayBlock = [&](const std::vector<CalendarLogic::Month>& months) { heard = months.size(); };
    auto months = logic.reloadCalendarView(airDay("2016-12-20"), std::nullopt, airDay("2017-02-10"));
    ASSERT_EQ(months.size(), 3u);
    EXPECT_EQ(heard, 3u);
    // A month holds its own days plus fillers from its neighbours, so its cell count has to be a
    // multiple of seven.
    for (auto& month : months)
        EXPECT_EQ(month.size() % 7, 0u);
    // Looks up a day's style by its number and skips fillers, since a neighbour's day can bear the
    // same number: December's grid opens with 27 November and also holds 27 December. It answers
    // -1 when no cell matches.
    auto styleOf = [&](size_t monthIndex, unsigned long day) {
        for (auto& model : months[monthIndex])
            if (model->style != CalendarDayModel::filler && model->day == day)
                return model->style;
        return -1LL;
    };
    // Both ends of the range can be booked: 20 December and 10 February have ordinary styles,
    // while 19 December and 11 February, one day outside, do not.
    EXPECT_EQ(styleOf(0, 19), CalendarDayModel::outOfRange);
    EXPECT_EQ(styleOf(0, 20), CalendarDayModel::weekday); // A Tuesday.
    EXPECT_EQ(styleOf(0, 24), CalendarDayModel::weekend); // A Saturday.
    EXPECT_EQ(styleOf(2, 10), CalendarDayModel::weekday);
    EXPECT_EQ(styleOf(2, 11), CalendarDayModel::outOfRange);
    size_t todays = 0;
    for (auto& model : months[0])
        todays += model->isToday ? 1 : 0;
    // Fillers are counted here as well, so a second cell marked as today anywhere in December's
    // grid would fail the test.
    EXPECT_EQ(todays, 1u);
    // December 2016 starts on a Thursday: four days of November lead.
    EXPECT_EQ(months[0][0]->day, 27u);
    // With Sunday as the first column, a Thursday start leaves Sunday to Wednesday open, which the
    // 27th to the 30th fill.
    EXPECT_EQ(months[0][0]->style, CalendarDayModel::filler);

    // 99 is a value the block could not report here, so reading 0 afterwards proves that it was
    // called even though the end lies before the start and no month is built.
    heard = 99;
    EXPECT_TRUE(logic.reloadCalendarView(airDay("2016-12-20"), std::nullopt, airDay("2016-11-01")).empty());
    EXPECT_EQ(heard, 0u);
}

TEST(CalendarDayModel, TextsOfADay)
{
    auto day = CalendarDayModel::calendarDayWithDate(airDay("2016-03-05"));
    EXPECT_EQ(day->toString(), "2016-03-05");
    EXPECT_EQ(day->getMonthName(), "三月");
    EXPECT_EQ(CalendarDayModel::calendarDayWithYear(2016, 12, 1)->getMonthName(), "十二月");
    // A new day has an empty price text until somebody sets one.
    EXPECT_EQ(day->price, "");
}

using AirTrackingTest = TrackingTest;

// Runs a table of tracking calls, each paired with the single record it must leave. State rows
// compare the whole set of page properties, action rows just `eVar39`.
TEST_F(AirTrackingTest, StatesAndActions)
{
    // Builds the properties that all state rows share. The channel is the same for all of them,
    // and `prop27` takes the page the user came from.
    auto page = [](const std::string& prop1, const std::string& prop2, const std::string& prop3,
                    const std::string& prop4, const std::string& prop6, const std::string& prop27) {
        return AnalyticsData { { "channel", "机票" }, { "prop1", prop1 }, { "prop2", prop2 }, { "prop3", prop3 },
            { "prop4", prop4 }, { "prop6", prop6 }, { "prop27", prop27 } };
    };
    auto home = page(
        "机票:搜索首页", "机票:搜索首页:单程机票", "机票:搜索首页:单程机票", "机票:单程机票", "机票搜索页面", "主页");
    // Only the row that arrives from 主页 expects `eVar38`. The row with null arguments expects no
    // such key, and writes its page name and `prop27` as empty texts.
    home["eVar38"] = "首页:机票";
    struct Case {
        const char* name;
        std::function<void()> send;
        TableRecord record;
    };
    // The argument order differs between calls: the list and filter actions take the page name
    // last, the others first. Those two also write the same `eVar39` text for the same action.
    const Case cases[] = {
        { "home from the home page", [] { TLFJPBCLCoder::stateFJPHomeWithPageName("P", "单程", "主页"); },
            { State, "P", home } },
        { "home from elsewhere", [] { TLFJPBCLCoder::stateFJPHomeWithPageName(Json(), "单程", Json()); },
            { State, "",
                page("机票:搜索首页", "机票:搜索首页:单程机票", "机票:搜索首页:单程机票", "机票:单程机票",
                    "机票搜索页面", "") } },
        { "search", [] { TLFJPBCLCoder::stateFJPSearchWithPageName("P", "往返", "时间降序", "L"); },
            { State, "P",
                page("机票:搜索结果页", "机票搜索:搜索结果页:往返", "机票搜索:搜索结果页:往返:时间降序",
                    "机票:往返机票", "机票搜索结果页", "L") } },
        { "no result", [] { TLFJPBCLCoder::stateFJPSearchNoResultPageName("P", "单程", "L"); },
            { State, "P",
                page("机票搜索:搜索无结果页", "机票搜索:搜索无结果页:单程", "机票搜索:搜索无结果页:单程",
                    "机票:单程机票", "搜索无结果页", "L") } },
        { "filter", [] { TLFJPBCLCoder::stateFJPShaiXuanPageName("P", "单程", "L"); },
            { State, "P",
                page("机票:搜索结果页", "机票搜索:搜索结果页:单程", "机票搜索:搜索结果页:单程:筛选页", "机票:单程机票",
                    "机票筛选页", "L") } },
        { "fill order", [] { TLFJPBCLCoder::stateFJPOrderTXPageName("P", "单程", "L"); },
            { State, "P",
                page("购物流程:机票:填写订单页", "购物流程:机票:填写订单页:单程", "购物流程:机票:填写订单页:单程",
                    "机票:单程机票", "填写订单页", "L") } },
        { "order created", [] { TLFJPBCLCoder::stateFJPOrderSuccessPageName("P", "往返", "L"); },
            { State, "P",
                page("购物流程:机票:订单成功页", "购物流程:机票:订单成功页:往返", "购物流程:机票:订单成功页:往返",
                    "机票:往返机票", "订单成功页", "L") } },
        { "paid", [] { TLFJPBCLCoder::stateFJPOrderPaySuccessPageName("P", "单程", "L"); },
            { State, "P",
                page("支付流程:机票:支付成功页", "支付流程:机票:支付成功页:单程", "支付流程:机票:支付成功页:单程",
                    "机票:单程机票", "支付成功页", "L") } },
        { "cabin picker", [] { TLFJPBCLCoder::actionFJPHomeCWPageName("P", "单程"); },
            { Action, "P", { { "eVar39", "单程机票:筛选舱位" } } } },
        { "cabin picked", [] { TLFJPBCLCoder::actionFJPHomeCWPageName("P", "单程", "经济舱"); },
            { Action, "P", { { "eVar39", "单程机票:筛选舱位:经济舱" } } } },
        { "search button", [] { TLFJPBCLCoder::actionFJPHomeSouSuoPageName("P", "往返"); },
            { Action, "P", { { "eVar39", "往返机票:搜索" } } } },
        { "list action", [] { TLFJPBCLCoder::actionFJPSearchWflx("单程", "前一天", "P"); },
            { Action, "P", { { "eVar39", "单程机票:搜索结果:前一天" } } } },
        { "filter action", [] { TLFJPBCLCoder::actionFJPShaiXuanWflx("单程", "前一天", "P"); },
            { Action, "P", { { "eVar39", "单程机票:搜索结果:前一天" } } } },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        row.send();
        // Comparing with a list of one catches both a missing and an extra record. Taking the
        // records has to empty the recorder, or each row would also see those of the rows before
        // it.
        EXPECT_EQ(takeRecords(), std::vector<TableRecord> { row.record });
    }
}

namespace {

// The flight number is the airline code joined to the departure time, such as MU10:00, so that
// expected lists can name a flight and show its time at once.
Json airFlight(const char* airline, const char* time, double price, const char* size, Json cabins)
{
    return { { "hkgs", airline }, { "hbh", std::string(airline) + time }, { "qfsj", time }, { "hbzdj", price },
        { "jxdx", size }, { "cwlb", std::move(cabins) } };
}

Json airCabin(const char* kind, double price) { return { { "c", kind }, { "crj", price } }; }

// Loads the flights and puts them in the view list, which is what `airShown` reads. The dictionary
// names CA and MU only, so that ZZ can stand for an airline without a name.
Ref<TLFJPSearchDB> airStore(const Json& flights)
{
    auto store = std::make_shared<TLFJPSearchDB>();
    store->toSelf({ { "hkgszd", { { "CA", "国航" }, { "MU", "东航" } } }, { "hb", flights } });
    store->addHBListToViewList();
    return store;
}

// Turns the mixed rows into text: a flight by its number, a cabin by its class after two spaces.
// This makes the place of unfolded cabins visible in a plain comparison.
std::vector<std::string> airShown(const TLFJPSearchDB& store)
{
    std::vector<std::string> shown;
    for (auto& row : store.viewListArray) {
        if (auto flight = std::dynamic_pointer_cast<TLFJPHangBanMod>(row))
            shown.push_back(flight->hbh);
        else if (auto cabin = std::dynamic_pointer_cast<TLFJPCangWeiMod>(row))
            shown.push_back("  " + cabin->c);
    }
    return shown;
}

}

TEST(TLFJPSearchDB, AirlinesSortsFoldingAndFilters)
{
    auto flights
        = Json::array({ airFlight("MU", "10:00", 800, "L", Json::array({ airCabin("Y", 800), airCabin("F", 2000) })),
            airFlight("ZZ", "10:00", 500, "M", Json::array({ airCabin("C", 1500) })),
            airFlight("CA", "09:00", 600, "S", Json::array({ airCabin("Y", 600) })),
            airFlight("CA", "24:00", 700, "X", Json::array({ airCabin("Y", 700) })) });
    auto store = airStore(flights);
    // Names and keys are parallel lists opened by the no-limit entry. CA appears once despite its
    // two flights, and ZZ keeps its place with an empty name so that the positions still match.
    EXPECT_EQ(store->arrayHkgs, (std::vector<std::string> { "不限", "国航", "东航", "" }));
    EXPECT_EQ(store->arrayHkgsKey, (std::vector<std::string> { "不限", "CA", "MU", "ZZ" }));

    // Unfolding flight 0 inserts its two cabins right below it, as rows 1 and 2, and `cwrange`
    // remembers them.
    store->addCWListToHBListToIndex(0);
    EXPECT_EQ(
        airShown(*store), (std::vector<std::string> { "MU10:00", "  Y", "  F", "ZZ10:00", "CA09:00", "CA24:00" }));
    EXPECT_EQ(store->cwrange, std::make_pair(1L, 2L));
    // The list has rows 0 to 5, so 6 is just past the end and must change nothing.
    store->addCWListToHBListToIndex(6);
    EXPECT_EQ(store->viewListArray.size(), 6u);
    // A sort folds first; equal times move only through exchanges with others.
    store->orderByTimeAsc();
    EXPECT_FALSE(store->cwrange);
    // Both MU10:00 and ZZ10:00 leave at the same time, yet they end up reversed: CA09:00 changes
    // places with MU10:00 at the head, which puts MU10:00 behind ZZ10:00.
    EXPECT_EQ(airShown(*store), (std::vector<std::string> { "CA09:00", "ZZ10:00", "MU10:00", "CA24:00" }));
    store->orderByPriceDesc();
    EXPECT_EQ(airShown(*store), (std::vector<std::string> { "MU10:00", "CA24:00", "CA09:00", "ZZ10:00" }));

    struct Case {
        Json conditions;
        std::vector<std::string> shown;
    };
    // Time ranges include both ends, so 09:00-10:00 keeps flights at 09:00 and at 10:00. An empty
    // text or 不限 sets no limit, and neither does an airline that the list lacks, such as 南航. A
    // size with no matching flight, however, empties the list.
    for (const auto& row : std::vector<Case> {
             { { { "qfsj", "不限" }, { "jx", "" }, { "hkgs", "不限" }, { "cwlx", "不限" } },
                 { "MU10:00", "ZZ10:00", "CA09:00", "CA24:00" } },
             { { { "qfsj", "09:00-10:00" } }, { "MU10:00", "ZZ10:00", "CA09:00" } },
             { { { "qfsj", "18:00-24:00" } }, { "CA24:00" } },
             { { { "jx", "中型机" } }, { "ZZ10:00" } },
             { { { "jx", "超大型机" } }, {} },
             { { { "hkgs", "国航" } }, { "CA09:00", "CA24:00" } },
             { { { "hkgs", "南航" } }, { "MU10:00", "ZZ10:00", "CA09:00", "CA24:00" } },
             { { { "cwlx", "头等舱/商务舱" } }, { "MU10:00", "ZZ10:00" } },
             { { { "cwlx", "Y" } }, { "MU10:00", "CA09:00", "CA24:00" } },
         }) {
        SCOPED_TRACE(row.conditions.dump());
        // Each row gets its own store, so no filter or order left by an earlier row can affect the
        // result.
        auto fresh = airStore(flights);
        fresh->shaiXuanWith(row.conditions);
        EXPECT_EQ(airShown(*fresh), row.shown);
    }
    auto mixed = airStore(flights);
    mixed->shaiXuanWith({ { "cwlx", "头等舱/商务舱" } });
    // The cabin filter also holds when a flight is unfolded: MU10:00 has Y and F, but only F
    // appears below it.
    mixed->addCWListToHBListToIndex(0);
    EXPECT_EQ(airShown(*mixed), (std::vector<std::string> { "MU10:00", "  F", "ZZ10:00" }));
}
