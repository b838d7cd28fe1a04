#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// An extended warranty offered for a goods line.
class TLMSCWarrantyInfosModel : public SBModel {
    TULO_OBJECT(TLMSCWarrantyInfosModel, SBModel)
public:
    std::string commerceItemId; // The warranty's own cart line.
    std::string warrantyType; // "1" shows a tip badge.
    std::string displayName;
    std::string warrantyProId;
    std::string warrantySkuId;
    std::string warrantyQuantity;
    std::string selected; // "Y" when the line carries this warranty.
    std::string price;
    // Filled by the cart: its row's heights (points) and the choice while the list is open.
    double fltCellH { 0 };
    double fltDescLabelH { 0 };
    std::string strSelected;
};
