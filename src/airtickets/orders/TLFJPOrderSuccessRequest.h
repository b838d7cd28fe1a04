#pragma once

#include "src/network/SBRequest.h"

// The pay summary of an air-ticket order ("orders/sdetail"); the screen passes the login envelope itself. A
// successful reply with a "data" dictionary leaves its TLFJPOrderSucInfoModel in `idResultModel` and hands the reply
// on as {"handleredResult": the reply}.
class TLFJPOrderSuccessRequest : public SBRequest {
    TULO_OBJECT(TLFJPOrderSuccessRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    void handleReqSuccResult() override;
};
