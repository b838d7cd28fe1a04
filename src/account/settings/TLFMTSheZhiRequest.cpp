/*
 * Sends the device's push token and the wanted push state to the push host, then keeps the state
 * the host answers with in intIsOn.
 */
#include "src/account/settings/TLFMTSheZhiRequest.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

TULO_REGISTER_CLASS(TLFMTSheZhiRequest, TULO_PROPERTY(intPush), TULO_PROPERTY(strToken), TULO_PROPERTY(intIsOn))

std::string TLFMTSheZhiRequest::getStrRequestURL() { return TLComUtilReqURL::getRemotePushUrl() + path; }

Json TLFMTSheZhiRequest::getDicParam() { return Json { { "token", strToken }, { "push", std::to_string(intPush) } }; }

void TLFMTSheZhiRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    if (!idHandleredResult.is_object())
        return;
    // A reply without "push" leaves intIsOn as it was, 0 on a new request. The value may come as a
    // number or as text, so 1 and "1" both give 1; text with no leading number gives 0.
    auto push = idHandleredResult.find("push");
    if (push == idHandleredResult.end())
        return;
    if (push->is_number())
        intIsOn = JsonNumber::integerOr<long long>(*push, 0LL);
    else if (push->is_string())
        intIsOn = std::strtoll(push->get<std::string>().c_str(), nullptr, 10);
}
