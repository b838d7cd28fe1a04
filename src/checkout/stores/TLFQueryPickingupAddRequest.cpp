/*
 * Points the pick-up point query at its server page, joining the default base URL and a fixed path
 * on each call.
 */
#include "src/checkout/stores/TLFQueryPickingupAddRequest.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFQueryPickingupAddRequest)

std::string TLFQueryPickingupAddRequest::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/order/checkout/queryPickingupAdd.jsp";
}
