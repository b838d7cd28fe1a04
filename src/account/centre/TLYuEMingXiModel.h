#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One record of the account balance. Every reply key is the property's name.
class TLYuEMingXiModel : public SBModel {
    TULO_OBJECT(TLYuEMingXiModel, SBModel)
public:
    std::string amount;
    std::string date;
    std::string type;
};
