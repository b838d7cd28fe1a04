#pragma once

#include "platform/core/Json.h"
#include "src/foundation/SBModel.h"

#include <string>

// Price, stock and sale data of a product; amounts are the service's texts.
class TLMPriceBean : public SBModel {
    TULO_OBJECT(TLMPriceBean, SBModel)
public:
    std::string skuOriginalPrice;
    std::string skuPrice;
    std::string skuPriceDesc;
    Json skuPriceType; // A number, or null.
    std::string skuSalePrice;
    std::string rushBuyItemId;
    std::string skuRushBuyPrice;
    std::string discountRate;
    long long limitNum { 0 };
    long long remainNum { 0 };
    long long totalNum { 0 };
    long long saleNum { 0 };
    std::string remainNumDesc;
    long long rushBuyState { 0 }; // 1 on sale, 2 sold out, 3 ended.
    std::string everyoneLimitBuyNum;
    std::string delayTime;
    std::string delayEndTime;
    std::string startDate; // Milliseconds since 1970, as text.
    std::string endDate;
    std::string skuGrouponBuyPrice;
    std::string salePromoItem;
    std::string boughtNum;
    long long startNum { 0 };
    long long saleState { 0 };
    std::string priceDiscount;
    std::string ramainTime;
};
