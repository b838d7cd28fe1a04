/*
 * Asks for the coupons that fit a purchase and hands the opened P600000002 reply to a
 * TLMFXUseCoupon. The package, the amount and strIsReqList must be set before sending.
 */
#include "src/finance/coupons/TLRFXCouponUse.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/coupons/FinanceCouponReply.h"
#include "src/finance/coupons/TLMFXCouponInf.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRFXCouponUse)

std::string TLRFXCouponUse::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLRFXCouponUse::getDicParam()
{
    return TLJRPublicUnit::getJRRequestEncryptDict(Json { { "reqType", "P600000002" },
        { "userNo", TLFUserInfo::shared()->profileID }, { "isReqList", strIsReqList }, { "packageNo", strPackageNo },
        { "packageType", strPackageType }, { "buyAmount", strBuyAmount } });
}

void TLRFXCouponUse::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    // Each reply gets a new model, published once it is filled, so a holder of the earlier
    // modCouponUse keeps its data unchanged.
    auto model = std::make_shared<TLMFXUseCoupon>();
    model->toSelf(FinanceCouponReply::opened(idHandleredResult));
    modCouponUse = model;
}
