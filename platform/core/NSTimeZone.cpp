/*
 * Keeps one process-wide time zone name behind a mutex and accepts a new name only once ICU
 * recognises it.
 */
#include "platform/core/NSTimeZone.h"

#include <unicode/timezone.h>

#include <memory>
#include <mutex>

namespace {

constexpr const char* deviceTimeZone = "Asia/Shanghai";

struct DefaultTimeZone {
    std::mutex mutex;
    std::string name { deviceTimeZone }; // Guarded by mutex.
};

DefaultTimeZone& defaultTimeZone()
{
    // Built on first use, which C++ makes thread-safe, so even a caller running during static
    // initialisation finds a ready mutex and name.
    static DefaultTimeZone zone;
    return zone;
}

}

std::string NSTimeZone::defaultTimeZoneName()
{
    auto& zone = defaultTimeZone();
    std::lock_guard lock(zone.mutex);
    // The copy is made before the lock is released, so a concurrent set cannot change the caller's
    // string.
    return zone.name;
}

bool NSTimeZone::setDefaultTimeZoneName(std::string name)
{
    // Checked before locking, so readers don't wait on the ICU lookup.
    if (!isKnownTimeZoneName(name))
        return false;
    auto& zone = defaultTimeZone();
    std::lock_guard lock(zone.mutex);
    zone.name = std::move(name);
    return true;
}

void NSTimeZone::resetForTesting() { setDefaultTimeZoneName(deviceTimeZone); }

bool NSTimeZone::isKnownTimeZoneName(const std::string& name)
{
    if (name.empty())
        return false;
    // ICU answers the "Etc/Unknown" zone (GMT) for a name it does not know, rather than failing.
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(name)));
    return zone && *zone != icu::TimeZone::getUnknown();
}
