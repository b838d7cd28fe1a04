#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

class TLMQGDetailDianPuData;
class TLMQGDetailGoodsInfoData;
class TLMQGDetailPingJiaData;

// The root of a rush-buy goods reply: one entry per SKU of the promotion, the sales properties, the shop and the
// newest review.
class TLMQGDetailData : public SBModel {
    TULO_OBJECT(TLMQGDetailData, SBModel)
public:
    // The SKU list starts with one prototype entry, which a mapped reply replaces.
    TLMQGDetailData();

    std::string grouponActivityId;
    std::string isBbc; // "Y" for goods sold by a shop.
    std::vector<Ref<TLMQGDetailGoodsInfoData>> skuList;
    // Each a dictionary whose "attrList" holds the values ({"title", "target"}, "target" "Y" on the chosen one).
    Json salesPropertyList;
    Ref<TLMQGDetailDianPuData> bbcShopInfo;
    Ref<TLMQGDetailPingJiaData> newestGoodAppraise;
};
