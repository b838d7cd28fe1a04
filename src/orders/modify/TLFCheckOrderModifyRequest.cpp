/*
 * Gives the base request the one thing it lacks here, the address: default host plus fixed path.
 */
#include "src/orders/modify/TLFCheckOrderModifyRequest.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFCheckOrderModifyRequest)

std::string TLFCheckOrderModifyRequest::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/profile/order/queryOrderForModify.jsp";
}
