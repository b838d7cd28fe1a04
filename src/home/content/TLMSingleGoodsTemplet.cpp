/*
 * Registers the class without naming a property, as it declares none.
 */
#include "src/home/content/TLMSingleGoodsTemplet.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMSingleGoodsTemplet)
