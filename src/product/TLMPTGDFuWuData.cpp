/*
 * Registers the services row's data, its service list and shop type, by property name.
 */
#include "src/product/TLMPTGDFuWuData.h"

#include "src/product/TLMPTGDInventory.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMPTGDFuWuData, TULO_PROPERTY(aryService), TULO_PROPERTY(enumShopType))
