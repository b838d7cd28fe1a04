/*
 * Registers the class without naming a property, as it declares none itself.
 */
#include "src/home/content/TLMPromsCMSFloatBall.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMPromsCMSFloatBall)
