#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMTagGoodsListItem;

// Tagged goods lists.
class TLMTagGoodsListTemplet : public SBModel {
    TULO_OBJECT(TLMTagGoodsListTemplet, SBModel)
public:
    // Every list starts with one default element, the prototype a mapped reply replaces.
    TLMTagGoodsListTemplet();

    long long templetType { 0 };
    long long prodRowNum { 0 };
    std::vector<Ref<TLMTagGoodsListItem>> tagGoodsList;
};
