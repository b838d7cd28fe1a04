#pragma once

#include "src/finance/wallet/TLFWQDPayReq.h"

class TLMYBPOrderModel;

// Hands the cashier request the finance service prepared for an order to the quick-pay cashier, sealed as it came:
// the reply gives the cashier numbers, the amount, the pay modes, the bound cards and the wallet. A reply whose
// signature does not hold keeps the earlier model and says "网络请求异常" in strFailReason.
class TLFYBPOrderRequest : public TLFWQDPayBaseReq {
    TULO_OBJECT(TLFYBPOrderRequest, TLFWQDPayBaseReq)
public:
    void handleReqSuccResult() override;
    // The prepared text itself; nothing when there is none.
    std::optional<std::string> reqInfo() const override;

    std::string strEncryptParams;
    Ref<TLMYBPOrderModel> modelYBPOrder;

protected:
    std::string path() const override;
};
