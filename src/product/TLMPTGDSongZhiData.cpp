/*
 * Registers the deliver-to row's data, with the headers of the two models its properties refer to.
 */
#include "src/product/TLMPTGDSongZhiData.h"

#include "src/product/TLMPTGDHWGShuiFei.h"
#include "src/product/TLMPTGDInventory.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMPTGDSongZhiData, TULO_PROPERTY(strStockStateDesc), TULO_PROPERTY(modelHWGShuiFei),
    TULO_PROPERTY(preSellInfo), TULO_PROPERTY(strFreightUH), TULO_PROPERTY(strFreightLH))
