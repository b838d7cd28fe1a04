#pragma once

#include "src/catalog/Forward.h"
#include "src/foundation/SBModel.h"

#include <string>

// An on/off switch of a search reply. Its key names the query field it drives: "deliveryType", "promoType",
// "stockState" or "market"; a switch of any other key drives nothing.
class TLMSpecialFilter : public SBModel {
    TULO_OBJECT(TLMSpecialFilter, SBModel)
public:
    std::string text;
    long long isOuter { 0 }; // 1: also shown in the quick filter bar.
    std::string key;
};
