/*
 * Registers the shop model's five text fields as named properties.
 */
#include "src/shops/TLMDPSearch.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMDPSearch, TULO_PROPERTY(addr), TULO_PROPERTY(icon), TULO_PROPERTY(name), TULO_PROPERTY(score),
    TULO_PROPERTY(shopId))
