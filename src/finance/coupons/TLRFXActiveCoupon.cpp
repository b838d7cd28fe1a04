/*
 * Puts the coupon code, the picture's text and the user's profile ID and login name into one
 * encrypted P600000004 envelope; both codes must be set before the request is sent.
 */
#include "src/finance/coupons/TLRFXActiveCoupon.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/TLJRPublicUnit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRFXActiveCoupon)

std::string TLRFXActiveCoupon::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLRFXActiveCoupon::getDicParam()
{
    auto user = TLFUserInfo::shared();
    return TLJRPublicUnit::getJRRequestEncryptDict(Json { { "reqType", "P600000004" }, { "userNo", user->profileID },
        { "couponCode", strCouponCode }, { "verifingCode", strVerifingCode }, { "loginId", user->loginName } });
}
