/*
 * Collects facts about the device into one report object, sends it, and spreads the fingerprint
 * from the answer to the keychain, the app facts and the caller's block. getPhoneInfo stores the
 * block first and then starts the request; both reply handlers read that stored block, so the
 * block of the latest call is the one that hears an answer. The report object is made once and
 * refilled before each send.
 */
#include "src/shell/TLFPhoneInfo.h"

#include "src/foundation/TLBKeyChain.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/shell/TLFPhoneInfoRequest.h"
#include "src/shell/TLFSystemServices.h"

#include "platform/core/NSUserDefaults.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace {

Ref<TLFPhoneInfo>& sharedPhoneInfo()
{
    // The slot is handed out by reference, so shared can fill it and resetForTesting can empty it.
    static Ref<TLFPhoneInfo> instance;
    return instance;
}

// Yes/no facts travel as "1" for yes and "2" for no.
std::string oneOrTwo(bool isYes) { return isYes ? "1" : "2"; }

// The user default when it is a non-empty text, else "unknown".
std::string storedCoordinate(const char* key)
{
    // The type is tested before the text is read, because get<std::string> throws on other JSON
    // types. A coordinate stored as a number therefore also reports "unknown".
    auto value = NSUserDefaults::standardUserDefaults()->objectForKey(key);
    return value.is_string() && !value.get<std::string>().empty() ? value.get<std::string>() : std::string("unknown");
}

}

TULO_REGISTER_CLASS(TLFPhoneInfo, TULO_SHARED(&TLFPhoneInfo::shared),
    TULO_METHOD("getPhoneInfo:", [](TLFPhoneInfo& info, const Values& arguments) {
        // Stays empty when the first argument is missing or no callback; the report is still sent
        // and nobody is called back.
        TLFPhoneInfo::Completion completion;
        if (auto* block = arguments.empty() ? nullptr : arguments[0].callback())
            completion = [block = *block](const std::string& fingerprint) { block({ Value(fingerprint) }); };
        info.getPhoneInfo(std::move(completion));
        return Value();
    }))

Ref<TLFPhoneInfo> TLFPhoneInfo::shared()
{
    auto& instance = sharedPhoneInfo();
    if (!instance)
        instance = std::make_shared<TLFPhoneInfo>();
    return instance;
}

void TLFPhoneInfo::resetForTesting() { sharedPhoneInfo() = nullptr; }

void TLFPhoneInfo::getPhoneInfo(Completion completion)
{
    // Must be stored before the request starts, as the reply handlers look only here.
    blcokGetPhoneInfo = std::move(completion);
    req_URL_PhoneInfo();
}

void TLFPhoneInfo::req_URL_PhoneInfo()
{
    if (!reqPI)
        reqPI = std::make_shared<TLFPhoneInfoRequest>();
    auto facts = TLFSystemServices::sharedServices();
    auto& report = *reqPI;
    // snprintf cuts at the buffer's size instead of writing past it; 1.5 becomes "1.50 GB".
    char memory[64];
    std::snprintf(memory, sizeof memory, "%.2f GB", facts->freeMemory());
    report.strAccelerometerActive = facts->strAccelerometerActive();
    report.strAccessoriesAttached = oneOrTwo(facts->AccessoriesAttached());
    report.strAccessoriesHeadphone = oneOrTwo(facts->AccessoriesHeadphone());
    report.strAccessoriesNumber = std::to_string(facts->AccessoriesNumber());
    report.strActiveProcessorNumber = std::to_string(facts->ActiveProcessorNumber());
    report.strAppVersion = facts->strAppVersion();
    report.strDebugger = oneOrTwo(facts->debugger());
    report.strDeviceMotionactive = facts->strDeviceMotionactive();
    report.strDeviceName = facts->strDeviceName();
    report.strDeviceOrientation = std::to_string(facts->deviceOrientation());
    report.strDeviceTypeFormat = facts->strDeviceTypeFormat();
    report.strExposureModel = facts->strExposureModel();
    report.strFlashModel = facts->strFlashModel();
    report.strFocusaModel = facts->strFocusaModel();
    report.strFreeDiskSpace = facts->strFreeDiskSpace();
    report.strFreeMemory = memory;
    report.strGyroActive = facts->strGyroActive();
    report.strIdfa = facts->strIdfa();
    report.strInternalIp = facts->strInternalIp();
    report.strIosVersion = facts->strIosVersion();
    report.strLatitude = storedCoordinate("DeviceLatitude");
    report.strLocalizationLanguage = facts->strLocalizationLanguage();
    report.strLongitude = storedCoordinate("DeviceLongitude");
    report.strMobileCountryCode = facts->strMobileCountryCode();
    report.strMobileNetworkCode = facts->strMobileNetworkCode();
    report.strNetworkType = facts->strNetworkType();
    report.strOuterIp = facts->strOuterIp();
    report.strPlatform = "IOS";
    report.strProcessName = facts->strProcessName();
    report.strProcessorBusSpeed = std::to_string(facts->ProcessorBusSpeed());
    // Just the value 1 counts as yes; every other result is reported as "2".
    report.strRoot = facts->jailbroken() == 1 ? "1" : "2";
    report.strTargetIphonesSimulator = "1";
    report.strTime = facts->strTime();
    report.strTorchModel = facts->strTorchModel();
    report.strWhiteBalanceModel = facts->strWhiteBalanceModel();
    // This object owns the request through reqPI, so the reply blocks hold it weakly to avoid a
    // cycle. A reply that arrives after its release does nothing.
    WeakRef<TLFPhoneInfo> weakSelf = self<TLFPhoneInfo>();
    reqPI->reqSuccess(
        [weakSelf](TLBaseDataRequest& request, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqSucc_URL_PI(request);
        },
        [weakSelf](TLBaseDataRequest& request, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_URL_PI(request);
        },
        [](TLBaseDataRequest&) { });
}

void TLFPhoneInfo::reqSucc_URL_PI(TLBaseDataRequest&)
{
    // Keeps the object alive to the end of the method, even if the block drops the last outside
    // reference.
    auto protectedSelf = self<TLFPhoneInfo>();
    auto fingerprint = reqPI ? reqPI->strFp : std::string();
    // An empty fingerprint leaves the keychain item as it was, whereas the app facts below take
    // the empty text too.
    if (!fingerprint.empty())
        TLBKeyChain::setValues(Json(fingerprint), keychainItem);
    TLBaseAppInfo::shared()->setStrDeviceFingerprints(fingerprint);
    // Called after both stores, so the block can already read the new fingerprint from them.
    if (blcokGetPhoneInfo)
        blcokGetPhoneInfo(fingerprint);
}

// Failure touches neither the keychain nor the app facts; the block hears "", the same as for a
// successful reply without a fingerprint.
void TLFPhoneInfo::reqFail_URL_PI(TLBaseDataRequest&)
{
    auto protectedSelf = self<TLFPhoneInfo>();
    if (blcokGetPhoneInfo)
        blcokGetPhoneInfo("");
}
