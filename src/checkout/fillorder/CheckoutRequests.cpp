/*
 * Gives the checkout requests their URLs on the mobile API base and registers their classes.
 * Classes listed through the macro answer with a fixed path, while the four registered on their
 * own get their URL from the sender.
 */
#include "src/checkout/fillorder/CheckoutRequests.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"

// A class listed below must also be declared with TL_CHECKOUT_PATH_REQUEST in the header, which
// declares the override defined here.
#define TL_CHECKOUT_PATH(ClassName, path)                                                                              \
    TULO_REGISTER_CLASS(ClassName)                                                                                     \
    std::string ClassName::getStrRequestURL() { return CheckoutRequests::mobileURL(path); }

TL_CHECKOUT_PATH(TLFMobileCheckoutDetailV2Request, "/order/checkoutV2/mobileCheckoutDetailV2.jsp")
TL_CHECKOUT_PATH(TLFCancelVirtualAccountPay, "/order/checkout/cancelVirtualAccountPay.jsp")
TL_CHECKOUT_PATH(TLFApplyWqdRequest, "/order/checkout/applyWqd.jsp")
TL_CHECKOUT_PATH(TLFSendAndCheckWqdSMSRequest, "/order/checkout/sendAndCheckWqdSMS.jsp")
TL_CHECKOUT_PATH(TLFApplyTuloPointRequest, "/order/checkoutV2/applyTuloPoint.jsp")
TL_CHECKOUT_PATH(TLFPointConvertRequest, "/profile/point/pointConvert.jsp")
TL_CHECKOUT_PATH(TLFCheckRefereeNoRequest, "/order/checkout/checkRefereeNo.jsp")
TL_CHECKOUT_PATH(TLFMobilePointExchangeRequest, "/order/cart/mobilePointExchange.jsp")
TL_CHECKOUT_PATH(TLFPuTongSubmitOrder, "/order/checkout/submitOrder.jsp")

#undef TL_CHECKOUT_PATH

TULO_REGISTER_CLASS(TLFVirtualAccountPayRequest)
TULO_REGISTER_CLASS(TLFApplyCouponV2Request)
TULO_REGISTER_CLASS(TLFListCartCouponRequest)
TULO_REGISTER_CLASS(TLFApplyCouponRequest)

namespace CheckoutRequests {

std::string mobileBase() { return TLComUtilReqURL::getDefaultUrl() + "/mobile"; }

std::string mobileURL(const std::string& path) { return mobileBase() + path; }

std::string withHTTPSScheme(const std::string& url)
{
    if (Text::lowercase(url.substr(0, 5)) == "http:")
        return "https:" + url.substr(5);
    return url;
}

std::string virtualAccountPayURL(const std::string& path)
{
    auto url = mobileURL(path);
    auto info = TLBAppInfo::shared()->baseInfo;
    // The probe path does not contain "tulo", so a match comes from the base URL and not from the
    // caller's path.
    bool isStoreHost = mobileURL("/profile/userLogin.jsp").find("tulo") != std::string::npos;
    return info && info->isSupportedHTTPS() && isStoreHost ? withHTTPSScheme(url) : url;
}

}
