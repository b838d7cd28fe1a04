#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One wealth coupon applied to an order: which coupon, and what it brings, as display texts.
class TLMFXCouponUsedInf : public SBModel {
    TULO_OBJECT(TLMFXCouponUsedInf, SBModel)
public:
    std::string amountDesc;
    std::string couponDesc;
};
