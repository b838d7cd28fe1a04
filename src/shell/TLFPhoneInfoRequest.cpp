/*
 * Turns the report's members into the parameters of a signed request and picks the fingerprint out
 * of the reply. The field table pairs each JSON key with a member pointer; payloadText walks it to
 * write the JSON text, and getDicParam hashes and encodes that one text. The table's order is thus
 * the order of the signed characters, and moving a row changes the digest. After a successful
 * reply the result waits in strFp for the sender's success handler.
 */
#include "src/shell/TLFPhoneInfoRequest.h"

#include "src/foundation/TLBCommonCrypto.h"

#include "platform/core/Encoding.h"
#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

// strFp is registered like the report fields, but it has no row in the field table and so is not
// sent.
TULO_REGISTER_CLASS(TLFPhoneInfoRequest, TULO_PROPERTY(strAccelerometerActive), TULO_PROPERTY(strAccessoriesAttached), TULO_PROPERTY(strAccessoriesHeadphone), TULO_PROPERTY(strAccessoriesNumber), TULO_PROPERTY(strActiveProcessorNumber), TULO_PROPERTY(strAppVersion), TULO_PROPERTY(strDebugger), TULO_PROPERTY(strDeviceMotionactive), TULO_PROPERTY(strDeviceName), TULO_PROPERTY(strDeviceOrientation), TULO_PROPERTY(strDeviceTypeFormat), TULO_PROPERTY(strExposureModel), TULO_PROPERTY(strFlashModel), TULO_PROPERTY(strFocusaModel), TULO_PROPERTY(strFreeDiskSpace), TULO_PROPERTY(strFreeMemory), TULO_PROPERTY(strGyroActive), TULO_PROPERTY(strIdfa), TULO_PROPERTY(strInternalIp), TULO_PROPERTY(strIosVersion), TULO_PROPERTY(strLatitude), TULO_PROPERTY(strLocalizationLanguage), TULO_PROPERTY(strLongitude), TULO_PROPERTY(strMobileCountryCode), TULO_PROPERTY(strMobileNetworkCode), TULO_PROPERTY(strNetworkType), TULO_PROPERTY(strOuterIp), TULO_PROPERTY(strPlatform), TULO_PROPERTY(strProcessName), TULO_PROPERTY(strProcessorBusSpeed), TULO_PROPERTY(strRoot), TULO_PROPERTY(strTargetIphonesSimulator), TULO_PROPERTY(strTime), TULO_PROPERTY(strTorchModel), TULO_PROPERTY(strWhiteBalanceModel), TULO_PROPERTY(strFp))

namespace {

// A value as a JSON string: a quote or a backslash in a device name cannot end the value or add a field.
std::string quoted(const std::string& value) { return JsonDescription::jsonText(Json(value)); }
}

// The keys hold no digits, so the numeric-aware order the service expects is plain character order.
const std::vector<std::pair<const char*, std::string TLFPhoneInfoRequest::*>>& TLFPhoneInfoRequest::fieldTable()
{
    // Built once and shared by all instances, since it holds member pointers and no values. A new
    // report field needs a member and a row at its place in character order: "accessoriesNumber"
    // stands before "activeProcessorNumber" because "acc" sorts before "act".
    static const std::vector<std::pair<const char*, std::string TLFPhoneInfoRequest::*>> table {
    { "accelerometerActive", &TLFPhoneInfoRequest::strAccelerometerActive },
    { "accessoriesAttached", &TLFPhoneInfoRequest::strAccessoriesAttached },
    { "accessoriesHeadphone", &TLFPhoneInfoRequest::strAccessoriesHeadphone },
    { "accessoriesNumber", &TLFPhoneInfoRequest::strAccessoriesNumber },
    { "activeProcessorNumber", &TLFPhoneInfoRequest::strActiveProcessorNumber },
    { "appVersion", &TLFPhoneInfoRequest::strAppVersion },
    { "debugger", &TLFPhoneInfoRequest::strDebugger },
    { "deviceMotionactive", &TLFPhoneInfoRequest::strDeviceMotionactive },
    { "deviceName", &TLFPhoneInfoRequest::strDeviceName },
    { "deviceOrientation", &TLFPhoneInfoRequest::strDeviceOrientation },
    { "deviceTypeFormat", &TLFPhoneInfoRequest::strDeviceTypeFormat },
    { "exposureModel", &TLFPhoneInfoRequest::strExposureModel },
    { "flashModel", &TLFPhoneInfoRequest::strFlashModel },
    { "focusaModel", &TLFPhoneInfoRequest::strFocusaModel },
    { "freeDiskSpace", &TLFPhoneInfoRequest::strFreeDiskSpace },
    { "freeMemory", &TLFPhoneInfoRequest::strFreeMemory },
    { "gyroActive", &TLFPhoneInfoRequest::strGyroActive },
    { "idfa", &TLFPhoneInfoRequest::strIdfa },
    { "internalIp", &TLFPhoneInfoRequest::strInternalIp },
    { "iosVersion", &TLFPhoneInfoRequest::strIosVersion },
    { "latitude", &TLFPhoneInfoRequest::strLatitude },
    { "localizationLanguage", &TLFPhoneInfoRequest::strLocalizationLanguage },
    { "longitude", &TLFPhoneInfoRequest::strLongitude },
    { "mobileCountryCode", &TLFPhoneInfoRequest::strMobileCountryCode },
    { "mobileNetworkCode", &TLFPhoneInfoRequest::strMobileNetworkCode },
    { "networkType", &TLFPhoneInfoRequest::strNetworkType },
    { "outerIp", &TLFPhoneInfoRequest::strOuterIp },
    { "platform", &TLFPhoneInfoRequest::strPlatform },
    { "processName", &TLFPhoneInfoRequest::strProcessName },
    { "processorBusSpeed", &TLFPhoneInfoRequest::strProcessorBusSpeed },
    { "root", &TLFPhoneInfoRequest::strRoot },
    { "targetIphonesSimulator", &TLFPhoneInfoRequest::strTargetIphonesSimulator },
    { "time", &TLFPhoneInfoRequest::strTime },
    { "torchModel", &TLFPhoneInfoRequest::strTorchModel },
    { "whiteBalanceModel", &TLFPhoneInfoRequest::strWhiteBalanceModel },
    };
    return table;
}

std::string TLFPhoneInfoRequest::getStrRequestURL()
{
    // A setting that is absent or no text counts as an empty host, which leaves "/appfp.htm"
    // alone.
    auto host = NSBundle::mainBundle()->setting(hostSetting);
    return (host.is_string() ? host.get<std::string>() : std::string()) + "/appfp.htm";
}

std::string TLFPhoneInfoRequest::payloadText() const
{
    // The text is joined by hand, so the table alone decides the order and no spaces get in.
    std::string text = "{";
    for (auto& [key, member] : fieldTable()) {
        // A length of 1 means that only "{" has been written, so the first field gets no comma and
        // each later one does.
        if (text.size() > 1)
            text += ",";
        // An empty member is still written, as "key":"", so the set of keys is the same in each
        // report.
        text += quoted(key) + ":" + quoted(this->*member);
    }
    return text + "}";
}

Json TLFPhoneInfoRequest::getDicParam()
{
    // Taken once and used for both parameters, so the digest belongs to exactly the text that is
    // sent.
    auto text = payloadText();
    // The key text goes in front of the payload, and the hash covers the plain JSON, not its
    // Base64 form. If hashing gives nothing, "sha1" is sent as an empty text.
    auto digest = TLBCommonCrypto::sha1Encrypt(TLBCommonCrypto::keyOfDeviceFingerprint() + text,
        TLBCommonCrypto::CipherEncoding::Hex, TLBCommonCrypto::OutFormat::Text);
    return Json { { "attr", Encoding::base64Encode(text) }, { "sha1", Text::lowercase(digest.value_or("")) } };
}

void TLFPhoneInfoRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    // The sender reuses the request object, so the old fingerprint is cleared before the checks;
    // otherwise a reply without usable data would seem to repeat it.
    strFp.clear();
    const auto& reply = idHandleredResult;
    if (!reply.is_object())
        return;
    // A missing "data", or one of another type such as {"data": 5}, leaves strFp empty, and the
    // sender then does not write the keychain.
    auto data = reply.find("data");
    if (data != reply.end() && data->is_string())
        strFp = data->get<std::string>();
}
