#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// A promotion mark of a shortcut entry.
class TLMShortCutPromoItem : public SBModel {
    TULO_OBJECT(TLMShortCutPromoItem, SBModel)
public:
    std::string menuPromo;
    std::string markColor;
    std::string startDate;
    std::string endDate;
};
