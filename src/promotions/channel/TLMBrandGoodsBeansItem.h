#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One preview goods of a brand sale.
class TLMBrandGoodsBeansItem : public SBModel {
    TULO_OBJECT(TLMBrandGoodsBeansItem, SBModel)
public:
    std::string itemId; // The rush-buy item id.
    std::string skuID;
    std::string isBBC;
    std::string skuRushBuyPrice;
    std::string skuThumbImgUrl;
};
