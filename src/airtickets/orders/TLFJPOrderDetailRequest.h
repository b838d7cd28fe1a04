#pragma once

#include "src/network/SBRequest.h"

#include <string>

// One air-ticket order ("orders/detail") in the login envelope. A successful reply with a "data" dictionary leaves
// its TLFJPOrderDetailModel in `idResultModel` and hands the reply on as {"handleredResult": the reply}.
class TLFJPOrderDetailRequest : public SBRequest {
    TULO_OBJECT(TLFJPOrderDetailRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string tuloOrderId;
};

// Cancels an unpaid air-ticket order ("orders/cancel"). Sent without parameters it asks with the member's profile
// id and `tuloOrderId` in the login envelope; the order detail passes its own, with the order's channel.
class TLFJPOrderCancleRequest : public SBRequest {
    TULO_OBJECT(TLFJPOrderCancleRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;

    std::string tuloOrderId;
};
