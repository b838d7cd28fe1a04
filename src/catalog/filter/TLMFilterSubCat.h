#pragma once

#include "src/catalog/Forward.h"
#include "src/foundation/SBModel.h"

#include <string>

// A second-level category of a search result.
class TLMFilterSubCat : public SBModel {
    TULO_OBJECT(TLMFilterSubCat, SBModel)
public:
    std::string catId;
    std::string catName;
    long long count { 0 }; // Not shown.
};
