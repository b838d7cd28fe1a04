/*
 * Registers the toolbar class; its fields and their defaults need no code here.
 */
#include "platform/ui/UIToolbar.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

TULO_REGISTER_CLASS(UIToolbar)
