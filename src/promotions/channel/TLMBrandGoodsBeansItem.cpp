/*
 * Registers the brand sale's preview goods class with its five text properties by name.
 */
#include "src/promotions/channel/TLMBrandGoodsBeansItem.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMBrandGoodsBeansItem, TULO_PROPERTY(itemId), TULO_PROPERTY(skuID), TULO_PROPERTY(isBBC),
    TULO_PROPERTY(skuRushBuyPrice), TULO_PROPERTY(skuThumbImgUrl))
