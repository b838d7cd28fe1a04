/*
 * Registers the base floor class without naming a property or method.
 */
#include "src/home/content/TLMSYBaseFloor.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMSYBaseFloor)
