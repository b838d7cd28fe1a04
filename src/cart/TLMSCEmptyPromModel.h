#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// What the empty cart recommends.
class TLMSCEmptyPromModel : public SBModel {
    TULO_OBJECT(TLMSCEmptyPromModel, SBModel)
public:
    std::string hasPrometion; // "Y": the empty-cart row offers a promotion entry.
    std::string markedWords;
    std::string prometionTitle;
    std::string prometionURL;
};
