#pragma once

#include "src/network/SBRequest.h"

class TLFMTCouponModel;

// One page of the member's coupons of one status (0 available, 1 used, 2 expired), ten a page, as a signed GET.
// A success leaves the mapped page in modelCoupon.
class TLFMTCouponRequest : public SBRequest {
    TULO_OBJECT(TLFMTCouponRequest, SBRequest)
public:
    static constexpr long pageSize = 10;

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    int intStatus { 0 };
    int intCurrentPage { 1 };
    int intPageSize { 10 }; // Never sent: the page size is always pageSize.
    Ref<TLFMTCouponModel> modelCoupon;
};

// The member's coupon counts per status, as a signed GET without parameters; the caller reads the reply.
class TLFMTCouponCountRequest : public SBRequest {
    TULO_OBJECT(TLFMTCouponCountRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
};
