#pragma once

#include "src/foundation/SBModel.h"
#include "src/product/Forward.h"

#include <string>
#include <vector>

// The tariff description of overseas goods (goods type 28), filled by key from the goods page's tariff reply; a reply
// that is no filled dictionary leaves every text empty. All texts are the server's: no tax is worked out here.
class TLMPTGDHWGShuiFei : public SBModel {
    TULO_OBJECT(TLMPTGDHWGShuiFei, SBModel)
public:
    std::string desc; // The long explanation of the "税费说明" sheet.
    std::string sTariffDesc; // The tariff row's text; empty: no tariff row, and so no sheet.
    // The delivery row of overseas goods: the stock text, a blank, then "shipAddress，arrivalTime".
    std::string shipAddress;
    std::string arrivalTime;
    std::string taxAnnotationText; // Kept with the model; no screen shows it.
};
