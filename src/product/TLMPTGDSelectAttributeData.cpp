/*
 * Registers the chosen-attributes row's flags, stock and purchase limit by property; a new object
 * starts with them unset.
 */
#include "src/product/TLMPTGDSelectAttributeData.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMPTGDSelectAttributeData, TULO_PROPERTY(isMultiSku), TULO_PROPERTY(isHaveWarranty),
    TULO_PROPERTY(isHaveSuit), TULO_PROPERTY(isHeYueJi), TULO_PROPERTY(intStockNum), TULO_PROPERTY(strStockNumDesc),
    TULO_PROPERTY(intGoodsMaxCount))
