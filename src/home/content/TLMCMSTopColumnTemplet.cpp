/*
 * Registers skinTopUrl, the one property this model adds to SBModel.
 */
#include "src/home/content/TLMCMSTopColumnTemplet.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMCMSTopColumnTemplet, TULO_PROPERTY(skinTopUrl))
