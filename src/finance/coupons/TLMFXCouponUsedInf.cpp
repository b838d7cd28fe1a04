/*
 * Registers the two display texts of an applied coupon by name.
 */
#include "src/finance/coupons/TLMFXCouponUsedInf.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMFXCouponUsedInf, TULO_PROPERTY(amountDesc), TULO_PROPERTY(couponDesc))
