/*
 * Builds the address and the signed parameters of the shake game's requests. The base class fills
 * in the same two parameters for each of them, and the subclasses differ only in the page they ask
 * for.
 */
#include "src/account/coupons/TLYaoYaoXingRequests.h"

#include "src/account/coupons/CouponSupport.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBaseAppInfo.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLYaoYaoXingRequest)
TULO_REGISTER_CLASS(TLYaoYaoXingGlobalShakePrizeRequest)
TULO_REGISTER_CLASS(TLYaoYaoXingShakePrizeRequest)
TULO_REGISTER_CLASS(TLYaoYaoXingTakeUpshakePrizeRequest)

std::string TLYaoYaoXingRequest::sign(const std::string& deviceId)
{
    // The key follows the id with no separator. If no digest comes back, the signature is an empty
    // string.
    return TLBCommonCrypto::md5Encrypt(deviceId + TLBCommonCrypto::keyOfYYX()).value_or("");
}

Json TLYaoYaoXingRequest::getDicParam()
{
    auto info = TLBAppInfo::shared()->baseInfo;
    // Without app info the id is empty, and the signature then covers the key alone.
    auto deviceId = info ? info->strUDID : std::string();
    return Json { { "imei", deviceId }, { "sign", sign(deviceId) } };
}

std::string TLYaoYaoXingGlobalShakePrizeRequest::getStrRequestURL()
{
    return CouponSupport::mobileURL("/promotion/tuloshakeprize/globalShakePrize.jsp");
}

std::string TLYaoYaoXingShakePrizeRequest::getStrRequestURL()
{
    return CouponSupport::mobileURL("/promotion/tuloshakeprize/shakePrize.jsp");
}

std::string TLYaoYaoXingTakeUpshakePrizeRequest::getStrRequestURL()
{
    return CouponSupport::mobileURL("/promotion/tuloshakeprize/takeUpshakePrize.jsp");
}
