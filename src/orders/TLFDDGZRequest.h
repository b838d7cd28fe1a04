#pragma once

#include "src/network/SBRequest.h"

#include <string>

// The shipping view of one shipping group ("/profile/order/mainOrderViewShipping.jsp") as the plain reply: the
// tracking summary "orderTrackingInfo" and the history "orderHistories", oldest first. The caller passes
// {"orderId", "shippingGroupId"}. One object per send.
class TLFDDGZRequest : public SBRequest {
    TULO_OBJECT(TLFDDGZRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
};
