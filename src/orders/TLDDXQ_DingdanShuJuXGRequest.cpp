/*
 * Supplies the address that saves changes to an order; sending and reply handling stay with
 * SBRequest.
 */
#include "src/orders/TLDDXQ_DingdanShuJuXGRequest.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLDDXQ_DingdanShuJuXGRequest)

std::string TLDDXQ_DingdanShuJuXGRequest::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/profile/order/orderModify.jsp";
}
