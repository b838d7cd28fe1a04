/*
 * Registers the product entry with its two references, goodsBean and priceBean, as named
 * properties.
 */
#include "src/home/content/TLMProductItem.h"

#include "src/home/content/TLMGoodsBean.h"
#include "src/home/content/TLMPriceBean.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMProductItem, TULO_PROPERTY(goodsBean), TULO_PROPERTY(priceBean))
