#pragma once

#include "src/network/SBRequest.h"

#include <string>

// Whether an unpaid order can still be paid at its price ("orders/valid"), in the login envelope. A successful
// reply with a "data" dictionary is handed on as {"data": it, "handleredResult": the reply}.
class TLFJPOrderPayCheckRequest : public SBRequest {
    TULO_OBJECT(TLFJPOrderPayCheckRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string tuloOrderId;
};
