/*
 * Registers the mark's text, colour and two dates as named properties.
 */
#include "src/home/content/TLMShortCutPromoItem.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMShortCutPromoItem, TULO_PROPERTY(menuPromo), TULO_PROPERTY(markColor), TULO_PROPERTY(startDate),
    TULO_PROPERTY(endDate))
