/*
 * Registers the shop's four fields and seeds shopGoodsBeanList with one default TLMGoodsBean, so a
 * new shop's list has size 1.
 */
#include "src/home/content/TLMShopTempletItem.h"

#include "src/home/content/TLMGoodsBean.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMShopTempletItem, TULO_PROPERTY(shopId), TULO_PROPERTY(visitCount), TULO_PROPERTY(typeName),
    TULO_PROPERTY(shopGoodsBeanList))

TLMShopTempletItem::TLMShopTempletItem()
    : shopGoodsBeanList { std::make_shared<TLMGoodsBean>() }
{
}
