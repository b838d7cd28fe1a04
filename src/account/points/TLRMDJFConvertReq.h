#pragma once

#include "src/network/SBRequest.h"

// Exchanges store points for the picked red coupons ("amount" their values joined by ",", "pointType" "1").
class TLRMDJFConvertReq : public SBRequest {
    TULO_OBJECT(TLRMDJFConvertReq, SBRequest)
public:
    static constexpr const char* path = "/profile/point/pointConvert.jsp";

    std::string getStrRequestURL() override;
};
