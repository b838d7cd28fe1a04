#pragma once

#include "src/catalog/Forward.h"
#include "src/foundation/SBModel.h"

#include <vector>

// The filter part of one search reply, mapped from the whole reply (its goods keys are ignored). A list the
// reply leaves out stays empty.
class TLMBigFilter : public SBModel {
    TULO_OBJECT(TLMBigFilter, SBModel)
public:
    // Seeds each list with one empty element, which tells the mapper the element class.
    TLMBigFilter();

    std::vector<Ref<TLMFilterCat>> filterCatList;
    std::vector<Ref<TLMFilterCon>> filterConList;
    std::vector<Ref<TLMSpecialFilter>> specialFilterConList;
};
