/*
 * Turns the "data" of a pay summary reply into a model: fromData creates the object and toSelf
 * fills the registered properties, the flights in `tickets` among them.
 */
#include "src/airtickets/orders/TLFJPOrderSucInfoModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJPOrderSucHBInfoModel, TULO_PROPERTY(gx), TULO_PROPERTY(jtcs), TULO_PROPERTY(flightType),
    TULO_PROPERTY(startCity), TULO_PROPERTY(arriveCity), TULO_PROPERTY(startTime), TULO_PROPERTY(arriveTime),
    TULO_PROPERTY(airline), TULO_PROPERTY(airlineNo), TULO_PROPERTY(startPort), TULO_PROPERTY(arrivePort),
    TULO_PROPERTY(startTerminal), TULO_PROPERTY(arriveTerminal))

TULO_REGISTER_CLASS(TLFJPOrderSucInfoModel, TULO_PROPERTY(tuloOrderId), TULO_PROPERTY(totoalCount),
    TULO_PROPERTY(quanCount), TULO_PROPERTY(yuerCount), TULO_PROPERTY(payCount), TULO_PROPERTY(restTime),
    TULO_PROPERTY(tickets))

TLFJPOrderSucInfoModel::TLFJPOrderSucInfoModel()
    : tickets { std::make_shared<TLFJPOrderSucHBInfoModel>() }
{
}

Ref<TLFJPOrderSucInfoModel> TLFJPOrderSucInfoModel::fromData(const Json& data)
{
    if (!data.is_object())
        return nullptr;
    // The constructor puts the prototype flight into `tickets`, and the mapping in toSelf relies
    // on it, so the model is built before it is filled.
    auto model = std::make_shared<TLFJPOrderSucInfoModel>();
    model->toSelf(data);
    return model;
}
