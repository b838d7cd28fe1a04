#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"

#include <string>

// Activates a coupon by its exchange code and the text of the verification picture ("P600000004"); success is
// the answer. The codes travel only inside the envelope.
class TLRFXActiveCoupon : public TLJRBaseRequest {
    TULO_OBJECT(TLRFXActiveCoupon, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;

    std::string strCouponCode;
    std::string strVerifingCode;
};
