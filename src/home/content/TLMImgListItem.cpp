/*
 * Registers the dates and profit; the jump properties are registered by the base,
 * TLMCMSCommonJumpAction.
 */
#include "src/home/content/TLMImgListItem.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMImgListItem, TULO_PROPERTY(startDate), TULO_PROPERTY(endDate), TULO_PROPERTY(profit))
