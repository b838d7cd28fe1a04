#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// The booking offer of the finance home: the yield on offer, the amount booked so far and where its rules are
// explained. Texts as the service formats them.
class TLMJRBookedInf : public SBModel {
    TULO_OBJECT(TLMJRBookedInf, SBModel)
public:
    std::string orderYield;
    std::string orderYieldUnit;
    std::string orderAmountTitle;
    std::string orderAmount;
    std::string orderAmountUnit;
    std::string orderFinaceDescUrl;
};
