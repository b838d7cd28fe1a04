/*
 * Supplies the address for asking what an order still allows to be changed; SBRequest does
 * everything else.
 */
#include "src/orders/TLDDXQ_ChaXunDingdanXGSJRequest.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLDDXQ_ChaXunDingdanXGSJRequest)

std::string TLDDXQ_ChaXunDingdanXGSJRequest::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/profile/order/queryOrderForModify.jsp";
}
