/*
 * Registers the carousel's type and goods, and starts goodsList with one entry whose fields hold
 * their defaults.
 */
#include "src/home/content/TLMGoodsCarouselTemplet.h"

#include "src/home/content/TLMGoodsListItem.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMGoodsCarouselTemplet, TULO_PROPERTY(templetType), TULO_PROPERTY(goodsList))

TLMGoodsCarouselTemplet::TLMGoodsCarouselTemplet()
    : goodsList { std::make_shared<TLMGoodsListItem>() }
{
}
