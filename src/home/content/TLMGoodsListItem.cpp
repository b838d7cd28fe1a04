/*
 * Registers the entry's own fields and goodsBean, the link from an entry to its product and price.
 */
#include "src/home/content/TLMGoodsListItem.h"

#include "src/home/content/TLMGoodsBean.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMGoodsListItem, TULO_PROPERTY(goodsType), TULO_PROPERTY(itemId), TULO_PROPERTY(goodsId),
    TULO_PROPERTY(isBBC), TULO_PROPERTY(promoWord), TULO_PROPERTY(startDate), TULO_PROPERTY(endDate),
    TULO_PROPERTY(goodsBean))
