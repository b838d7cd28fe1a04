/*
 * Registers the goods info row's properties by name, including the nested shop and inventory item
 * objects.
 */
#include "src/product/TLMPTGDInfoData.h"

#include "src/product/TLMPTGDInventory.h"
#include "src/product/TLMPTGDProductShow.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMPTGDInfoData, TULO_PROPERTY(strGoodsName), TULO_PROPERTY(isBbc), TULO_PROPERTY(bbcShopInfo),
    TULO_PROPERTY(inventoryItemInfo))
