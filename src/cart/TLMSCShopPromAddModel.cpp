/*
 * Registers a general promotion and the exchange-buy goods it lists in huangouLists. On both
 * levels the choice made in the open sheet has its own property, apart from the server's
 * isSelected and selectNum.
 */
#include "src/cart/TLMSCShopPromAddModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMSCShopPromHuanGouModel, TULO_PROPERTY(skuId), TULO_PROPERTY(productId), TULO_PROPERTY(price),
    TULO_PROPERTY(num), TULO_PROPERTY(skuName), TULO_PROPERTY(imgUrl), TULO_PROPERTY(canSelect),
    TULO_PROPERTY(isSelected), TULO_PROPERTY(unSelectReason), TULO_PROPERTY(isManualSelected))

TULO_REGISTER_CLASS(TLMSCShopPromAddModel, TULO_PROPERTY(promId), TULO_PROPERTY(promFlag), TULO_PROPERTY(huangouFlag),
    TULO_PROPERTY(maxNum), TULO_PROPERTY(selectNum), TULO_PROPERTY(huangouLists), TULO_PROPERTY(strManualSelectedNum))
