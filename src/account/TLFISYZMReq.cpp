/*
 * Sends the enciphered device id to the captcha check and boils the reply down to one flag, with
 * the base class's own handling run first on both outcomes.
 */
#include "src/account/TLFISYZMReq.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFISYZMReq, TULO_PROPERTY(st))

std::string TLFISYZMReq::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile" + "/profile/checkIsNeedCaptcha.jsp";
}

Json TLFISYZMReq::getDicParam()
{
    auto facts = TLBAppInfo::shared()->baseInfo;
    auto deviceId = facts ? facts->strUDID : std::string();
    return { { "c", TLBCommonCrypto::desEncrypt(deviceId, TLBCommonCrypto::keyOfMDYZM()).value_or(std::string()) } };
}

void TLFISYZMReq::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    // A missing key yields a null Json, which differs from "Y", so an incomplete reply means no
    // captcha.
    st = idHandleredResult.is_object() && idHandleredResult.value("isNeedCaptcha", Json()) == "Y";
}

void TLFISYZMReq::handleReqFailResult()
{
    SBRequest::handleReqFailResult();
    st = false;
}
