#pragma once

#include "platform/core/NSObject.h"

#include <cstdint>
#include <string>

// A payment for the WeChat app to make, prepared and signed by the store's server.
class PayReq final : public NSObject {
    TULO_OBJECT(PayReq, NSObject)
public:
    std::string openID;
    std::string partnerId;
    std::string prepayId;
    std::string nonceStr;
    uint32_t timeStamp { 0 };
    std::string package;
    std::string sign;
};
