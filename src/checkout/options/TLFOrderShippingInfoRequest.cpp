/*
 * Gives the shipping-information read its address by joining the default base URL to its own page
 * path.
 */
#include "src/checkout/options/TLFOrderShippingInfoRequest.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFOrderShippingInfoRequest)

std::string TLFOrderShippingInfoRequest::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/order/checkout/orderShippingInfo.jsp";
}
