#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMBrandGoodsBeansItem;

// The two kinds of brand sale, also the "brandStatus" the brand list asks for.
enum class TLEBrandsType : long long { Running = 1, Coming = 2 };

// One brand sale: its banner, its countdown and its preview goods.
class TLMBrandItem : public SBModel {
    TULO_OBJECT(TLMBrandItem, SBModel)
public:
    // Every list starts with one default element, the prototype a mapped reply replaces.
    TLMBrandItem();

    std::string brandImg;
    std::string promMsg; // The brand sale's name.
    std::string idType;
    std::string key; // Opens the sale's goods list.
    std::string shopId;
    std::string remainingTime; // Whole seconds to the end (running) or the start (coming), at the reply's time.
    long long dynamicFlag { 0 }; // 1: the row shows the preview goods.
    std::string startDate;
    std::string endDate;
    std::vector<Ref<TLMBrandGoodsBeansItem>> brandGoodsBeans;
};
