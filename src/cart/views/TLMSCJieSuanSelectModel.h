#pragma once

#include "src/foundation/SBModel.h"

#include <optional>
#include <string>

class NSAttributedString;

// One row of the checkout choice: the overseas part or the other goods of a mixed selection. Amounts are
// decimal texts.
class TLMSCJieSuanSelectModel : public SBModel {
    TULO_OBJECT(TLMSCJieSuanSelectModel, SBModel)
public:
    bool isHaiWaiGou { false };
    std::string strShopName;
    std::string strCount;
    std::string strAmount;
    std::optional<std::string> strGuanShui; // None: no tax shown; an empty text still shows ¥0.00.
    // Filled by the view: the summary line and its height in points.
    Ref<NSAttributedString> attrStrHeJi;
    double fltHeJiHeight { 0 };
};
