#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"

#include <string>

class TLMFXMyAllCoupon;

// One page (10) of the user's coupons ("P600000003"): "useFlag" "1" those held now, "0" the history.
class TLRFXMyAllCoupon : public TLJRBaseRequest {
    TULO_OBJECT(TLRFXMyAllCoupon, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    // The page from "1".
    std::string strStartIndex;
    std::string strCouponState;
    Ref<TLMFXMyAllCoupon> modCouponList;
};
