#pragma once

#include "src/catalog/Forward.h"
#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// One filter condition of a search reply with its values; filterType 1 is the brand condition.
class TLMFilterCon : public SBModel {
    TULO_OBJECT(TLMFilterCon, SBModel)
public:
    // Seeds filterValList with one empty value, which tells the mapper the element class.
    TLMFilterCon();

    // A new condition with the same fields and a list of its own holding the same value objects.
    Ref<TLMFilterCon> copy() const;

    std::string filterConId; // Selections are matched to conditions by it.
    std::string filterConName;
    long long filterModel { 0 }; // Carried, not interpreted.
    std::vector<Ref<TLMFilterVal>> filterValList;
    long long index { 0 }; // Carried, not interpreted.
    long long filterType { 0 }; // 1: the brand condition.
    long long isHot { 0 }; // 1: also a button of the quick filter bar.
    std::string sortByPinyin; // Carried, not interpreted.
};
