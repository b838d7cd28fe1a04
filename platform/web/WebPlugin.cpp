/*
 * Registers the plug-in base class, whose default hooks are defined inline.
 */
#include "platform/web/WebPlugin.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(WebPlugin)
