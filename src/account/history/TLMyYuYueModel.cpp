/*
 * Registers the reservation class and its fields by name; the fields are text throughout, so
 * states and times become numbers only where the row reads them.
 */
#include "src/account/history/TLMyYuYueModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMyYuYueModel, TULO_PROPERTY(productId), TULO_PROPERTY(skuId), TULO_PROPERTY(skuName),
    TULO_PROPERTY(id), TULO_PROPERTY(productImagePath), TULO_PROPERTY(salePrice), TULO_PROPERTY(reducePrice),
    TULO_PROPERTY(isSkuPalmVipPrice), TULO_PROPERTY(skuReducePrice), TULO_PROPERTY(skuReducePriceDesc),
    TULO_PROPERTY(reserveState), TULO_PROPERTY(userReserveState), TULO_PROPERTY(orderId), TULO_PROPERTY(reserveTime),
    TULO_PROPERTY(rushbuyStartTime))
