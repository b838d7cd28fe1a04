#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMGoodsBean;

// One shop of the shop floor.
class TLMShopTempletItem : public SBModel {
    TULO_OBJECT(TLMShopTempletItem, SBModel)
public:
    // Every list starts with one default element, the prototype a mapped reply replaces.
    TLMShopTempletItem();

    std::string shopId;
    std::string visitCount;
    std::string typeName;
    std::vector<Ref<TLMGoodsBean>> shopGoodsBeanList;
};
