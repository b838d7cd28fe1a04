#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One goods category of the one-yuan draws: its code (sent back to filter the list) and its name.
class TLMOneWCategoryInf : public SBModel {
    TULO_OBJECT(TLMOneWCategoryInf, SBModel)
public:
    std::string attrNo;
    std::string title;
};
