/*
 * Registers only the two dates; TLMCMSCommonJumpAction registers the inherited jump properties.
 */
#include "src/home/content/TLMFocusPhotoListItem.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMFocusPhotoListItem, TULO_PROPERTY(startDate), TULO_PROPERTY(endDate))
