/*
 * Carries one goods record as text, numbers and times included, so whoever reads a field converts
 * it at the point of use.
 */
#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <string>

// One goods of a rush-buy list reply; created by nothing yet.
class TLQGListModel : public SBModel {
    TULO_OBJECT(TLQGListModel, SBModel)
public:
    std::string rushBuyBeginTime;
    std::string skuID;
    std::string goodsNo;
    std::string skuNo;
    std::string skuName;
    std::string rushBuyItemId;
    std::string skuThumbImgUrl;
    std::string skuOriginalPrice;
    std::string skuRushBuyPrice;
    std::string limitNum;
    std::string remainNum;
    std::string delayTime;
    // The countdown view parses this as whole decimal seconds: "90" starts at 90, while empty text
    // gives 0.
    std::string delayEndTime;
    std::string rushBuyState;
    std::string discountRate;
    std::string imageUrl;
    std::string noticeElemenlDescription;
    std::string salePriceSecrecy;
    std::string salePriceMessage;
    // Starts as an empty object, since a default Json is null.
    Json bbcShopInfo = Json::object();
};
