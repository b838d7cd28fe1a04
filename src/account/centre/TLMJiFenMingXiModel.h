#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One record of the store points. Every reply key is the property's name.
class TLMJiFenMingXiModel : public SBModel {
    TULO_OBJECT(TLMJiFenMingXiModel, SBModel)
public:
    std::string pointSource;
    std::string pointDate;
    std::string point;
};
