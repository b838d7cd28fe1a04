#pragma once

#include "src/catalog/Forward.h"
#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// A first-level category of a search result with its sub-categories.
class TLMFilterCat : public SBModel {
    TULO_OBJECT(TLMFilterCat, SBModel)
public:
    // Seeds catList with one empty sub-category, which tells the mapper the element class.
    TLMFilterCat();

    std::string catId;
    std::string catName;
    long long count { 0 }; // Shown in parentheses by the category picker.
    std::vector<Ref<TLMFilterSubCat>> catList;
};
