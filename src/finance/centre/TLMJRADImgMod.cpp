/*
 * Registers the banner picture's properties by name, so that a mapped reply can fill them.
 */
#include "src/finance/centre/TLMJRADImgMod.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMJRADImgMod, TULO_PROPERTY(promsType), TULO_PROPERTY(itemId), TULO_PROPERTY(skuID),
    TULO_PROPERTY(productID), TULO_PROPERTY(imageUrl), TULO_PROPERTY(keyProms), TULO_PROPERTY(promsUrl),
    TULO_PROPERTY(promsName), TULO_PROPERTY(startDate), TULO_PROPERTY(endDate), TULO_PROPERTY(plugId))
