/*
 * Enters the keyword entry in the class registry with its one property.
 */
#include "src/home/screen/TLMSYDefaultKeyWordItem.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMSYDefaultKeyWordItem, TULO_PROPERTY(keyword))
