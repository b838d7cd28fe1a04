/*
 * Requests the server's extra entries for the other-orders screen and turns the reply into models.
 * The reply is read into a temporary TLMAllOrderOtherList, from which only the entries are kept.
 */
#include "src/orders/list/TLROrderOther.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMOrderOtherUnit, TULO_PROPERTY(orderName), TULO_PROPERTY(orderIcon), TULO_PROPERTY(orderUrl),
    TULO_PROPERTY(intOrderCount))
TULO_REGISTER_CLASS(TLMAllOrderOtherList, TULO_PROPERTY(orderMenuList), TULO_PROPERTY(orderArray))
TULO_REGISTER_CLASS(TLMAllOrderOtherItem)
TULO_REGISTER_CLASS(TLROrderOther)

TLMAllOrderOtherList::TLMAllOrderOtherList()
    : orderMenuList { std::make_shared<TLMOrderOtherUnit>() }
{
}

std::string TLROrderOther::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/order/orderQueryFilter.jsp";
}

void TLROrderOther::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    // Without this return aryOrderOther would end up set after every reply, and a caller could not
    // tell an unusable one from a real list.
    if (!idHandleredResult.is_object() || idHandleredResult.empty())
        return;
    auto reply = std::make_shared<TLMAllOrderOtherList>();
    reply->toSelf(idHandleredResult);
    // The counters in orderArray are not copied and go with the local reply object.
    aryOrderOther = reply->orderMenuList;
}
