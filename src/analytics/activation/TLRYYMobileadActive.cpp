#include "src/analytics/activation/TLRYYMobileadActive.h"

#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/TLComUtilURL.h"

#include "platform/core/NSUserDefaults.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(
    TLRYYMobileadActive, TULO_METHOD("reqWithView:success:failed:", [](TLRYYMobileadActive& self, const Values&) {
        // The launch starts it with no view and no callbacks.
        self.reqWithView(nullptr, nullptr, nullptr);
        return Value();
    }))

std::string TLRYYMobileadActive::getStrRequestURL()
{
    auto defaults = NSUserDefaults::standardUserDefaults();
    if (defaults->objectForKey(sentDefaultsKey) == "YES")
        return {};
    defaults->setObject("NO", sentDefaultsKey);
    return TLComUtilURL::getDefaultMobileADUrl();
}

Json TLRYYMobileadActive::getDicParam()
{
    auto facts = TLBaseAppInfo::shared();
    const std::string appId = facts->isPad ? "tuloeshopHD" : "tuloeshop";
    const std::string system = "IOS";
    const std::string version = "69.0.1";
    auto& deviceId = facts->strUDID;
    auto signature = TLBCommonCrypto::md5Encrypt(
        deviceId + deviceId + deviceId + system + version + appId + TLBCommonCrypto::keyOfActivaion());
    return {
        { "mac", deviceId },
        { "udId", deviceId },
        { "openId", deviceId },
        { "mobileSystem", system },
        { "versions", version },
        { "appId", appId },
        { "sign", signature.value_or(std::string()) },
    };
}

void TLRYYMobileadActive::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    NSUserDefaults::standardUserDefaults()->setObject("YES", sentDefaultsKey);
}
