/*
 * Sends package, amount and coupon with the user's profile ID as an encrypted P600000001 envelope,
 * then reads two amounts out of the opened reply. The three inputs must be set before sending.
 */
#include "src/finance/coupons/TLRFXCheckCoupon.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/coupons/FinanceCouponReply.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRFXCheckCoupon)

std::string TLRFXCheckCoupon::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLRFXCheckCoupon::getDicParam()
{
    return TLJRPublicUnit::getJRRequestEncryptDict(
        Json { { "reqType", "P600000001" }, { "userNo", TLFUserInfo::shared()->profileID },
            { "packageNo", strPackageNo }, { "buyAmount", strBuyAmount }, { "couponId", strCouponId } });
}

void TLRFXCheckCoupon::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    auto reply = FinanceCouponReply::opened(idHandleredResult);
    // Both amounts are assigned on each success, so a reused request does not keep those of an
    // earlier check.
    strOrderAmount = JsonField::textOrNumberAsJson(reply, "orderAmount");
    strPayAmount = JsonField::textOrNumberAsJson(reply, "payAmount");
}
