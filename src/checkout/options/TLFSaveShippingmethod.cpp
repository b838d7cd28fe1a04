/*
 * Registers the delivery-choice save and builds its address from the default base URL.
 */
#include "src/checkout/options/TLFSaveShippingmethod.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFSaveShippingmethod)

std::string TLFSaveShippingmethod::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/order/checkout/saveShippingmethod.jsp";
}
