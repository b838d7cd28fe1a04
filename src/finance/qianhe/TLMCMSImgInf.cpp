/*
 * Registers the picture model's fields by name; a field added to the class needs its own entry
 * here.
 */
#include "src/finance/qianhe/TLMCMSImgInf.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMCMSImgInf, TULO_PROPERTY(promsType), TULO_PROPERTY(itemId), TULO_PROPERTY(skuID),
    TULO_PROPERTY(productID), TULO_PROPERTY(keyProms), TULO_PROPERTY(promsUrl), TULO_PROPERTY(plugId),
    TULO_PROPERTY(imageUrl), TULO_PROPERTY(promsName), TULO_PROPERTY(startDate), TULO_PROPERTY(endDate))
