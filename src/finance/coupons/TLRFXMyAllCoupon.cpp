/*
 * Requests one page of ten coupons and replaces modCouponList with the page just read. Pages are
 * not joined here: a caller that shows several must collect each modCouponList before the next
 * success replaces it, and must set strStartIndex and strCouponState before sending.
 */
#include "src/finance/coupons/TLRFXMyAllCoupon.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/coupons/FinanceCouponReply.h"
#include "src/finance/coupons/TLMFXCouponInf.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRFXMyAllCoupon)

std::string TLRFXMyAllCoupon::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLRFXMyAllCoupon::getDicParam()
{
    return TLJRPublicUnit::getJRRequestEncryptDict(
        Json { { "reqType", "P600000003" }, { "userNo", TLFUserInfo::shared()->profileID }, { "pageFlag", "Y" },
            { "startIndex", strStartIndex }, { "pageSize", "10" }, { "useFlag", strCouponState } });
}

void TLRFXMyAllCoupon::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMFXMyAllCoupon>();
    model->toSelf(FinanceCouponReply::opened(idHandleredResult));
    modCouponList = model;
}
