/*
 * Names the service path of the order list and, once the base class has handled a reply, turns its
 * "data" into the list model.
 */
#include "src/airtickets/orders/TLFJPOrderListRequest.h"

#include "src/airtickets/api/TLFJPPublicUnit.h"
#include "src/airtickets/orders/TLFJPOrderListModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJPOrderListRequest)

std::string TLFJPOrderListRequest::getStrRequestURL()
{
    return TLFJPPublicUnit::serviceURL("orders/dflights/orderSummaries");
}

void TLFJPOrderListRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    const auto& reply = idHandleredResult;
    auto data = TLFJPPublicUnit::dataOfReply(reply);
    // The object test has to come first, since value() throws on other JSON types. Returning here
    // sets no model and leaves the reply unwrapped.
    if (!reply.is_object() || reply.value("isSuccess", Json()) != "Y" || !data.is_object())
        return;
    idResultModel = TLFJPOrderListModel::fromData(data);
    // `reply` refers to the very field assigned here: the new object copies it before the field is
    // overwritten, and from then on `reply` would name the wrapped form.
    idHandleredResult = Json { { "handleredResult", reply } };
}
