/*
 * Registers the top-up order model with the class registry, together with its text fields under
 * their own names.
 */
#include "src/orders/list/TLMobileListModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMobileListModel, TULO_PROPERTY(downPrice), TULO_PROPERTY(mobile), TULO_PROPERTY(orderAmount),
    TULO_PROPERTY(orderId), TULO_PROPERTY(orderStatus), TULO_PROPERTY(orderSubmitTime), TULO_PROPERTY(skuId),
    TULO_PROPERTY(skuName), TULO_PROPERTY(skuThumbImgUrl))
