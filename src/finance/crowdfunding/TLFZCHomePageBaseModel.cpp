/*
 * Registers the row kind shared by the crowdfunding row models.
 */
#include "src/finance/crowdfunding/TLFZCHomePageBaseModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFZCHomePageBaseModel, TULO_PROPERTY(enumPageType))
