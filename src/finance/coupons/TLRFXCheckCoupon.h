#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"

#include <string>

// Checks a coupon against a purchase ("P600000001"): the order amount and the amount to pay with the coupon.
class TLRFXCheckCoupon : public TLJRBaseRequest {
    TULO_OBJECT(TLRFXCheckCoupon, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string strPackageNo;
    std::string strBuyAmount;
    std::string strCouponId;
    std::string strOrderAmount;
    std::string strPayAmount;
};
