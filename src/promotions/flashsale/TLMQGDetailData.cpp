/*
 * Registers the reply's root model with its property names; salesPropertyList is bare Json, so its
 * class, NSArray, is spelled out there.
 */
#include "src/promotions/flashsale/TLMQGDetailData.h"

#include "src/promotions/flashsale/TLMQGDetailGoodsInfoData.h"
#include "src/promotions/flashsale/TLMQGDetailPingJiaData.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMQGDetailData, TULO_PROPERTY(grouponActivityId), TULO_PROPERTY(isBbc), TULO_PROPERTY(skuList),
    TULO_PROPERTY_CLASS(salesPropertyList, "NSArray"), TULO_PROPERTY(bbcShopInfo), TULO_PROPERTY(newestGoodAppraise))

TLMQGDetailData::TLMQGDetailData()
    : skuList { std::make_shared<TLMQGDetailGoodsInfoData>() }
{
}
