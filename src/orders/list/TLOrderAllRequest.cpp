/*
 * Turns a successful order list reply into order models and a total, then wraps the reply and its
 * duration as the new handled result. The base handler runs first because its result is the input
 * here. A reply that is not an object, or whose "isSuccess" is not "Y", leaves the earlier orders
 * and total as they were.
 */
#include "src/orders/list/TLOrderAllRequest.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

TULO_REGISTER_CLASS(TLOrderAllRequest, TULO_PROPERTY(totalRecords))

namespace {

}

std::string TLOrderAllRequest::orderListURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/profile/order/userOrderListView.jsp";
}

void TLOrderAllRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    Json reply = idHandleredResult;
    if (!reply.is_object() || reply.value("isSuccess", Json()) != "Y")
        return;
    Json duration = reply.contains("duration") ? reply["duration"] : Json();
    // Reset first, so a reply without a total gives 0 and not the previous reply's number.
    totalRecords = 0;
    if (auto info = reply.find("pageInfo"); info != reply.end() && info->is_object() && info->contains("totalRecords"))
        totalRecords = JsonDescription::longLongValue((*info)["totalRecords"]);
    models.clear();
    if (auto list = reply.find("orderlist"); list != reply.end() && list->is_array()) {
        for (auto& element : *list) {
            auto model = std::make_shared<TLOrderAllModel>();
            model->toSelf(element);
            models.push_back(model);
        }
    }
    // The reply is moved out here, so everything read from it, the duration included, must be
    // taken before this line.
    idHandleredResult = Json { { "handleredResult", std::move(reply) }, { "duration", std::move(duration) } };
}
