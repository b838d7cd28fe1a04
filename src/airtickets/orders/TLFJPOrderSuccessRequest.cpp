/*
 * Fetches an order's pay summary and, after the base class has handled the reply, turns an
 * accepted one into a model.
 */
#include "src/airtickets/orders/TLFJPOrderSuccessRequest.h"

#include "src/airtickets/api/TLFJPPublicUnit.h"
#include "src/airtickets/orders/TLFJPOrderSucInfoModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJPOrderSuccessRequest)

std::string TLFJPOrderSuccessRequest::getStrRequestURL() { return TLFJPPublicUnit::serviceURL("orders/sdetail"); }

void TLFJPOrderSuccessRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    const auto& reply = idHandleredResult;
    auto data = TLFJPPublicUnit::dataOfReply(reply);
    // On this way out no model is set here and the base class's result stays, so callers have to
    // test idResultModel.
    if (!reply.is_object() || reply.value("isSuccess", Json()) != "Y" || !data.is_object())
        return;
    idResultModel = TLFJPOrderSucInfoModel::fromData(data);
    idHandleredResult = Json { { "handleredResult", reply } };
}
