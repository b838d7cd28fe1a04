/*
 * Registers the offer model with its two properties.
 */
#include "src/airtickets/lists/TLFJPYouHuiMod.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFJPYouHuiMod, TULO_PROPERTY(l), TULO_PROPERTY(z))
