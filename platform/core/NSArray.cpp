/*
 * Registers the class; its methods are defined inline in the header.
 */
#include "platform/core/NSArray.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(NSArray)
