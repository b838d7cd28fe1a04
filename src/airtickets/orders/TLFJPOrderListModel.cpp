/*
 * Registers the two list models with their properties by name and builds the list model from a
 * reply's "data" through toSelf.
 */
#include "src/airtickets/orders/TLFJPOrderListModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJPOrderSummariesModel, TULO_PROPERTY(orderId), TULO_PROPERTY(orderStatus),
    TULO_PROPERTY(travelType), TULO_PROPERTY(sum), TULO_PROPERTY(qcqfcsm), TULO_PROPERTY(validStart),
    TULO_PROPERTY(fcqfcsm), TULO_PROPERTY(validEnd), TULO_PROPERTY(payTotal), TULO_PROPERTY(orderTime),
    TULO_PROPERTY(payTime), TULO_PROPERTY(remainingTime))

TULO_REGISTER_CLASS(TLFJPOrderListModel, TULO_PROPERTY(totalPage), TULO_PROPERTY(page), TULO_PROPERTY(len),
    TULO_PROPERTY(orderSummaries))

TLFJPOrderListModel::TLFJPOrderListModel()
    : orderSummaries { std::make_shared<TLFJPOrderSummariesModel>() }
{
}

// The type is checked before a model is built, because a freshly constructed list already holds
// its one prototype order and so cannot stand for an empty list.
Ref<TLFJPOrderListModel> TLFJPOrderListModel::fromData(const Json& data)
{
    if (!data.is_object())
        return nullptr;
    auto list = std::make_shared<TLFJPOrderListModel>();
    list->toSelf(data);
    return list;
}
