#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <string>

// A goods of the channel's category lists ("todayGrouponBuyList"): the tile's picture, name, prices, joined count,
// sale state (0 not started, 2 sold out, 3 ended, others on sale) and remaining seconds as decimal text.
class TLMTGGoodsDetail : public SBModel {
    TULO_OBJECT(TLMTGGoodsDetail, SBModel)
public:
    std::string salePromoItemId;
    std::string grouponGoodsImgUrl;
    std::string skuName;
    std::string skuGrouponBuyPriceDesc;
    std::string skuOriginalPriceDesc;
    std::string boughtNum;
    long long isBbc { 0 };
    long long saleState { 0 };
    std::string ramainTime;
    std::string goodsNo;
    std::string skuID;
    std::string skuNo;
    std::string skuThumbImgUrl;
    std::string skuGrouponBuyPrice;
    std::string skuOriginalPrice;
    std::string priceDiscount;
    std::string startNum;
    std::string grouponGoodsMark;
    std::string categoryColor;
    long long everyoneLimitBuyNum { 0 };
    long long grouponType { 0 };
};
