/*
 * Checks how a chat time is worded relative to a fixed present, and how raw timestamps become
 * dates.
 */
#include "src/chat/core/TLFZXKFChatTime.h"

#include "platform/core/Clock.h"
#include "platform/core/NSLocale.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// 2026-12-18 00:20 in Shanghai (UTC+8).
constexpr double shortlyAfterMidnight = 1797524400.0;

TEST(TLFZXKFChatTime, DaysAreCalendarDays)
{
    // Twenty minutes past midnight separates calendar days from 24-hour spans: 40 minutes earlier
    // is already yesterday, 23:40.
    Clock::useManual(shortlyAfterMidnight);
    struct Case {
        double secondsBefore;
        const char* locale;
        const char* text;
    };
    // A negative offset lies in the future: -12 hours gives 12:20 in the afternoon of the same
    // day. The en_US rows use a 12-hour clock for today, but yesterday keeps 23:40.
    const Case cases[] = {
        { 0, "zh_CN", "00:20" },
        { 40 * 60, "zh_CN", "昨天23:40" },
        { 24 * 3600, "zh_CN", "昨天00:20" },
        { 2 * 24 * 3600, "zh_CN", "2026-12-16" },
        { -12 * 3600, "en_US", "下午12:20" },
        { 0, "en_US", "凌晨12:20" },
        { 40 * 60, "en_US", "昨天23:40" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.text);
        NSLocale::setCurrentLocaleIdentifier(row.locale);
        auto date = NSDate::dateWithTimeIntervalSince1970(shortlyAfterMidnight - row.secondsBefore);
        EXPECT_EQ(TLFZXKFChatTime::timeTextOfDate(date), row.text);
    }
    // The locale is process-wide, so it is put back for later tests.
    NSLocale::resetForTesting();
}

TEST(TLFZXKFChatTime, TimestampsAboveTheLimitAreMilliseconds)
{
    // Divided by 1000, the first value is the same instant as the second.
    EXPECT_EQ(TLFZXKFChatTime::dateOfTimestamp(1797524400000.0).timeIntervalSince1970(), 1797524400.0);
    EXPECT_EQ(TLFZXKFChatTime::dateOfTimestamp(1797524400.0).timeIntervalSince1970(), 1797524400.0);
}

}
