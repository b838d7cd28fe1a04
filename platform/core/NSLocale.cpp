#include "platform/core/NSLocale.h"

#include <mutex>

namespace {

constexpr const char* deviceLocale = "zh_CN";

struct CurrentLocale {
    std::mutex mutex;
    std::string identifier { deviceLocale }; // Guarded by mutex.
};

CurrentLocale& currentLocale()
{
    static CurrentLocale locale;
    return locale;
}

}

std::string NSLocale::currentLocaleIdentifier()
{
    auto& locale = currentLocale();
    std::lock_guard lock(locale.mutex);
    return locale.identifier;
}

void NSLocale::setCurrentLocaleIdentifier(std::string identifier)
{
    auto& locale = currentLocale();
    std::lock_guard lock(locale.mutex);
    locale.identifier = std::move(identifier);
}

void NSLocale::resetForTesting() { setCurrentLocaleIdentifier(deviceLocale); }
