/*
 * Registers the brand sale class with its properties by name and starts a new sale with one
 * default preview goods, so brandGoodsBeans is not empty before a reply is mapped.
 */
#include "src/promotions/channel/TLMBrandItem.h"

#include "src/promotions/channel/TLMBrandGoodsBeansItem.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMBrandItem, TULO_PROPERTY(brandImg), TULO_PROPERTY(promMsg), TULO_PROPERTY(idType),
    TULO_PROPERTY(key), TULO_PROPERTY(shopId), TULO_PROPERTY(remainingTime), TULO_PROPERTY(dynamicFlag),
    TULO_PROPERTY(startDate), TULO_PROPERTY(endDate), TULO_PROPERTY(brandGoodsBeans))

TLMBrandItem::TLMBrandItem()
    : brandGoodsBeans { std::make_shared<TLMBrandGoodsBeansItem>() }
{
}
