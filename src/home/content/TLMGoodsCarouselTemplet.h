#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMGoodsListItem;

// A goods carousel.
class TLMGoodsCarouselTemplet : public SBModel {
    TULO_OBJECT(TLMGoodsCarouselTemplet, SBModel)
public:
    // Every list starts with one default element, the prototype a mapped reply replaces.
    TLMGoodsCarouselTemplet();

    long long templetType { 0 };
    std::vector<Ref<TLMGoodsListItem>> goodsList;
};
