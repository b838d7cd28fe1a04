#pragma once

#include "src/foundation/SBModel.h"
#include "src/product/Forward.h"

#include <string>
#include <vector>

// The chosen-attributes row's data; its flags also decide whether the SKU sheet can open.
class TLMPTGDSelectAttributeData : public SBModel {
    TULO_OBJECT(TLMPTGDSelectAttributeData, SBModel)
public:
    bool isMultiSku { false }; // At least two SKUs and sales attributes.
    bool isHaveWarranty { false };
    bool isHaveSuit { false };
    bool isHeYueJi { false }; // A contract phone.
    long long intStockNum { 0 };
    std::string strStockNumDesc;
    long long intGoodsMaxCount { 0 };
};
