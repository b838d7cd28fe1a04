#pragma once

#include "platform/core/NSObject.h"

#include <functional>
#include <string>

// One getter per device fact of the fingerprint report; each reads the fact afresh through TLFHardwareInfo.
// Main thread, except getIPAddressWithCompletion, which fetches on a background queue.
class TLFSystemServices : public NSObject {
    TULO_OBJECT(TLFSystemServices, NSObject)
public:
    static constexpr const char* hostSetting = "TLFSystemServices.host";
    static constexpr double addressTimeOutSeconds = 8;

    static Ref<TLFSystemServices> sharedServices();

    std::string strDeviceName() const;
    std::string strDeviceTypeFormat() const;
    std::string strIosVersion() const;
    std::string strPlatform() const;
    std::string strNetworkType() const;
    std::string strMobileCountryCode() const;
    std::string strMobileNetworkCode() const;
    std::string strFreeDiskSpace() const;
    double freeMemory() const;
    std::string strAccelerometerActive() const;
    std::string strGyroActive() const;
    std::string strDeviceMotionactive() const;
    std::string strFlashModel() const;
    std::string strTorchModel() const;
    std::string strFocusaModel() const;
    std::string strWhiteBalanceModel() const;
    std::string strExposureModel() const;
    long long ActiveProcessorNumber() const;
    long long ProcessorBusSpeed() const;
    bool AccessoriesAttached() const;
    long long AccessoriesNumber() const;
    bool AccessoriesHeadphone() const;
    std::string strProcessName() const;
    long long deviceOrientation() const;
    std::string strLocalizationLanguage() const;
    std::string strTime() const;
    std::string strInternalIp() const;
    std::string strOuterIp() const;
    std::string strAppVersion() const;
    std::string strIdfa() const;
    bool debugger() const;
    // 1 when the device is reported modified, 0 when intact.
    long long jailbroken() const;

    // Fetches the public address from the address-echo service and hands it to the block on the main queue;
    // "0.0.0.0" on any error.
    void getIPAddressWithCompletion(std::function<void(const std::string& address)> completion);
};
