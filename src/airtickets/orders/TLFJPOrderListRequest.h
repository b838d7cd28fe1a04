#pragma once

#include "src/network/SBRequest.h"

// The member's air-ticket orders ("orders/dflights/orderSummaries"), all of them in one reply. A successful reply
// with a "data" dictionary leaves its TLFJPOrderListModel in `idResultModel` and hands the reply on as
// {"handleredResult": the reply}.
class TLFJPOrderListRequest : public SBRequest {
    TULO_OBJECT(TLFJPOrderListRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    void handleReqSuccResult() override;
};
