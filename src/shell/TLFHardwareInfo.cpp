#include "src/shell/TLFHardwareInfo.h"

#include "src/foundation/TLBTool.h"
#include "src/network/TLCNetworkManager.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

TULO_REGISTER_CLASS(TLFHardwareInfo)

namespace {

constexpr long long gibibyte = 1LL << 30;
constexpr long long mebibyte = 1LL << 20;

std::string orUnknown(const std::string& text) { return text.empty() ? "unknown" : text; }
std::string activeText(bool isActive) { return isActive ? "1" : "2"; }

// A camera mode as text when it is one of the platform's values, else "unknown".
std::string modeText(int mode, int highest)
{
    return mode >= 0 && mode <= highest ? std::to_string(mode) : std::string("unknown");
}

int cameraMode(int DeviceProfile::CameraModes::*mode)
{
    auto& camera = DeviceProfile::shared().camera;
    return camera ? (*camera).*mode : 0;
}

std::string formatted(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}

std::string TLFHardwareInfo::deviceName() { return orUnknown(DeviceProfile::shared().name); }
std::string TLFHardwareInfo::deviceTypeFormat() { return orUnknown(DeviceProfile::shared().model); }
std::string TLFHardwareInfo::iosVersion() { return orUnknown(DeviceProfile::shared().systemVersion); }
std::string TLFHardwareInfo::platform() { return orUnknown(DeviceProfile::shared().systemName); }

std::string TLFHardwareInfo::networkType()
{
    auto status = TLCNetworkManager::shareManager()->currentNetworkStatus();
    // No network counts as unknown here.
    return status == TLNetworkStatus::NotReachable ? "unknown" : orUnknown(TLCNetworkManager::networkTypeText(status));
}

std::string TLFHardwareInfo::mobileCountryCode() { return orUnknown(DeviceProfile::shared().mobileCountryCode); }
std::string TLFHardwareInfo::mobileNetworkCode() { return orUnknown(DeviceProfile::shared().mobileNetworkCode); }

std::string TLFHardwareInfo::freeDiskSpace(bool)
{
    auto bytes = longFreeDiskSpace();
    return bytes > 0 ? formatMemory(bytes) : std::string("unknown");
}

long long TLFHardwareInfo::longFreeDiskSpace()
{
    auto bytes = DeviceProfile::shared().freeDiskBytes;
    return bytes && *bytes > 0 ? *bytes : -1;
}

long long TLFHardwareInfo::longDiskSpace()
{
    auto bytes = DeviceProfile::shared().totalDiskBytes;
    return bytes && *bytes > 0 ? *bytes : -1;
}

std::string TLFHardwareInfo::formatMemory(long long bytes)
{
    if (bytes >= gibibyte)
        return formatted("%.2f GB", static_cast<double>(bytes) / gibibyte);
    if (bytes >= mebibyte)
        return formatted("%.2f MB", static_cast<double>(bytes) / mebibyte);
    return formattedMemory(bytes) + " bytes";
}

std::string TLFHardwareInfo::formattedMemory(long long bytes)
{
    auto digits = std::to_string(bytes < 0 ? -bytes : bytes);
    std::string grouped;
    for (size_t index = 0; index < digits.size(); ++index) {
        if (index > 0 && (digits.size() - index) % 3 == 0)
            grouped += ',';
        grouped += digits[index];
    }
    return bytes < 0 ? "-" + grouped : grouped;
}

double TLFHardwareInfo::freeMemory(bool)
{
    auto bytes = DeviceProfile::shared().freeMemoryBytes;
    if (!bytes)
        return -1;
    double gigabytes = static_cast<double>(*bytes) / gibibyte;
    return gigabytes > 0 ? gigabytes : -1;
}

long long TLFHardwareInfo::totalMemory()
{
    auto bytes = DeviceProfile::shared().physicalMemoryBytes;
    if (!bytes)
        return -1;
    long long megabytes = *bytes / mebibyte;
    long long remainder = megabytes % 256;
    long long rounded = megabytes - remainder + (remainder >= 128 ? 256 : 0);
    return rounded < 1 ? -1 : rounded;
}

std::string TLFHardwareInfo::accelerometerActive() { return activeText(DeviceProfile::shared().isAccelerometerActive); }
std::string TLFHardwareInfo::gyroActive() { return activeText(DeviceProfile::shared().isGyroActive); }
std::string TLFHardwareInfo::deviceMotionactive() { return activeText(DeviceProfile::shared().isDeviceMotionActive); }

std::string TLFHardwareInfo::flashModel() { return modeText(cameraMode(&DeviceProfile::CameraModes::flashMode), 2); }
std::string TLFHardwareInfo::torchModel() { return modeText(cameraMode(&DeviceProfile::CameraModes::torchMode), 2); }
std::string TLFHardwareInfo::focusaModel() { return modeText(cameraMode(&DeviceProfile::CameraModes::focusMode), 2); }
std::string TLFHardwareInfo::whiteBalanceModel()
{
    return modeText(cameraMode(&DeviceProfile::CameraModes::whiteBalanceMode), 2);
}
std::string TLFHardwareInfo::exposureModel()
{
    return modeText(cameraMode(&DeviceProfile::CameraModes::exposureMode), 3);
}

long long TLFHardwareInfo::activeProcessorNumber()
{
    auto count = DeviceProfile::shared().activeProcessorCount;
    return count ? *count : -1;
}

long long TLFHardwareInfo::processorBusSpeed()
{
    auto hertz = DeviceProfile::shared().processorBusFrequencyHz;
    return hertz && *hertz > 0 ? *hertz / 1000000 : -1;
}

bool TLFHardwareInfo::accessoriesAttached() { return DeviceProfile::shared().externalAccessoryCount > 0; }
long long TLFHardwareInfo::accessoriesNumber() { return DeviceProfile::shared().externalAccessoryCount; }
bool TLFHardwareInfo::accessoriesHeadphone() { return DeviceProfile::shared().isHeadphoneRoute; }
std::string TLFHardwareInfo::processName() { return orUnknown(DeviceProfile::shared().processName); }

long long TLFHardwareInfo::processID()
{
    auto id = DeviceProfile::shared().processID;
    return id > 0 ? id : -1;
}

long long TLFHardwareInfo::deviceOrientation() { return DeviceProfile::shared().statusBarOrientation; }

std::string TLFHardwareInfo::localizationLanguage()
{
    auto& languages = DeviceProfile::shared().preferredLanguages;
    return languages.empty() ? std::string("unknown") : orUnknown(languages.front());
}

std::string TLFHardwareInfo::time()
{
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
    return formatter.stringFromDate(NSDate::date());
}

std::string TLFHardwareInfo::internalIp()
{
    std::string address;
    for (auto& interface : DeviceProfile::shared().networkInterfaces) {
        if (interface.name == "en0" && !interface.ipv4Address.empty())
            address = interface.ipv4Address;
    }
    return address.empty() ? std::string("error") : address;
}

std::string TLFHardwareInfo::outerIp() { return "unknown"; }
std::string TLFHardwareInfo::latitude() { return "unknown"; }
std::string TLFHardwareInfo::longitude() { return "unknown"; }

std::string TLFHardwareInfo::appVersion()
{
    auto version = NSUserDefaults::standardUserDefaults()->objectForKey("CurAppVersion");
    return version.is_string() ? orUnknown(version.get<std::string>()) : std::string("unknown");
}

std::string TLFHardwareInfo::idfa() { return orUnknown(TLBTool::getIDFA()); }

bool TLFHardwareInfo::isJailbroken() { return DeviceProfile::shared().isJailbroken; }
bool TLFHardwareInfo::isDebuggerAttached() { return DeviceProfile::shared().isDebuggerAttached; }
