#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// A promotion a goods line may choose instead of the one applied.
class TLMShopPromModel : public SBModel {
    TULO_OBJECT(TLMShopPromModel, SBModel)
public:
    std::string selected; // "Y" for the promotion the server applies to the line.
    std::string promDesc;
    std::string promLabel;
    std::string promTitle;
    std::string promId;
    std::string promType;
    // Filled by the cart, never sent by the server: the choice while the list is open, and its row's heights
    // (points).
    std::string strSelected;
    double fltCellH { 0 };
    double fltDescLabelH { 0 };
};
