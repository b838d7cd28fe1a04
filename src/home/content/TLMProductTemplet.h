#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMProductItem;

// Goods rows whose entries hold the price beside the product.
class TLMProductTemplet : public SBModel {
    TULO_OBJECT(TLMProductTemplet, SBModel)
public:
    // Every list starts with one default element, the prototype a mapped reply replaces.
    TLMProductTemplet();

    long long templetType { 0 };
    long long prodRowNum { 0 };
    std::vector<Ref<TLMProductItem>> goodsList;
};
