#pragma once

#include "src/foundation/SBModel.h"
#include "src/product/Forward.h"

#include <string>
#include <vector>

// One compared seller of the smart-buy price comparison.
class TLMPTGDSmartBuy : public SBModel {
    TULO_OBJECT(TLMPTGDSmartBuy, SBModel)
public:
    std::string productID;
    std::string skuID;
    std::string sbOriginName;
    std::string sbOriginPrice;
    std::string sbReducePrice;
    std::string sbOriginPriceDesc;
    std::string sbReducePriceDesc;
    std::string sbTime;
};

// The smart-buy price comparison.
class TLMPTGDSmartBuyList : public SBModel {
    TULO_OBJECT(TLMPTGDSmartBuyList, SBModel)
public:
    TLMPTGDSmartBuyList(); // Seeds its lists with one prototype element each.
    long long totalCount { 0 };
    long long totalPage { 0 };
    long long pageSize { 0 };
    long long currentPage { 0 };
    std::vector<Ref<TLMPTGDSmartBuy>> smartBuyList;
};
