#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One prepaid card as the card list returns it; every reply key is the property's name.
class TLMXDKItemModel : public SBModel {
    TULO_OBJECT(TLMXDKItemModel, SBModel)
public:
    // 2 frozen, 3 used up, 4 expired; the usable list's cards carry other values.
    long long status { 0 };
    std::string title;
    // Yuan, decimal text.
    std::string remainsAmount;
    // Yuan, shown as it comes.
    std::string totalAmount;
    std::string startDate;
    std::string endDate;
};
