#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMShopTempletItem;

// The shops recommended for the home shop floor.
class TLMSYShopRecommend : public SBModel {
    TULO_OBJECT(TLMSYShopRecommend, SBModel)
public:
    // Every list starts with one default element, the prototype a mapped reply replaces.
    TLMSYShopRecommend();

    std::vector<Ref<TLMShopTempletItem>> shopRecommendList;
};
