#include "demo/store/DemoClock.h"

#include "platform/core/Clock.h"

#include <cmath>
#include <ctime>

namespace {

constexpr double demoClockZoneSeconds = 8 * 3600;

}

namespace DemoClock {

double now() { return Clock::now(); }

std::string textAt(double seconds, const char* format)
{
    auto local = static_cast<std::time_t>(std::floor(seconds) + demoClockZoneSeconds);
    std::tm parts {};
    gmtime_r(&local, &parts);
    char written[64];
    auto length = std::strftime(written, sizeof written, format, &parts);
    return std::string(written, length);
}

std::string text(const char* format, double offsetSeconds) { return textAt(now() + offsetSeconds, format); }

}
