#pragma once

#include "src/finance/qianhe/TLRQHBaseRequest.h"

#include <string>

class TLMQHDetail;

// One QianHe product with its periods and SKUs, for a goods product and SKU.
class TLRQHDetail : public TLRQHBaseRequest {
    TULO_OBJECT(TLRQHDetail, TLRQHBaseRequest)
public:
    void handleReqSuccResult() override;

    std::string strProId;
    std::string strProductId;
    std::string strSkuId;
    // Not sent: whether the send is a reload after a SKU choice.
    bool isCheck { false };
    // The product answered; an empty one when the reply does not open. Filled on a background queue.
    Ref<TLMQHDetail> modQHGoonInf;

protected:
    std::string reqType() const override { return "10000003"; }
    Json ownParams() const override;
};
