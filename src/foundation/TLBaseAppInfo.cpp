/*
 * Gathers the device, install and screen facts into one process-wide object, built on first
 * request. The plain public fields are filled before the object is stored in the static state, so
 * a caller of shared() sees them complete. The fingerprint, network type and IP can be set later,
 * so they pass through the object's own mutex.
 */
#include "src/foundation/TLBaseAppInfo.h"

#include "src/foundation/TLBKeyChain.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLBaseAppInfo, TULO_SHARED(&TLBaseAppInfo::shared))

namespace {

struct BaseAppInfoState {
    std::mutex mutex;
    Ref<TLBaseAppInfo> instance; // Guarded by mutex.
};

BaseAppInfoState& baseAppInfoState()
{
    static BaseAppInfoState state;
    return state;
}

std::string sizeText(double width, double height)
{
    // The casts drop the fraction instead of rounding: 414.7 by 736 gives "414*736".
    return std::to_string(static_cast<int>(width)) + "*" + std::to_string(static_cast<int>(height));
}

}

Ref<TLBaseAppInfo> TLBaseAppInfo::shared()
{
    auto& state = baseAppInfoState();
    // Held through initInfo, so concurrent first callers wait and then get the same finished
    // object. Nothing reached from initInfo may call shared(), because std::mutex is not
    // recursive.
    std::lock_guard lock(state.mutex);
    if (!state.instance) {
        auto instance = std::make_shared<TLBaseAppInfo>();
        instance->initInfo();
        state.instance = std::move(instance);
    }
    return state.instance;
}

void TLBaseAppInfo::resetForTesting()
{
    auto& state = baseAppInfoState();
    std::lock_guard lock(state.mutex);
    // Drops only this reference; whoever still holds the old object keeps it with its old facts.
    state.instance = nullptr;
}

void TLBaseAppInfo::initInfo()
{
    initDeviceInfo();
    initAppInfo();
}

void TLBaseAppInfo::initDeviceInfo()
{
    auto& device = DeviceProfile::shared();
    strName = device.name;
    strModel = device.model;
    strSysName = device.systemName;
    strSysVersion = device.systemVersion;
    strCarrier = TLBTool::getCarrier();
    isPad = device.userInterfaceIdiom == UserInterfaceIdiom::Pad;
    strDeviceName = isPad ? "iPad" : "iPhone";
    auto fingerprint = TLBKeyChain::getValuesForKey("DeviceFingerprinting");
    // get<std::string>() throws on a value that is not a string, so a missing or differently typed
    // entry becomes "".
    setStrDeviceFingerprints(fingerprint.is_string() ? fingerprint.get<std::string>() : std::string());
}

void TLBaseAppInfo::initAppInfo()
{
    // Asked before the device id is read: reading it stores it on the very first start.
    isFirstInstall = TLBTool::isFirstInstall();
    isFirstInstallOrReInstall = TLBTool::isFirstInstallOrReInstall();
    strUDID = TLBTool::getIDFA();
    strChannel = TLBTool::getChannel();
    setStrIP({});
    auto screen = UIScreen::mainScreen();
    auto bounds = screen->bounds();
    auto scale = screen->scale();
    strScreenWH = sizeText(bounds.size.width, bounds.size.height);
    // Scaled before the fraction is dropped: 375 by 667 points at scale 2 give "750*1334".
    strScreenPixWH = sizeText(bounds.size.width * scale, bounds.size.height * scale);
    setIsSupportedHTTPS(true);
    setIsDownloadURLImage(!TLBTool::getNSUserDefaultsBoolForKey("MODE_No_Image"));
}

std::string TLBaseAppInfo::strDeviceFingerprints() const
{
    std::lock_guard lock(_mutex);
    // The copy is made while the lock is held; a returned reference would be read after its
    // release.
    return _strDeviceFingerprints;
}

void TLBaseAppInfo::setStrDeviceFingerprints(const std::string& value)
{
    std::lock_guard lock(_mutex);
    _strDeviceFingerprints = value;
}

std::string TLBaseAppInfo::strNetType() const
{
    std::lock_guard lock(_mutex);
    return _strNetType;
}

void TLBaseAppInfo::setStrNetType(const std::string& value)
{
    std::lock_guard lock(_mutex);
    _strNetType = value;
}

std::string TLBaseAppInfo::strIP() const
{
    std::lock_guard lock(_mutex);
    return _strIP;
}

void TLBaseAppInfo::setStrIP(const std::string& value)
{
    std::lock_guard lock(_mutex);
    _strIP = value;
}
