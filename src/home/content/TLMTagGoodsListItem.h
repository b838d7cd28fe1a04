#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMGoodsListItem;

// The goods of one tag.
class TLMTagGoodsListItem : public SBModel {
    TULO_OBJECT(TLMTagGoodsListItem, SBModel)
public:
    // Every list starts with one default element, the prototype a mapped reply replaces.
    TLMTagGoodsListItem();

    std::string tagName;
    std::string moduleId; // The paged request asks for more goods of the tag by it.
    long long prodRowNum { 0 };
    std::string startDate;
    std::string endDate;
    std::vector<Ref<TLMGoodsListItem>> goodsList;
};
