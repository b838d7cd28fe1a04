/*
 * Checks dates, formatters and calendars against a few fixed moments on either side of midnight in
 * Shanghai, where the local day, month and year differ from those in UTC. A result worked out in
 * the wrong zone therefore shows up as a wrong date and not just a wrong hour. Formatters and
 * calendars start from the process-wide locale and time zone, which the fixture puts back around
 * its tests. Tests that depend on the present moment first set the manual clock. The last test
 * also writes and reads on several threads at once.
 */
#include "platform/core/Clock.h"
#include "platform/core/NSCalendar.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/NSLocale.h"
#include "platform/core/NSTimeZone.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// 2026-01-01 00:30:45 in Shanghai (UTC+8), which is still 2025-12-31 16:30:45 in UTC.
constexpr double justAfterMidnightInShanghai = 1767198645;
// 2026-01-01 00:00:00 in Shanghai.
constexpr double midnightInShanghai = 1767196800;
// 2025-12-31 00:00:00 UTC.
constexpr double midnightInUtc = 1767139200;

NSDate at(double secondsSince1970) { return NSDate::dateWithTimeIntervalSince1970(secondsSince1970); }

// Puts the process-wide locale and zone back both before and after a test, so that neither an
// earlier change nor one made here leaks into another test. After the reset the device is in
// Shanghai with Chinese text, which the expected strings below rely on.
class DeviceSettingsTest : public testing::Test {
protected:
    void SetUp() override
    {
        NSLocale::resetForTesting();
        NSTimeZone::resetForTesting();
    }
    void TearDown() override
    {
        NSLocale::resetForTesting();
        NSTimeZone::resetForTesting();
    }
};

using NSDateFormatterTest = DeviceSettingsTest;
using NSCalendarTest = DeviceSettingsTest;

// An empty locale or zone leaves the formatter with the device settings it was made with. A zone
// that is refused fails the calling test, but the formatter is still returned.
NSDateFormatter formatter(const std::string& pattern, const std::string& locale = "", const std::string& zone = "")
{
    NSDateFormatter result;
    result.setDateFormat(pattern);
    if (!locale.empty())
        result.setLocale(locale);
    if (!zone.empty()) {
        EXPECT_TRUE(result.setTimeZone(zone));
    }
    return result;
}

}

TEST(NSDate, MeasuresIntervalsAndOrders)
{
    // Halves are exact in binary, so the sums can be compared with plain equality: 1000.5 + 90 is
    // exactly 1090.5.
    auto start = at(1000.5);
    auto later = start.dateByAddingTimeInterval(90);
    EXPECT_EQ(later.timeIntervalSince1970(), 1090.5);
    EXPECT_EQ(later.timeIntervalSinceDate(start), 90);
    EXPECT_EQ(start.timeIntervalSinceDate(later), -90);
    EXPECT_LT(start, later);
    EXPECT_EQ(start.compare(later), -1);
    EXPECT_EQ(later.compare(start), 1);
    EXPECT_EQ(start.compare(at(1000.5)), 0);
    // A date made without arguments is the start of 1970, not the present moment.
    EXPECT_EQ(NSDate().timeIntervalSince1970(), 0);
}

TEST(NSDate, NowComesFromThePlatformClock)
{
    // With the clock set by hand, now stays the same between the calls, so the comparisons can be
    // exact.
    Clock::useManual(justAfterMidnightInShanghai);
    EXPECT_EQ(NSDate::date(), at(justAfterMidnightInShanghai));
    EXPECT_EQ(NSDate::dateWithTimeIntervalSinceNow(-45), at(justAfterMidnightInShanghai - 45));
    EXPECT_EQ(at(justAfterMidnightInShanghai + 10).timeIntervalSinceNow(), 10);
}

TEST_F(NSDateFormatterTest, WritesPatternsInTheDeviceLocaleAndZone)
{
    // Every row would read differently in UTC, where it is still 16:30 on Wednesday, December 31.
    // In the last row the hour letter counts from 1 to 12, so half past midnight is 12:30 and not
    // 0:30.
    struct Case {
        const char* pattern;
        const char* expected;
    } cases[] = {
        { "yyyy-MM-dd HH:mm:ss", "2026-01-01 00:30:45" },
        { "yyyyMMddHHmmss", "20260101003045" },
        { "yyyy年MM月dd日", "2026年01月01日" },
        { "M月d日 EEEE", "1月1日 星期四" },
        { "EEE", "周四" },
        { "MMMM", "一月" },
        { "MM/dd", "01/01" },
        { "MM-dd HH:mm", "01-01 00:30" },
        { "ah:mm", "上午12:30" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.pattern);
        EXPECT_EQ(formatter(row.pattern).stringFromDate(at(justAfterMidnightInShanghai)), row.expected);
    }
    EXPECT_EQ(NSDateFormatter().stringFromDate(at(justAfterMidnightInShanghai)), "") << "no pattern set";
}

TEST_F(NSDateFormatterTest, WritesInItsOwnLocaleAndZone)
{
    auto date = at(justAfterMidnightInShanghai);
    EXPECT_EQ(formatter("yyyy-MM-dd HH:mm", "", "UTC").stringFromDate(date), "2025-12-31 16:30");
    // New York is five hours behind UTC in winter, so 16:30 becomes 11:30 in the morning of the
    // same Wednesday.
    EXPECT_EQ(formatter("EEEE, MMMM d, yyyy h:mm a", "en_US", "America/New_York").stringFromDate(date),
        "Wednesday, December 31, 2025 11:30 AM");

    // A formatter takes the device settings as they are when it is made.
    auto beforeChange = formatter("yyyy-MM-dd HH:mm");
    ASSERT_TRUE(NSTimeZone::setDefaultTimeZoneName("UTC"));
    NSLocale::setCurrentLocaleIdentifier("en_US");
    EXPECT_EQ(beforeChange.stringFromDate(date), "2026-01-01 00:30");
    EXPECT_EQ(formatter("yyyy-MM-dd HH:mm EEEE").stringFromDate(date), "2025-12-31 16:30 Wednesday");

    // An unknown zone name is reported by the return value and leaves the zone set before it in
    // place.
    EXPECT_FALSE(NSTimeZone::setDefaultTimeZoneName("Nowhere/City"));
    EXPECT_EQ(NSTimeZone::defaultTimeZoneName(), "UTC");
    // Made after the device zone became UTC, so UTC is the zone that the refused name must not
    // replace.
    NSDateFormatter refusing;
    EXPECT_FALSE(refusing.setTimeZone("Nowhere/City"));
    EXPECT_EQ(refusing.timeZone(), "UTC");
}

TEST_F(NSDateFormatterTest, ReadsOnlyTextThatFitsThePatternExactly)
{
    auto shanghai = formatter("yyyy-MM-dd HH:mm:ss");
    EXPECT_EQ(shanghai.dateFromString("2026-01-01 00:30:45"), at(justAfterMidnightInShanghai));
    // The same moment as above, read from other digits: 16:30:45 in UTC is 00:30:45 the next day
    // at eight hours ahead.
    EXPECT_EQ(formatter("yyyy-MM-dd HH:mm:ss", "", "UTC").dateFromString("2025-12-31 16:30:45"),
        at(justAfterMidnightInShanghai));
    // Fields that the pattern lacks start at their lowest value, so a day alone reads as its
    // midnight in the formatter's zone.
    EXPECT_EQ(formatter("yyyy年MM月dd日").dateFromString("2026年01月01日"), at(midnightInShanghai));

    auto day = formatter("yyyy-MM-dd");
    // Other separators, text left over at the end (even one space), missing fields and impossible
    // dates are all refused. February 30 must not roll over into March.
    const char* refused[] = {
        "2026/12/16",
        "2026.12.16",
        "2026-12-16x",
        "2026-12-16 ",
        "2026-12-16 00:00:00",
        "2026-13-01",
        "2026-02-30",
        "2026-12",
        "",
    };
    for (auto* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(day.dateFromString(text));
    }
    EXPECT_FALSE(NSDateFormatter().dateFromString("2026-12-16")) << "no pattern set";

    // The round trip gives back the exact moment because it has whole seconds and the pattern goes
    // down to seconds.
    auto written = shanghai.stringFromDate(at(justAfterMidnightInShanghai));
    EXPECT_EQ(shanghai.dateFromString(written), at(justAfterMidnightInShanghai));
}

TEST_F(NSDateFormatterTest, ReadsPlainTimestampsAsTheSamePatternSpelledOtherwise)
{
    // The replies' timestamp pattern and the same pattern with quoted literals: read alike, moment for moment.
    const char* texts[] = {
        "2026-01-01 00:30:45",
        "2024-02-29 12:00:00",
        "2026-02-29 12:00:00",
        "2026-02-30 00:00:00",
        "2026-04-31 08:00:00",
        "1986-05-04 02:30:00",
        "2026-03-08 02:30:00",
        "2026-11-01 01:30:00",
        "1582-10-10 12:00:00",
        "0001-01-01 00:00:00",
        "9999-12-31 23:59:59",
        "2026-12-31 24:00:00",
        "2026-12-31 23:60:00",
        "2026-12-31 23:59:60",
        "2026-00-10 00:00:00",
        "2026-12-00 00:00:00",
        "0000-01-01 00:00:00",
        "2026-1-01 00:00:00",
        "2026-01-01 00:00:0",
        "2026-01-01T00:00:00",
        " 2026-01-01 00:00:00",
        "2026-01-01 00:00:00 ",
        "２０２６-01-01 00:00:00",
    };
    // The zones make some of the texts special. Clocks in Shanghai skipped 02:30 on 1986-05-04,
    // and those in New York skip 02:30 on 2026-03-08 and pass 01:30 twice on 2026-11-01. UTC has
    // no such jumps. The test demands only that both spellings agree, not which texts are
    // accepted.
    for (const char* zone : { "Asia/Shanghai", "America/New_York", "UTC" }) {
        auto plain = formatter("yyyy-MM-dd HH:mm:ss", "", zone);
        auto quoted = formatter("yyyy'-'MM'-'dd' 'HH':'mm':'ss", "", zone);
        for (const char* text : texts) {
            SCOPED_TRACE(std::string(zone) + " " + text);
            auto read = plain.dateFromString(text);
            auto expected = quoted.dateFromString(text);
            // Must stop the test on a mismatch: the comparison below reads the expected date after
            // checking only the other one.
            ASSERT_EQ(read.has_value(), expected.has_value());
            if (read) {
                EXPECT_EQ(read->timeIntervalSince1970(), expected->timeIntervalSince1970());
            }
        }
    }
}

TEST_F(NSCalendarTest, ReadsComponentsInItsTimeZone)
{
    auto date = at(justAfterMidnightInShanghai);
    auto local = NSCalendar::currentCalendar().components(date);
    // Weekdays count from Sunday as 1, so 5 is Thursday.
    EXPECT_EQ((std::vector<long> { local.year, local.month, local.day, local.hour, local.minute, local.second,
                  local.weekday, local.dayOfYear, local.weekOfYear }),
        (std::vector<long> { 2026, 1, 1, 0, 30, 45, 5, 1, 1 }));

    NSCalendar utc("zh_CN", "UTC");
    auto universal = utc.components(date);
    // The same moment is Wednesday, weekday 4, and the 365th and last day of 2025 in UTC.
    EXPECT_EQ((std::vector<long> { universal.year, universal.month, universal.day, universal.hour, universal.weekday,
                  universal.dayOfYear }),
        (std::vector<long> { 2025, 12, 31, 16, 4, 365 }));
    EXPECT_EQ(utc.component(NSCalendarUnit::Day, date), 31);
}

TEST_F(NSCalendarTest, TheChineseCalendarCountsCyclesMonthsAndLeapMonths)
{
    // An identifier that isn't supported gives no calendar at all, not a fallback to another one.
    EXPECT_FALSE(NSCalendar::calendarWithIdentifier("hebrew"));
    auto chinese = NSCalendar::calendarWithIdentifier(NSCalendar::chineseIdentifier);
    ASSERT_TRUE(chinese);
    EXPECT_EQ(chinese->calendarIdentifier(), "chinese");
    auto gregorian = NSCalendar::currentCalendar();
    // Noon keeps each date well inside its local day. The result is read without a check, so only
    // valid dates may be passed.
    auto noon = [&](long year, long month, long day) {
        NSDateComponents parts;
        parts.year = year;
        parts.month = month;
        parts.day = day;
        parts.hour = 12;
        return *gregorian.dateFromComponents(parts);
    };
    struct Case {
        const char* name;
        NSDate date;
        // The era counts cycles of sixty years and the year is the place within the cycle, so 2026
        // is year 43 of cycle 78. A leap month repeats the number of the month before it: July 24,
        // 2025 ends month 6, and July 25 begins a second month 6 that only the flag tells apart.
        std::vector<long> expected; // Era, year, month, leap month, day.
    };
    const Case cases[] = {
        { "new year 2026", noon(2026, 2, 17), { 78, 43, 1, 0, 1 } },
        { "the last month before it", noon(2026, 2, 16), { 78, 42, 12, 0, 29 } },
        { "the sixth month of 2025", noon(2025, 7, 24), { 78, 42, 6, 0, 30 } },
        { "its leap month", noon(2025, 7, 25), { 78, 42, 6, 1, 1 } },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto parts = chinese->components(row.date);
        EXPECT_EQ((std::vector<long> { parts.era, parts.year, parts.month, parts.isLeapMonth ? 1 : 0, parts.day }),
            row.expected);
    }
    // The way back needs the flag as well. Without it the same numbers name the first day of the
    // ordinary sixth month, thirty days earlier.
    NSDateComponents leap;
    leap.era = 78;
    leap.year = 42;
    leap.month = 6;
    leap.isLeapMonth = true;
    leap.day = 1;
    leap.hour = 12;
    EXPECT_EQ(chinese->dateFromComponents(leap), noon(2025, 7, 25));
    EXPECT_EQ(gregorian.components(noon(2025, 7, 25)).era, 1);
}

TEST_F(NSCalendarTest, DaysBeginAtLocalMidnight)
{
    auto shanghai = NSCalendar::currentCalendar();
    NSCalendar utc("zh_CN", "UTC");
    auto justAfterMidnight = at(justAfterMidnightInShanghai);
    // This is 23:59:59 on December 31 in Shanghai but 15:59:59 in UTC, so the two moments share a
    // day in UTC and not in Shanghai.
    auto justBeforeMidnight = at(midnightInShanghai - 1);

    EXPECT_EQ(shanghai.startOfDayForDate(justAfterMidnight), at(midnightInShanghai));
    EXPECT_EQ(utc.startOfDayForDate(justAfterMidnight), at(midnightInUtc));
    EXPECT_FALSE(shanghai.isDate(justAfterMidnight, justBeforeMidnight));
    EXPECT_TRUE(utc.isDate(justAfterMidnight, justBeforeMidnight));
    // 86399 seconds after midnight is the last second of the same day.
    EXPECT_TRUE(shanghai.isDate(justAfterMidnight, at(midnightInShanghai + 86399)));

    // Today depends on the calendar's zone as well as the clock: at this moment it is January 1 in
    // Shanghai and still December 31 in UTC.
    Clock::useManual(justAfterMidnightInShanghai);
    EXPECT_TRUE(shanghai.isDateInToday(at(midnightInShanghai)));
    EXPECT_FALSE(shanghai.isDateInToday(justBeforeMidnight));
    EXPECT_TRUE(utc.isDateInToday(justBeforeMidnight));
}

TEST_F(NSCalendarTest, BuildsAndAddsDates)
{
    auto calendar = NSCalendar::currentCalendar();
    NSDateComponents fields;
    fields.year = 2026;
    fields.month = 1;
    fields.day = 1;
    fields.hour = 0;
    fields.minute = 30;
    fields.second = 45;
    EXPECT_EQ(calendar.dateFromComponents(fields), at(justAfterMidnightInShanghai));
    fields.day = 32;
    EXPECT_EQ(calendar.components(*calendar.dateFromComponents(fields)).month, 2) << "day 32 carries over";
    // A year far beyond the supported range gives no date, not a wrapped one.
    fields.year = 1L << 40;
    EXPECT_FALSE(calendar.dateFromComponents(fields));

    NSDateFormatter dayText;
    dayText.setDateFormat("yyyy-MM-dd HH:mm");
    auto endOfJanuary = *dayText.dateFromString("2026-01-31 09:15");
    // A missing date becomes a word, so it fails as a readable mismatch and is never dereferenced.
    auto text = [&](std::optional<NSDate> date) { return date ? dayText.stringFromDate(*date) : "nothing"; };
    EXPECT_EQ(text(calendar.dateByAddingUnit(NSCalendarUnit::Day, 1, endOfJanuary)), "2026-02-01 09:15");
    EXPECT_EQ(text(calendar.dateByAddingUnit(NSCalendarUnit::Day, -31, endOfJanuary)), "2025-12-31 09:15");
    // February 2026 has no 31st, so the day is held at the 28th and the time of day is kept.
    EXPECT_EQ(text(calendar.dateByAddingUnit(NSCalendarUnit::Month, 1, endOfJanuary)), "2026-02-28 09:15");
    NSDateComponents offsets;
    offsets.month = 1;
    offsets.day = 1;
    offsets.hour = -10;
    // One month leads to February 28, 09:15, one day to March 1, 09:15, and ten hours back to
    // 23:15 the evening before.
    EXPECT_EQ(text(calendar.dateByAddingComponents(offsets, endOfJanuary)), "2026-02-28 23:15");
}

TEST_F(NSCalendarTest, DifferencesCountWholeUnitsLargestFirst)
{
    struct Case {
        double seconds;
        std::vector<long> expected;
    };
    auto from = at(justAfterMidnightInShanghai);
    // Parts of a second are cut off, so 59.7 counts as 59. 90061 is 86400 + 3600 + 60 + 1, one of
    // each unit from days down. The 31 days from January 1 make one whole month, with no days
    // left. A negative span makes each of its nonzero units negative.
    const Case cases[] = {
        { 59.7, { 0, 0, 0, 0, 0, 59 } },
        { 90061, { 0, 0, 1, 1, 1, 1 } },
        { 31 * 86400.0 + 5, { 0, 1, 0, 0, 0, 5 } },
        { -61, { 0, 0, 0, 0, -1, -1 } },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.seconds);
        auto difference = NSCalendar::currentCalendar().componentsFromDateToDate(
            from, NSDate::dateWithTimeIntervalSince1970(from.timeIntervalSince1970() + row.seconds));
        EXPECT_EQ((std::vector<long> { difference.year, difference.month, difference.day, difference.hour,
                      difference.minute, difference.second }),
            row.expected);
        // A unit that a difference can't have stays marked as undefined and doesn't read as 0.
        EXPECT_EQ(difference.weekday, NSDateComponentUndefined);
    }
}

// Formatters with the same pattern, locale and zone share one built format: changing any of the three on a formatter
// in use moves it to its own, and formatters on several threads at once still read and write their own dates.
TEST_F(NSDateFormatterTest, SettingsChangedInUseTakeEffect)
{
    auto date = at(justAfterMidnightInShanghai);
    auto first = formatter("yyyy-MM-dd HH:mm");
    auto second = formatter("yyyy-MM-dd HH:mm");
    // Writing once before the change makes sure that the formatter is really in use when its zone
    // moves.
    EXPECT_EQ(first.stringFromDate(date), "2026-01-01 00:30");
    ASSERT_TRUE(first.setTimeZone("UTC"));
    EXPECT_EQ(first.stringFromDate(date), "2025-12-31 16:30") << "zone";
    EXPECT_EQ(second.stringFromDate(date), "2026-01-01 00:30") << "the other keeps its zone";
    first.setDateFormat("HH:mm");
    EXPECT_EQ(first.stringFromDate(date), "16:30") << "pattern";
    second.setLocale("en_US");
    second.setDateFormat("MMMM d");
    EXPECT_EQ(second.stringFromDate(date), "January 1") << "locale";
    // A new formatter with the first settings still works after both others have left them. The
    // pattern has no seconds, so it reads 00:30:00, which is 45 seconds before the constant.
    EXPECT_EQ(formatter("yyyy-MM-dd HH:mm").dateFromString("2026-01-01 00:30"), at(justAfterMidnightInShanghai - 45));

    std::vector<std::thread> threads;
    std::atomic<int> mismatches { 0 };
    // Each thread has its own formatter, but all with equal settings. The threads write different
    // hours and take 200 steps of one second, so their moments never overlap and a date mixed up
    // between threads can't pass unnoticed.
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([&, thread] {
            auto own = formatter("yyyy-MM-dd HH:mm:ss", "", "UTC");
            for (int step = 0; step < 200; ++step) {
                auto moment = at(midnightInUtc + thread * 3600 + step);
                // A failed read is an empty value, which also differs from the moment and is
                // counted.
                if (own.dateFromString(own.stringFromDate(moment)) != moment)
                    ++mismatches;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches, 0);
}
