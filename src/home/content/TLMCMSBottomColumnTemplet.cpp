/*
 * Registers the bottom skin's address and the activity page's address, kind and title.
 */
#include "src/home/content/TLMCMSBottomColumnTemplet.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMCMSBottomColumnTemplet, TULO_PROPERTY(skinBottomUrl), TULO_PROPERTY(bottomActivityUrl),
    TULO_PROPERTY(bottomActivityType), TULO_PROPERTY(title))
