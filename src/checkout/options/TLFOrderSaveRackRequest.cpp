/*
 * Gives the installation save its address by joining the default base URL to a fixed page path.
 */
#include "src/checkout/options/TLFOrderSaveRackRequest.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFOrderSaveRackRequest)

std::string TLFOrderSaveRackRequest::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/order/checkout/saveRack.jsp";
}
