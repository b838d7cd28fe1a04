/*
 * Registers the goods group, the level between a shop and its goods lines.
 */
#include "src/cart/TLMSCPinLeiModel.h"

#include "src/cart/TLMSCGoodsModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMSCPinLeiModel, TULO_PROPERTY_CLASS(generalPromotions, "NSArray"), TULO_PROPERTY(itemList))
