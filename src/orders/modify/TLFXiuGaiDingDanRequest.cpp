/*
 * Addresses the order-changing request: the default base address followed by one fixed path.
 */
#include "src/orders/modify/TLFXiuGaiDingDanRequest.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFXiuGaiDingDanRequest)

std::string TLFXiuGaiDingDanRequest::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/profile/order/orderModify.jsp";
}
