#pragma once

#include "src/foundation/SBModel.h"
#include "src/product/Forward.h"

#include <string>
#include <vector>

// The goods info row's data, made by the page.
class TLMPTGDInfoData : public SBModel {
    TULO_OBJECT(TLMPTGDInfoData, SBModel)
public:
    std::string strGoodsName; // The current SKU's name.
    std::string isBbc;
    Ref<TLMPTGDBbcShopInfo> bbcShopInfo;
    Ref<TLMPTGDInventoryItemInfo> inventoryItemInfo;
};
