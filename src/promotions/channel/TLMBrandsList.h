#pragma once

#include "src/foundation/SBModel.h"

#include <vector>

class TLMBrandItem;

// One page of brand sales; "serverTime" is the base of their countdowns.
class TLMBrandsList : public SBModel {
    TULO_OBJECT(TLMBrandsList, SBModel)
public:
    // Every list starts with one default element, the prototype a mapped reply replaces.
    TLMBrandsList();

    long long pageNo { 0 };
    long long pageSize { 0 };
    long long total { 0 };
    long long totalPage { 0 };
    std::vector<Ref<TLMBrandItem>> brandList;
};
