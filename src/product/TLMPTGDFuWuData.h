#pragma once

#include "src/foundation/SBModel.h"
#include "src/product/Forward.h"

#include <string>
#include <vector>

// The services row's data.
class TLMPTGDFuWuData : public SBModel {
    TULO_OBJECT(TLMPTGDFuWuData, SBModel)
public:
    std::vector<Ref<TLMPTGDSupportService>> aryService;
    long long enumShopType { 0 }; // The shop's shopType.
};
