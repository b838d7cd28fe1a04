#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMGoodsListItem;

// Goods rows.
class TLMGoodsTemplet : public SBModel {
    TULO_OBJECT(TLMGoodsTemplet, SBModel)
public:
    // Every list starts with one default element, the prototype a mapped reply replaces.
    TLMGoodsTemplet();

    long long templetType { 0 };
    long long prodRowNum { 0 };
    std::vector<Ref<TLMGoodsListItem>> goodsList;
};
