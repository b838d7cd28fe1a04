#include "platform/core/DeviceProfile.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <sys/statvfs.h>
#include <unistd.h>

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

namespace {

// A copy, so an observer may add or remove observers while being told; one removed meanwhile is skipped.
template <class Observer, class... Arguments>
void tellObservers(const std::vector<std::pair<int, Observer>>& live, const Arguments&... arguments)
{
    auto observers = live;
    for (const auto& [token, observer] : observers) {
        bool isStillObserving = std::any_of(
            live.begin(), live.end(), [token = token](const auto& entry) { return entry.first == token; });
        if (isStillObserving)
            observer(arguments...);
    }
}

}

void DeviceProfile::notifyReachabilityObservers() { tellObservers(_reachabilityObservers); }

int DeviceProfile::addPhoneCallObserver(PhoneCallObserver observer)
{
    int token = _nextObserverToken++;
    _phoneCallObservers.emplace_back(token, std::move(observer));
    return token;
}

void DeviceProfile::removePhoneCallObserver(int token)
{
    std::erase_if(_phoneCallObservers, [token](const auto& entry) { return entry.first == token; });
}

void DeviceProfile::reportPhoneCall(const std::string& callID, const std::string& callState)
{
    tellObservers(_phoneCallObservers, callID, callState);
}

std::optional<long> DeviceProfile::readActiveProcessorCount()
{
    long count = sysconf(_SC_NPROCESSORS_ONLN);
    return count > 0 ? std::optional<long>(count) : std::nullopt;
}

std::string DeviceProfile::readProcessName()
{
    std::ifstream file("/proc/self/comm");
    std::string name;
    std::getline(file, name);
    return name;
}

long long DeviceProfile::readProcessID() { return static_cast<long long>(getpid()); }

bool DeviceProfile::readIsDebuggerAttached()
{
    std::ifstream file("/proc/self/status");
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind("TracerPid:", 0) == 0)
            return std::strtol(line.c_str() + 10, nullptr, 10) != 0;
    }
    return false;
}

std::optional<long long> DeviceProfile::readMemoryBytes(const std::string& field)
{
    std::ifstream file("/proc/meminfo");
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind(field, 0) != 0)
            continue;
        std::istringstream values(line.substr(field.size()));
        long long kilobytes = 0;
        if (values >> kilobytes)
            return kilobytes * 1024;
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<long long> DeviceProfile::readDiskBytes(bool isFree)
{
    const char* home = std::getenv("TULO_HOME");
    if (!home || !*home)
        home = std::getenv("HOME");
    struct statvfs volume {};
    if (statvfs(home && *home ? home : "/", &volume) != 0 && statvfs("/", &volume) != 0)
        return std::nullopt;
    auto blocks = isFree ? volume.f_bavail : volume.f_blocks;
    return static_cast<long long>(blocks) * static_cast<long long>(volume.f_frsize);
}
