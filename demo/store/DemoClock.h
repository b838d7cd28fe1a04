#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

// Every time the demo store gives is on the app's clock (the runner's `wait` moves it), written in the store's time
// zone, China's (UTC+8, no summer time): seeded orders, sale windows and coupon validity are placed relative to it.
namespace DemoClock {

constexpr double daySeconds = 86400;

// Seconds since 1970 on the app's clock.
double now();
// The time at `seconds` since 1970 written with the strftime format ("%Y-%m-%d %H:%M:%S").
std::string textAt(double seconds, const char* format);
// The time `offsetSeconds` from now written so.
std::string text(const char* format, double offsetSeconds = 0);
// The kinds of time text the store's replies give, each written one way, of a moment (seconds since 1970):
// a full time "2026-12-31 09:00:05" (an order's placing, a step of its way, the service's clock), a time to the minute
// "2026-12-31 09:00", and a day as a record of money writes it, "2026/12/31".
std::string fullTime(double seconds);
std::string minuteTime(double seconds);
std::string slashDay(double seconds);
// The full time of now on the app's clock.
std::string fullTimeNow();
// The day `offsetDays` from today written with the strftime format: the start and end of a validity or sale window.
std::string day(double offsetDays, const char* format = "%Y-%m-%d");
// Data written as of the day `writtenOn` ("2016-12-20") placed on the app's clock: every text in it that is a date
// ("2016-12-19", "2016-12-19 10:20:00", "20170318", "2016/12/19", "2016.12.19"), and each end of a window of two
// ("2016-12-18 10:00至2016-12-25 10:00"), moves by the whole days from that day to today, so that the data's
// yesterday is today's yesterday and a date it leaves in the past stays past.
nlohmann::json placed(nlohmann::json data, const char* writtenOn);
// Seconds since 1970 at the start (00:00 in the store's zone) of the day `offsetDays` from today.
double dayStart(double offsetDays = 0);
// The day `offsetDays` from today as a person reads it on a delivery choice: "1月2日 周五", or "1月2日" without the
// weekday.
std::string shownDay(double offsetDays, bool withWeekday = true);
// A written date (any form `placed` moves) `months` later and then `days` later, written the same way; a day past the
// end of its month falls on the month's last day ("2026-01-31" a month later is "2026-02-28"). Any other text as it is.
std::string later(const std::string& written, int months, int days = 0);
// Seconds since 1970 at the start (00:00 in the store's zone) of the day a text begins with ("2026-01-31 23:59:59");
// a negative number for a text that begins with no date.
double dayStartOf(const std::string& written);
// Seconds since 1970 at the start of the first working day (Monday to Friday) after the day that `seconds` falls on.
double nextWorkingDayStart(double seconds);
// A written time as a list of the store's messages writes every one of its times, month to minute ("12-31 09:00"),
// from one that begins with its year ("2026-12-31 09:00:00"); any other text as it is.
std::string listTime(const std::string& written);
}
