/*
 * Gives the presale requests their server paths. Four classes answer getStrRequestURL themselves,
 * while submitting the order and paying from the balance leave the address to the sender, who
 * takes it from the functions in PresaleRequests.
 */
#include "src/checkout/presale/PresaleRequests.h"

#include "src/checkout/fillorder/CheckoutRequests.h"

#include "platform/core/Registration.h"

// Registers the class and defines its getStrRequestURL, so the class must declare that override in
// the header. The URL is built at each call and not stored.
#define TL_PRESALE_PATH(ClassName, path)                                                                               \
    TULO_REGISTER_CLASS(ClassName)                                                                                     \
    std::string ClassName::getStrRequestURL() { return CheckoutRequests::mobileURL(path); }

TL_PRESALE_PATH(TLYSTXDD_TianXieDingDanRequest, "/presell/cart/presellPurchase.jsp")
TL_PRESALE_PATH(TLYSTXDD_AddressListRequest, "/presell/checkout/addressList.jsp")
TL_PRESALE_PATH(TLYSTXDD_UserProfileARequest, "/profile/userProfileA.jsp")
TL_PRESALE_PATH(TLYSTXDD_CancelVirtualAccountPayRequest, "/presell/checkout/cancelVirtualAccountPay.jsp")

#undef TL_PRESALE_PATH

TULO_REGISTER_CLASS(TLYSTXDD_SubmitOrderRequest)
TULO_REGISTER_CLASS(TLYSTXDD_VirtualAccountPayRequest)

namespace PresaleRequests {

std::string submitOrderURL() { return CheckoutRequests::mobileURL("/presell/checkout/submitOrder.jsp"); }

std::string virtualAccountPayURL()
{
    return CheckoutRequests::virtualAccountPayURL("/presell/checkout/virtualAccountPay.jsp");
}

}
