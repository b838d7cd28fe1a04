/*
 * Registers the message line's properties by name, so that a mapped reply can fill them.
 */
#include "src/finance/centre/TLMJRADMessageMod.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMJRADMessageMod, TULO_PROPERTY(promsType), TULO_PROPERTY(keyProms), TULO_PROPERTY(promsUrl),
    TULO_PROPERTY(promoWord), TULO_PROPERTY(startDate), TULO_PROPERTY(endDate), TULO_PROPERTY(fontColor),
    TULO_PROPERTY(plugId), TULO_PROPERTY(tagWord))
