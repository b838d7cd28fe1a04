/*
 * Registers the nickname request's class; its behaviour is inherited.
 */
#include "src/account/profile/TLFMTNiChengRequest.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFMTNiChengRequest)
