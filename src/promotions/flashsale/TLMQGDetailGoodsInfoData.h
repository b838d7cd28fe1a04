#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <cstdint>
#include <optional>
#include <string>

// One SKU's entry of a rush-buy goods reply ("skuList"): its names, prices, sale state, countdowns (seconds) and
// the units offered and bought.
class TLMQGDetailGoodsInfoData : public SBModel {
    TULO_OBJECT(TLMQGDetailGoodsInfoData, SBModel)
public:
    std::string grouponActivityId; // The rush-buy item id of this entry.
    std::string goodsNo;
    std::string skuID;
    std::string skuName;
    std::string ad;
    std::string csUrl;
    std::string skuThumbImgUrl;
    std::string skuGrouponPriceDesc; // Shown after "抢购价 : ".
    std::string skuGrouponBuyPrice;
    std::string grouponGoodsDesc;
    std::int32_t saleState { 0 }; // 0 not started, 1 on sale, 2 sold out, 3 ended.
    std::int64_t toBeginTime { 0 }; // Seconds to the start.
    std::int64_t ramainTime { 0 }; // Seconds to the end.
    std::int32_t boughtNum { 0 };
    std::int32_t totalNum { 0 };
    std::int32_t everyoneLimitBuyNum { 0 }; // Per order; the goods row raises 0 or less to 1.
    std::string goodsShareUrl;
    std::string skuOriginalPrice;
    std::string priceDiscount;
    std::string grouponType;
    std::string bbcShopId;
    Json goodsImgUrlList; // Dictionaries with "thumbImgUrl" and "sourceImgUrl".
    std::string appraiseCount; // Decimal text.
    std::string highPraise;
    Json attributeList;
    // The chosen sales-property values as one text; written by the app.
    std::string strAttributesValue;
    Json divisionCode; // Second-level area codes the sale serves.

    // Seconds a countdown bar has counted while showing this very entry, so that showing it again resumes there;
    // never mapped from or written to a reply.
    std::optional<double> elapsedSecondsShown;
};
