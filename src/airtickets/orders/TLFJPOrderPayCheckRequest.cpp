/*
 * Asks the service about one order, sending the user's profileID with the order number, and
 * repacks an accepted reply; any other reply stays as the base class left it.
 */
#include "src/airtickets/orders/TLFJPOrderPayCheckRequest.h"

#include "src/account/TLFUserInfo.h"
#include "src/airtickets/api/TLFJPPublicUnit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJPOrderPayCheckRequest, TULO_PROPERTY(tuloOrderId))

std::string TLFJPOrderPayCheckRequest::getStrRequestURL() { return TLFJPPublicUnit::serviceURL("orders/valid"); }

Json TLFJPOrderPayCheckRequest::getDicParam()
{
    auto user = TLFUserInfo::shared();
    return TLFJPPublicUnit::getFJPRequestEncryptDict(
        { { "profileID", user ? user->profileID : std::string() }, { "tuloOrderId", tuloOrderId } }, true);
}

void TLFJPOrderPayCheckRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    const auto& reply = idHandleredResult;
    auto data = TLFJPPublicUnit::dataOfReply(reply);
    // `reply` refers to idHandleredResult itself, so the new object is built in full before the
    // assignment replaces it.
    if (reply.is_object() && reply.value("isSuccess", Json()) == "Y" && data.is_object())
        idHandleredResult = Json { { "data", data }, { "handleredResult", reply } };
}
