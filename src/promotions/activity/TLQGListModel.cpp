/*
 * Registers the goods model and its fields by name, so the names here have to match the members
 * exactly, odd spellings included. A member added to the class needs its own entry to be
 * registered like the rest.
 */
#include "src/promotions/activity/TLQGListModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLQGListModel, TULO_PROPERTY(rushBuyBeginTime), TULO_PROPERTY(skuID), TULO_PROPERTY(goodsNo),
    TULO_PROPERTY(skuNo), TULO_PROPERTY(skuName), TULO_PROPERTY(rushBuyItemId), TULO_PROPERTY(skuThumbImgUrl),
    TULO_PROPERTY(skuOriginalPrice), TULO_PROPERTY(skuRushBuyPrice), TULO_PROPERTY(limitNum), TULO_PROPERTY(remainNum),
    TULO_PROPERTY(delayTime), TULO_PROPERTY(delayEndTime), TULO_PROPERTY(rushBuyState), TULO_PROPERTY(discountRate),
    TULO_PROPERTY(imageUrl), TULO_PROPERTY(noticeElemenlDescription), TULO_PROPERTY(salePriceSecrecy),
    TULO_PROPERTY(salePriceMessage), TULO_PROPERTY(bbcShopInfo))
