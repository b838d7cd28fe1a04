/*
 * Registers the two numbers and the goods list, which holds one default entry from construction
 * on.
 */
#include "src/home/content/TLMGoodsTemplet.h"

#include "src/home/content/TLMGoodsListItem.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMGoodsTemplet, TULO_PROPERTY(templetType), TULO_PROPERTY(prodRowNum), TULO_PROPERTY(goodsList))

TLMGoodsTemplet::TLMGoodsTemplet()
    : goodsList { std::make_shared<TLMGoodsListItem>() }
{
}
