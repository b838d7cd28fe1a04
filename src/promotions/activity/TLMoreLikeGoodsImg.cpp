/*
 * Only registers the class, whose behaviour comes from its base view.
 */
#include "src/promotions/activity/TLMoreLikeGoodsImg.h"

#include "src/catalog/recommend/TLMBigDataProductInfo.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMoreLikeGoodsImg)
