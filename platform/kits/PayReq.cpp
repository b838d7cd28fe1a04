/*
 * Registers the payment request class, whose fields are plain data.
 */
#include "platform/kits/PayReq.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(PayReq)
