#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One category of the favourite goods filter, an element of "thirdCatList". The entry with id "sum" (named
// "总数") counts all favourite goods.
class TLMShouCangShaiXuanModel : public SBModel {
    TULO_OBJECT(TLMShouCangShaiXuanModel, SBModel)
public:
    std::string id;
    std::string name;
    std::string total; // How many favourite goods the category holds, as text.
    std::string isSelected; // "Y" for the category the list is filtered by.
};
