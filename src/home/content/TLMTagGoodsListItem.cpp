/*
 * Registers the tag's six fields and seeds goodsList with one default TLMGoodsListItem, so a new
 * tag's list has size 1.
 */
#include "src/home/content/TLMTagGoodsListItem.h"

#include "src/home/content/TLMGoodsListItem.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMTagGoodsListItem, TULO_PROPERTY(tagName), TULO_PROPERTY(moduleId), TULO_PROPERTY(prodRowNum),
    TULO_PROPERTY(startDate), TULO_PROPERTY(endDate), TULO_PROPERTY(goodsList))

TLMTagGoodsListItem::TLMTagGoodsListItem()
    : goodsList { std::make_shared<TLMGoodsListItem>() }
{
}
