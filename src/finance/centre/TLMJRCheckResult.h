#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// The buy check's answer: the product's current stock and state; failType "1" marks a refusal that carries them.
class TLMJRCheckResult : public SBModel {
    TULO_OBJECT(TLMJRCheckResult, SBModel)
public:
    std::string leftAmount;
    std::string leftAmountUnit;
    std::string soldPro;
    std::string soldProUnit;
    std::string packageStat;
    std::string failType;
};
