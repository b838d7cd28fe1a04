#pragma once

#include "src/network/SBRequest.h"

#include <string>

// Changes an unshipped order's consignee and invoice ("/profile/order/orderModify.jsp"); the caller passes
// every parameter. Its reply is the plain envelope.
class TLDDXQ_DingdanShuJuXGRequest : public SBRequest {
    TULO_OBJECT(TLDDXQ_DingdanShuJuXGRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
};
