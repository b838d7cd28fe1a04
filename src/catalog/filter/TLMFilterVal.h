#pragma once

#include "src/catalog/Forward.h"
#include "src/foundation/SBModel.h"

#include <string>

// One value of a filter condition. The query state's selections hold the very value objects of the reply, so a
// value can be reachable from both at once.
class TLMFilterVal : public SBModel {
    TULO_OBJECT(TLMFilterVal, SBModel)
public:
    // A new value with the same key, name, count, order and hotness, unselected.
    Ref<TLMFilterVal> copy() const;

    std::string filterVal; // The key selections are matched by and the request sends back.
    std::string filterValName;
    long long count { 0 };
    std::string pinyin; // "A" to "Z"; anything else files the value under "#" in the brand letter index.
    long long index { 0 };
    long long isHot { 0 }; // 1: offered among the hot brands and in the quick filter lists.
    bool isSelected { false }; // The quick filter lists' own mark.
};
