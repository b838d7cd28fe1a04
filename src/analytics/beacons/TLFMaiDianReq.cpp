#include "src/analytics/beacons/TLFMaiDianReq.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFMaiDianReq, TULO_PROPERTY(strF))

std::string TLFMaiDianReq::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile" + "/images/logo/mobileLogo.png";
}

Json TLFMaiDianReq::getDicParam()
{
    auto facts = TLBAppInfo::shared()->baseInfo;
    auto deviceId = facts ? facts->strUDID : std::string();
    // An empty id is enciphered all the same: the back end expects one padding block, never an empty value.
    return { { strF, TLBCommonCrypto::desEncrypt(deviceId, TLBCommonCrypto::keyOfMD()).value_or(std::string()) } };
}
