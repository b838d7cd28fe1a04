/*
 * Registers the coupon fields by name and starts couponListDelay with one default-built entry, so
 * a new model's list is not empty.
 */
#include "src/finance/centre/TLMOrderFXCouponInf.h"

#include "src/finance/coupons/TLMFXCouponUsedInf.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(
    TLMOrderFXCouponInf, TULO_PROPERTY(timelyAmount), TULO_PROPERTY(couponListDelay), TULO_PROPERTY(delayAddrateAmount))

TLMOrderFXCouponInf::TLMOrderFXCouponInf()
    : couponListDelay { std::make_shared<TLMFXCouponUsedInf>() }
{
}
