/*
 * Turns one JSON shipping event into a model, whose fields must be registered here for the event's
 * keys to reach them.
 */
#include "src/account/messages/TLMMTWuLiuListModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMMTWuLiuListModel, TULO_PROPERTY(orderId), TULO_PROPERTY(shippingType),
    TULO_PROPERTY(productName), TULO_PROPERTY(time), TULO_PROPERTY(shippingGroupId))

Ref<TLMMTWuLiuListModel> TLMMTWuLiuListModel::wuLiuWithDict(const Json& event)
{
    auto model = std::make_shared<TLMMTWuLiuListModel>();
    model->toSelf(event);
    return model;
}
