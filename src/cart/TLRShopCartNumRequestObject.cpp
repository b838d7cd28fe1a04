/*
 * Supplies the address and the empty parameters of the cart-count request, and leaves a successful
 * reply to SBRequest's own handling.
 */
#include "src/cart/TLRShopCartNumRequestObject.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLRShopCartNumRequestObject)

std::string TLRShopCartNumRequestObject::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/order/cart/cartCountQuery.jsp";
}

Json TLRShopCartNumRequestObject::getDicParam() { return nullptr; }

void TLRShopCartNumRequestObject::handleReqSuccResult() { SBRequest::handleReqSuccResult(); }
