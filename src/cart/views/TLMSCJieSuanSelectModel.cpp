/*
 * Registers the row model's properties by name, leaving out strGuanShui and attrStrHeJi.
 */
#include "src/cart/views/TLMSCJieSuanSelectModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMSCJieSuanSelectModel, TULO_PROPERTY(isHaiWaiGou), TULO_PROPERTY(strShopName),
    TULO_PROPERTY(strCount), TULO_PROPERTY(strAmount), TULO_PROPERTY(fltHeJiHeight))
