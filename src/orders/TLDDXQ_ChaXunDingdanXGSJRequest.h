#pragma once

#include "src/network/SBRequest.h"

#include <string>

// What may still be changed in an unshipped order ("/profile/order/queryOrderForModify.jsp"), for the older
// order detail; the caller passes {"orderId", "shippingGroupId"}. Its reply stays the plain dictionary.
class TLDDXQ_ChaXunDingdanXGSJRequest : public SBRequest {
    TULO_OBJECT(TLDDXQ_ChaXunDingdanXGSJRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
};
