/*
 * Registers the group-buy goods record and names its properties for lookup at run time. The names
 * repeat the header's fields letter for letter, "ramainTime" included, so a field renamed or
 * removed there has to change here too.
 */
#include "src/promotions/groupbuy/TLMTGGoodsDetail.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMTGGoodsDetail, TULO_PROPERTY(salePromoItemId), TULO_PROPERTY(grouponGoodsImgUrl),
    TULO_PROPERTY(skuName), TULO_PROPERTY(skuGrouponBuyPriceDesc), TULO_PROPERTY(skuOriginalPriceDesc),
    TULO_PROPERTY(boughtNum), TULO_PROPERTY(isBbc), TULO_PROPERTY(saleState), TULO_PROPERTY(ramainTime),
    TULO_PROPERTY(goodsNo), TULO_PROPERTY(skuID), TULO_PROPERTY(skuNo), TULO_PROPERTY(skuThumbImgUrl),
    TULO_PROPERTY(skuGrouponBuyPrice), TULO_PROPERTY(skuOriginalPrice), TULO_PROPERTY(priceDiscount),
    TULO_PROPERTY(startNum), TULO_PROPERTY(grouponGoodsMark), TULO_PROPERTY(categoryColor),
    TULO_PROPERTY(everyoneLimitBuyNum), TULO_PROPERTY(grouponType))
