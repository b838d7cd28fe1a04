/*
 * Registers the filter screens' base class, whose members are defined inline in its header.
 */
#include "src/checkout/area/TLBaseSubFilterVC.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLBaseSubFilterVC)
