/*
 * Registers the five text fields that the promotion line adds to its base class.
 */
#include "src/home/content/TLMPromoWordListItem.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMPromoWordListItem, TULO_PROPERTY(startDate), TULO_PROPERTY(endDate), TULO_PROPERTY(promoWord),
    TULO_PROPERTY(fontColor), TULO_PROPERTY(tagWord))
