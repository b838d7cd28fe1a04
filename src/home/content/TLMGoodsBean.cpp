/*
 * Registers the product's ids, name, thumbnail and nested price object; priceBean gets no default
 * object here.
 */
#include "src/home/content/TLMGoodsBean.h"

#include "src/home/content/TLMPriceBean.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMGoodsBean, TULO_PROPERTY(productID), TULO_PROPERTY(skuID), TULO_PROPERTY(skuName),
    TULO_PROPERTY(skuNo), TULO_PROPERTY(skuThumbImgUrl), TULO_PROPERTY(priceBean))
