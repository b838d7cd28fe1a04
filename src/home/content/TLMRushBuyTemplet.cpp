/*
 * Registers the round's fields and seeds goodsList with one default item, so the list has size 1
 * on a new object.
 */
#include "src/home/content/TLMRushBuyTemplet.h"

#include "src/home/content/TLMGoodsListItem.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMRushBuyTemplet, TULO_PROPERTY(rondaName), TULO_PROPERTY(rondaId), TULO_PROPERTY(delayTime),
    TULO_PROPERTY(goodsList))

TLMRushBuyTemplet::TLMRushBuyTemplet()
    : goodsList { std::make_shared<TLMGoodsListItem>() }
{
}
