#pragma once

#include "src/foundation/SBModel.h"
#include "src/product/Forward.h"

#include <string>
#include <vector>

// The tariff description of overseas goods.
class TLMPTGDHWGShuiFei : public SBModel {
    TULO_OBJECT(TLMPTGDHWGShuiFei, SBModel)
public:
    std::string desc; // The long explanation of the tariff sheet.
    std::string sTariffDesc; // The tariff row's text; empty: no tariff row.
    std::string shipAddress;
    std::string arrivalTime;
    std::string taxAnnotationText;
};
