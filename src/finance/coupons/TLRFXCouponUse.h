#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"

#include <string>

class TLMFXUseCoupon;

// The coupons for a purchase being prepared ("P600000002"): with "isReqList" "1" both lists, with "0" only the
// count, the coupon put forward and the amount to pay.
class TLRFXCouponUse : public TLJRBaseRequest {
    TULO_OBJECT(TLRFXCouponUse, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string strIsReqList;
    std::string strPackageNo;
    std::string strPackageType;
    std::string strBuyAmount;
    Ref<TLMFXUseCoupon> modCouponUse;
};
