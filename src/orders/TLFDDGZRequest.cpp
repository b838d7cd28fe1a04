/*
 * Supplies the shipping view's address and leaves the reply as SBRequest delivers it.
 */
#include "src/orders/TLFDDGZRequest.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFDDGZRequest)

std::string TLFDDGZRequest::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/profile/order/mainOrderViewShipping.jsp";
}
