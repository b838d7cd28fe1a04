#pragma once

#include "src/foundation/SBModel.h"
#include "src/product/Forward.h"

#include <string>
#include <vector>

// The deliver-to row's data.
class TLMPTGDSongZhiData : public SBModel {
    TULO_OBJECT(TLMPTGDSongZhiData, SBModel)
public:
    std::string strStockStateDesc; // "已下架" for a SKU off the shelf.
    Ref<TLMPTGDHWGShuiFei> modelHWGShuiFei;
    Ref<TLMPTGDPreSellInfo> preSellInfo;
    std::string strFreightUH;
    std::string strFreightLH;
};
