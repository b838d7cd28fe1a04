/*
 * Builds the requests that read and cancel an order. Both send the same member and order
 * parameters, and only the reading one turns its reply into a model.
 */
#include "src/airtickets/orders/TLFJPOrderDetailRequest.h"

#include "src/account/TLFUserInfo.h"
#include "src/airtickets/api/TLFJPPublicUnit.h"
#include "src/airtickets/orders/TLFJPOrderDetailModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJPOrderDetailRequest, TULO_PROPERTY(tuloOrderId))
TULO_REGISTER_CLASS(TLFJPOrderCancleRequest, TULO_PROPERTY(tuloOrderId))

namespace {

// Without a signed-in user the profile id is sent as an empty string instead of being left out.
Json memberAndOrder(const std::string& tuloOrderId)
{
    auto user = TLFUserInfo::shared();
    return TLFJPPublicUnit::getFJPRequestEncryptDict(
        { { "profileID", user ? user->profileID : std::string() }, { "tuloOrderId", tuloOrderId } }, true);
}

}

std::string TLFJPOrderDetailRequest::getStrRequestURL() { return TLFJPPublicUnit::serviceURL("orders/detail"); }

Json TLFJPOrderDetailRequest::getDicParam() { return memberAndOrder(tuloOrderId); }

void TLFJPOrderDetailRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    const auto& reply = idHandleredResult;
    auto data = TLFJPPublicUnit::dataOfReply(reply);
    // The object test comes first because value() throws on any other JSON type. Returning here
    // leaves idResultModel unset by this method, and the detail screen then keeps the order it
    // shows.
    if (!reply.is_object() || reply.value("isSuccess", Json()) != "Y" || !data.is_object())
        return;
    idResultModel = TLFJPOrderDetailModel::fromData(data);
    // The reply is copied into the wrapper before the assignment replaces it. After this line the
    // reference reply names the wrapper, so nothing below may read it as the original.
    idHandleredResult = Json { { "handleredResult", reply } };
}

std::string TLFJPOrderCancleRequest::getStrRequestURL() { return TLFJPPublicUnit::serviceURL("orders/cancel"); }

Json TLFJPOrderCancleRequest::getDicParam() { return memberAndOrder(tuloOrderId); }
