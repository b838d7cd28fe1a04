/*
 * Registers the price, stock and sale properties by name.
 */
#include "src/home/content/TLMPriceBean.h"

#include "platform/core/Registration.h"

// skuPriceType is held as Json, which fits a number and null alike, so its class is named by hand
// as NSNumber; for the others the macro is given the member alone. An entry must be spelled
// exactly as its member, ramainTime included.
TULO_REGISTER_CLASS(TLMPriceBean, TULO_PROPERTY(skuOriginalPrice), TULO_PROPERTY(skuPrice), TULO_PROPERTY(skuPriceDesc),
    TULO_PROPERTY_CLASS(skuPriceType, "NSNumber"), TULO_PROPERTY(skuSalePrice), TULO_PROPERTY(rushBuyItemId),
    TULO_PROPERTY(skuRushBuyPrice), TULO_PROPERTY(discountRate), TULO_PROPERTY(limitNum), TULO_PROPERTY(remainNum),
    TULO_PROPERTY(totalNum), TULO_PROPERTY(saleNum), TULO_PROPERTY(remainNumDesc), TULO_PROPERTY(rushBuyState),
    TULO_PROPERTY(everyoneLimitBuyNum), TULO_PROPERTY(delayTime), TULO_PROPERTY(delayEndTime), TULO_PROPERTY(startDate),
    TULO_PROPERTY(endDate), TULO_PROPERTY(skuGrouponBuyPrice), TULO_PROPERTY(salePromoItem), TULO_PROPERTY(boughtNum),
    TULO_PROPERTY(startNum), TULO_PROPERTY(saleState), TULO_PROPERTY(priceDiscount), TULO_PROPERTY(ramainTime))
