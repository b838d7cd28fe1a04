/*
 * Registers the empty cart's recommendation model with its four text properties.
 */
#include "src/cart/TLMSCEmptyPromModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMSCEmptyPromModel, TULO_PROPERTY(hasPrometion), TULO_PROPERTY(markedWords),
    TULO_PROPERTY(prometionTitle), TULO_PROPERTY(prometionURL))
