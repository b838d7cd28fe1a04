/*
 * Registers the box's properties and seeds goodsList; the goods item's full header is included
 * because the class header only forward-declares it and make_shared needs the definition.
 */
#include "src/home/content/TLMDynamicChannelListItem.h"

#include "src/home/content/TLMGoodsListItem.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMDynamicChannelListItem, TULO_PROPERTY(channelType), TULO_PROPERTY(channelTitle),
    TULO_PROPERTY(keyProms), TULO_PROPERTY(promsUrl), TULO_PROPERTY(goodsList), TULO_PROPERTY(infoProms))

TLMDynamicChannelListItem::TLMDynamicChannelListItem()
    : goodsList { std::make_shared<TLMGoodsListItem>() }
{
}
