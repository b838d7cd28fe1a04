#pragma once

#include "src/network/SBRequest.h"

// The red coupons the store points can buy, with the points.
class TLRMDJFConvertCouponListReq : public SBRequest {
    TULO_OBJECT(TLRMDJFConvertCouponListReq, SBRequest)
public:
    static constexpr const char* path = "/profile/point/pointConvertCouponList.jsp";

    std::string getStrRequestURL() override;
};
