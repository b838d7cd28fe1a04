/*
 * Registers the class NSUndoManager, whose methods are all inline in its header.
 */
#include "platform/core/NSUndoManager.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(NSUndoManager)
