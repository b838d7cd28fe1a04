/*
 * Registers the order model and its item model with their properties by name; an order reaches its
 * items through orderProducts, and no behaviour is added here.
 */
#include "src/orders/returns/TLMWdtlTHHApplyOrder.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMWdtlTHHApplyProduct, TULO_PROPERTY(skuid), TULO_PROPERTY(prodName), TULO_PROPERTY(productid),
    TULO_PROPERTY(quantity), TULO_PROPERTY(imageurl), TULO_PROPERTY(isShowSubmitReturnRequestButton),
    TULO_PROPERTY(shipId), TULO_PROPERTY(commerceItemId), TULO_PROPERTY(detailId))
TULO_REGISTER_CLASS(
    TLMWdtlTHHApplyOrder, TULO_PROPERTY(returnOrderId), TULO_PROPERTY(submitDateTime), TULO_PROPERTY(orderProducts))
