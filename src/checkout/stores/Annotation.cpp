/*
 * Registers the annotation class, whose accessors are written inline in the header.
 */
#include "src/checkout/stores/Annotation.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(Annotation)
