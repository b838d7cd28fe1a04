#pragma once

#include "src/cart/Forward.h"
#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <vector>

// One goods group of a shop: lines that share the group's general (category) promotions.
class TLMSCPinLeiModel : public SBModel {
    TULO_OBJECT(TLMSCPinLeiModel, SBModel)
public:
    Json generalPromotions; // General-promotion dictionaries. Null: none.
    std::vector<Ref<TLMSCGoodsModel>> itemList;
};
