/*
 * Only registers the request class; its behaviour comes from SBRequest.
 */
#include "src/checkout/options/TLFOrderShippingInfo.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFOrderShippingInfo)
