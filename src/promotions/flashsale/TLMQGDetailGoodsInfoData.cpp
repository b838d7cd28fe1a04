/*
 * Registers the fields of one SKU entry under their own names, so that they can be reached by
 * name. elapsedSecondsShown is not in the list, which keeps that countdown position out of the
 * mapping.
 */
#include "src/promotions/flashsale/TLMQGDetailGoodsInfoData.h"

#include "platform/core/Registration.h"

// The fields declared as Json carry no element type, so these three name "NSArray" as their
// container.
TULO_REGISTER_CLASS(TLMQGDetailGoodsInfoData, TULO_PROPERTY(grouponActivityId), TULO_PROPERTY(goodsNo),
    TULO_PROPERTY(skuID), TULO_PROPERTY(skuName), TULO_PROPERTY(ad), TULO_PROPERTY(csUrl),
    TULO_PROPERTY(skuThumbImgUrl), TULO_PROPERTY(skuGrouponPriceDesc), TULO_PROPERTY(skuGrouponBuyPrice),
    TULO_PROPERTY(grouponGoodsDesc), TULO_PROPERTY(saleState), TULO_PROPERTY(toBeginTime), TULO_PROPERTY(ramainTime),
    TULO_PROPERTY(boughtNum), TULO_PROPERTY(totalNum), TULO_PROPERTY(everyoneLimitBuyNum), TULO_PROPERTY(goodsShareUrl),
    TULO_PROPERTY(skuOriginalPrice), TULO_PROPERTY(priceDiscount), TULO_PROPERTY(grouponType), TULO_PROPERTY(bbcShopId),
    TULO_PROPERTY_CLASS(goodsImgUrlList, "NSArray"), TULO_PROPERTY(appraiseCount), TULO_PROPERTY(highPraise),
    TULO_PROPERTY_CLASS(attributeList, "NSArray"), TULO_PROPERTY(strAttributesValue),
    TULO_PROPERTY_CLASS(divisionCode, "NSArray"))
