#pragma once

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

}
