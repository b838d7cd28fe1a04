#include "platform/core/DeviceProfile.h"

#include <algorithm>
#include <cstdlib>

DeviceProfile& DeviceProfile::shared()
{
    static DeviceProfile profile;
    return profile;
}

void DeviceProfile::resetForTesting() { shared() = DeviceProfile(); }

double DeviceProfile::systemVersionNumber() const
{
    auto firstDot = systemVersion.find('.');
    auto secondDot = firstDot == std::string::npos ? std::string::npos : systemVersion.find('.', firstDot + 1);
    auto number = systemVersion.substr(0, secondDot);
    char* end = nullptr;
    double value = std::strtod(number.c_str(), &end);
    return end == number.c_str() ? 0 : value;
}

void DeviceProfile::setReachability(NetworkConnection connection)
{
    switch (connection) {
    case NetworkConnection::None:
        setReachability(ReachabilityFlags {});
        return;
    case NetworkConnection::WiFi:
        setReachability(ReachabilityFlags { .reachable = true, .isDirect = true });
        return;
    case NetworkConnection::Cellular2G:
        setReachability(ReachabilityFlags { .reachable = true, .isWWAN = true, .transientConnection = true },
            RadioAccessTechnology::Edge);
        return;
    case NetworkConnection::Cellular3G:
        setReachability(ReachabilityFlags { .reachable = true, .isWWAN = true, .transientConnection = true },
            RadioAccessTechnology::WCDMA);
        return;
    case NetworkConnection::Cellular4G:
        setReachability(ReachabilityFlags { .reachable = true, .isWWAN = true, .transientConnection = true },
            RadioAccessTechnology::LTE);
        return;
    }
}

void DeviceProfile::setReachability(const ReachabilityFlags& flags, RadioAccessTechnology technology)
{
    reachabilityFlags = flags;
    radioAccessTechnology = technology;
    notifyReachabilityObservers();
}

int DeviceProfile::addReachabilityObserver(ReachabilityObserver observer)
{
    int token = _nextObserverToken++;
    _reachabilityObservers.emplace_back(token, std::move(observer));
    return token;
}

void DeviceProfile::removeReachabilityObserver(int token)
{
    std::erase_if(_reachabilityObservers, [token](const auto& entry) { return entry.first == token; });
}

void DeviceProfile::notifyReachabilityObservers()
{
    // A copy, so an observer may add or remove observers while being told; one removed meanwhile is skipped.
    auto observers = _reachabilityObservers;
    for (const auto& [token, observer] : observers) {
        bool isStillObserving = std::any_of(_reachabilityObservers.begin(), _reachabilityObservers.end(),
            [token = token](const auto& entry) { return entry.first == token; });
        if (isStillObserving)
            observer();
    }
}
