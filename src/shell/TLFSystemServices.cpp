#include "src/shell/TLFSystemServices.h"

#include "src/shell/TLFHardwareInfo.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Encoding.h"
#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/net/HTTPRequest.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFSystemServices, TULO_SHARED(&TLFSystemServices::sharedServices))

Ref<TLFSystemServices> TLFSystemServices::sharedServices()
{
    static const auto services = std::make_shared<TLFSystemServices>();
    return services;
}

std::string TLFSystemServices::strDeviceName() const { return TLFHardwareInfo::deviceName(); }
std::string TLFSystemServices::strDeviceTypeFormat() const { return TLFHardwareInfo::deviceTypeFormat(); }
std::string TLFSystemServices::strIosVersion() const { return TLFHardwareInfo::iosVersion(); }
std::string TLFSystemServices::strPlatform() const { return TLFHardwareInfo::platform(); }
std::string TLFSystemServices::strNetworkType() const { return TLFHardwareInfo::networkType(); }
std::string TLFSystemServices::strMobileCountryCode() const { return TLFHardwareInfo::mobileCountryCode(); }
std::string TLFSystemServices::strMobileNetworkCode() const { return TLFHardwareInfo::mobileNetworkCode(); }
std::string TLFSystemServices::strFreeDiskSpace() const { return TLFHardwareInfo::freeDiskSpace(false); }
double TLFSystemServices::freeMemory() const { return TLFHardwareInfo::freeMemory(false); }
std::string TLFSystemServices::strAccelerometerActive() const { return TLFHardwareInfo::accelerometerActive(); }
std::string TLFSystemServices::strGyroActive() const { return TLFHardwareInfo::gyroActive(); }
std::string TLFSystemServices::strDeviceMotionactive() const { return TLFHardwareInfo::deviceMotionactive(); }
std::string TLFSystemServices::strFlashModel() const { return TLFHardwareInfo::flashModel(); }
std::string TLFSystemServices::strTorchModel() const { return TLFHardwareInfo::torchModel(); }
std::string TLFSystemServices::strFocusaModel() const { return TLFHardwareInfo::focusaModel(); }
std::string TLFSystemServices::strWhiteBalanceModel() const { return TLFHardwareInfo::whiteBalanceModel(); }
std::string TLFSystemServices::strExposureModel() const { return TLFHardwareInfo::exposureModel(); }
long long TLFSystemServices::ActiveProcessorNumber() const { return TLFHardwareInfo::activeProcessorNumber(); }
long long TLFSystemServices::ProcessorBusSpeed() const { return TLFHardwareInfo::processorBusSpeed(); }
bool TLFSystemServices::AccessoriesAttached() const { return TLFHardwareInfo::accessoriesAttached(); }
long long TLFSystemServices::AccessoriesNumber() const { return TLFHardwareInfo::accessoriesNumber(); }
bool TLFSystemServices::AccessoriesHeadphone() const { return TLFHardwareInfo::accessoriesHeadphone(); }
std::string TLFSystemServices::strProcessName() const { return TLFHardwareInfo::processName(); }
long long TLFSystemServices::deviceOrientation() const { return TLFHardwareInfo::deviceOrientation(); }
std::string TLFSystemServices::strLocalizationLanguage() const { return TLFHardwareInfo::localizationLanguage(); }
std::string TLFSystemServices::strTime() const { return TLFHardwareInfo::time(); }
std::string TLFSystemServices::strInternalIp() const { return TLFHardwareInfo::internalIp(); }
std::string TLFSystemServices::strOuterIp() const { return TLFHardwareInfo::outerIp(); }
std::string TLFSystemServices::strAppVersion() const { return TLFHardwareInfo::appVersion(); }
std::string TLFSystemServices::strIdfa() const { return TLFHardwareInfo::idfa(); }
bool TLFSystemServices::debugger() const { return TLFHardwareInfo::isDebuggerAttached(); }
long long TLFSystemServices::jailbroken() const { return TLFHardwareInfo::isJailbroken() ? 1 : 0; }

void TLFSystemServices::getIPAddressWithCompletion(std::function<void(const std::string& address)> completion)
{
    auto host = NSBundle::mainBundle()->setting(hostSetting);
    auto url = (host.is_string() ? host.get<std::string>() : std::string()) + "/ip";
    DispatchQueue::global()->async([url, completion = std::move(completion)] {
        auto request = HTTPRequest::requestWithURL(url);
        request->timeOutSeconds = addressTimeOutSeconds;
        request->startSynchronous();
        const auto& body = request->responseData();
        auto address = !request->error() && Encoding::isValidUtf8(body) ? body : std::string("0.0.0.0");
        DispatchQueue::main()->async([completion, address] {
            if (completion)
                completion(address);
        });
    });
}
