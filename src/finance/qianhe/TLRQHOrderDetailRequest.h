#pragma once

#include "src/finance/qianhe/TLRQHBaseRequest.h"

#include <string>

class TLMQHOrderDetailModel;

// One QianHe order of the member ("10000008"), with the heights of its multi-line texts measured.
class TLRQHOrderDetailRequest : public TLRQHBaseRequest {
    TULO_OBJECT(TLRQHOrderDetailRequest, TLRQHBaseRequest)
public:
    void handleReqSuccResult() override;

    std::string strUserNo;
    std::string strProOrderId;
    // An empty order when the reply does not open. Filled on a background queue.
    Ref<TLMQHOrderDetailModel> modleOrderDetail;

protected:
    std::string reqType() const override { return "10000008"; }
    Json ownParams() const override;
};
