/*
 * Registers the page-slice request, which differs from its base in requestPath.
 */
#include "src/home/content/TLRPagePromsCMS_New.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLRPagePromsCMS_New)
