#pragma once

#include "src/network/SBRequest.h"

#include <string>

// The checkout's requests that only name their path on the mobile API base; parameters come from the sender, and
// replies are read by the sender from idHandleredResult.
#define TL_CHECKOUT_PATH_REQUEST(ClassName)                                                                            \
    class ClassName : public SBRequest {                                                                               \
        TULO_OBJECT(ClassName, SBRequest)                                                                              \
    public:                                                                                                            \
        std::string getStrRequestURL() override;                                                                       \
    };

// The checkout detail of a business type ({"businessType"}).
TL_CHECKOUT_PATH_REQUEST(TLFMobileCheckoutDetailV2Request)
// Withdraws the account balance from the checkout ({"businessType"}).
TL_CHECKOUT_PATH_REQUEST(TLFCancelVirtualAccountPay)
// Applies ("opType" "1") or withdraws ("2") the wallet money.
TL_CHECKOUT_PATH_REQUEST(TLFApplyWqdRequest)
// Sends ("opType" "1") or checks ("2", with "verifyCode") the wallet's SMS code.
TL_CHECKOUT_PATH_REQUEST(TLFSendAndCheckWqdSMSRequest)
// Uses ("operationType" "1") or stops using ("2") the online points.
TL_CHECKOUT_PATH_REQUEST(TLFApplyTuloPointRequest)
// Converts store points into a red coupon ("amount", "pointType" "1").
TL_CHECKOUT_PATH_REQUEST(TLFPointConvertRequest)
// Checks a store clerk's referee number ("refereeNo"); the reply adds "refereeNo" and "refereeInfo".
TL_CHECKOUT_PATH_REQUEST(TLFCheckRefereeNoRequest)
// Exists with its path only; no screen sends it.
TL_CHECKOUT_PATH_REQUEST(TLFMobilePointExchangeRequest)
// Submits the ordinary order; the fill order shows its refusals itself.
TL_CHECKOUT_PATH_REQUEST(TLFPuTongSubmitOrder)

#undef TL_CHECKOUT_PATH_REQUEST

// Requests whose URL the sender gives with every send.
// Applies the account balance ("vPayAmount", "businessType"); see virtualAccountPayURL.
class TLFVirtualAccountPayRequest : public SBRequest {
    TULO_OBJECT(TLFVirtualAccountPayRequest, SBRequest)
};
// Applies or drops one coupon of the checkout coupon screen.
class TLFApplyCouponV2Request : public SBRequest {
    TULO_OBJECT(TLFApplyCouponV2Request, SBRequest)
};
// The red coupons of the checkout, and applying the chosen ones (order and presale paths).
class TLFListCartCouponRequest : public SBRequest {
    TULO_OBJECT(TLFListCartCouponRequest, SBRequest)
};
class TLFApplyCouponRequest : public SBRequest {
    TULO_OBJECT(TLFApplyCouponRequest, SBRequest)
};

namespace CheckoutRequests {

// The mobile API base: the mobile host followed by "/mobile".
std::string mobileBase();
// The path on the mobile API base.
std::string mobileURL(const std::string& path);
// The URL with its scheme made "https"; the rest (an "http" inside a path or query) stays as it was.
std::string withHTTPSScheme(const std::string& url);
// The balance apply's URL, the ordinary checkout's or the given path's on the mobile API base: HTTPS when the
// app supports it on the store's own hosts.
std::string virtualAccountPayURL(const std::string& path = "/order/checkout/virtualAccountPay.jsp");

}
