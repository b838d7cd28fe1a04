/*
 * Registers three fields and seeds tagGoodsList with one default TLMTagGoodsListItem, which in
 * turn seeds its own goodsList.
 */
#include "src/home/content/TLMTagGoodsListTemplet.h"

#include "src/home/content/TLMTagGoodsListItem.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(
    TLMTagGoodsListTemplet, TULO_PROPERTY(templetType), TULO_PROPERTY(prodRowNum), TULO_PROPERTY(tagGoodsList))

TLMTagGoodsListTemplet::TLMTagGoodsListTemplet()
    : tagGoodsList { std::make_shared<TLMTagGoodsListItem>() }
{
}
