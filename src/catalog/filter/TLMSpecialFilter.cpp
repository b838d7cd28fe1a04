/*
 * Registers the on/off switch class together with its three properties.
 */
#include "src/catalog/filter/TLMSpecialFilter.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMSpecialFilter, TULO_PROPERTY(text), TULO_PROPERTY(isOuter), TULO_PROPERTY(key))
