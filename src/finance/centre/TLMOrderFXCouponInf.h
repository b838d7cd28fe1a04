#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMFXCouponUsedInf;

// The wealth coupons applied to a finance order ("couponInfo" of the families' order replies): the benefit granted
// at once, the coupons whose benefit is paid later, and what a rate-raising coupon adds later. The order screens
// show the immediate benefit first, then each later coupon's description and amount.
class TLMOrderFXCouponInf : public SBModel {
    TULO_OBJECT(TLMOrderFXCouponInf, SBModel)
public:
    TLMOrderFXCouponInf();

    std::string timelyAmount;
    std::vector<Ref<TLMFXCouponUsedInf>> couponListDelay;
    std::string delayAddrateAmount;
};
