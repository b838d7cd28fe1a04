#pragma once

#include "src/network/SBRequest.h"

#include <string>

// What may still be changed in an unshipped order ("/profile/order/queryOrderForModify.jsp"), for the
// modify-order screen: "orderEditInfo" and "invoiceUnionInfo". The caller passes {"orderId", "shippingGroupId"}.
class TLFCheckOrderModifyRequest : public SBRequest {
    TULO_OBJECT(TLFCheckOrderModifyRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
};
