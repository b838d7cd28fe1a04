/*
 * Registers SendMessageToWXReq by macro; its fields need no further code.
 */
#include "platform/kits/SendMessageToWXReq.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(SendMessageToWXReq)
