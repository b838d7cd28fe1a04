#pragma once

#include "src/network/SBRequest.h"

#include <string>
#include <utility>
#include <vector>

// The device fingerprint report: the device facts as one signed payload to the fingerprint service (an HTTPS
// host of the settings, "/appfp.htm"), which answers the fingerprint in "data".
class TLFPhoneInfoRequest : public SBRequest {
    TULO_OBJECT(TLFPhoneInfoRequest, SBRequest)
public:
    static constexpr const char* hostSetting = "TLFPhoneInfoRequest.host";

    std::string getStrRequestURL() override;
    // {"attr": Base64 of the payload text, "sha1": SHA-1 of the fingerprint word and the payload text}.
    Json getDicParam() override;
    // Takes the fingerprint from "data".
    void handleReqSuccResult() override;

    // The payload text: every field in key order as a JSON object, its values escaped as JSON strings.
    std::string payloadText() const;

    // The report fields by key, in key order.
    static const std::vector<std::pair<const char*, std::string TLFPhoneInfoRequest::*>>& fieldTable();

    std::string strAccelerometerActive;
    std::string strAccessoriesAttached;
    std::string strAccessoriesHeadphone;
    std::string strAccessoriesNumber;
    std::string strActiveProcessorNumber;
    std::string strAppVersion;
    std::string strDebugger;
    std::string strDeviceMotionactive;
    std::string strDeviceName;
    std::string strDeviceOrientation;
    std::string strDeviceTypeFormat;
    std::string strExposureModel;
    std::string strFlashModel;
    std::string strFocusaModel;
    std::string strFreeDiskSpace;
    std::string strFreeMemory;
    std::string strGyroActive;
    std::string strIdfa;
    std::string strInternalIp;
    std::string strIosVersion;
    std::string strLatitude;
    std::string strLocalizationLanguage;
    std::string strLongitude;
    std::string strMobileCountryCode;
    std::string strMobileNetworkCode;
    std::string strNetworkType;
    std::string strOuterIp;
    std::string strPlatform;
    std::string strProcessName;
    std::string strProcessorBusSpeed;
    std::string strRoot;
    std::string strTargetIphonesSimulator;
    std::string strTime;
    std::string strTorchModel;
    std::string strWhiteBalanceModel;
    // The fingerprint of the latest successful reply.
    std::string strFp;
};
