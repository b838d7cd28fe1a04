/*
 * Registers the overseas checkout's request classes and gives each its address by passing a fixed
 * path to CheckoutRequests::mobileURL.
 */
#include "src/checkout/overseas/OverseasRequests.h"

#include "src/checkout/fillorder/CheckoutRequests.h"

#include "platform/core/Registration.h"

// Registration and address stay in one macro, so a class listed below cannot get one without the
// other.
#define TL_OVERSEAS_PATH(ClassName, path)                                                                              \
    TULO_REGISTER_CLASS(ClassName)                                                                                     \
    std::string ClassName::getStrRequestURL() { return CheckoutRequests::mobileURL(path); }

TL_OVERSEAS_PATH(TLFHWGMobileCheckoutDetailV2, "/order/checkoutV2/mobileCheckoutDetailV2.jsp")
TL_OVERSEAS_PATH(TLFHWGAddressList, "/order/checkout/addressList.jsp")
TL_OVERSEAS_PATH(TLFHaiWaiGouSubmitOrder, "/order/checkout/submitOrder.jsp")
TL_OVERSEAS_PATH(TLFHWGOrderShippingInfo, "/order/checkout/orderShippingInfo.jsp")
TL_OVERSEAS_PATH(TLFHWGSaveShippingmethod, "/order/checkout/saveShippingmethod.jsp")

#undef TL_OVERSEAS_PATH
