#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// What the activity models of the product families share: one running activity of a product, its short tag in
// its colour (hex text) and its description. The line height is worked out by the product page, not sent.
class FinanceActiveTitleModel : public SBModel {
    TULO_OBJECT(FinanceActiveTitleModel, SBModel)
public:
    std::string atName;
    std::string atShortName;
    std::string titleType;
    std::string atColor;
    // Points.
    double fltHeight { 0 };
};
