#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"

#include <string>

class TLMJROrderCheckModel;
class TLMJROrderInfModel;

// The order check the finance cashier sends before paying ("P200000015", in the P2P copy of the envelope). On
// success it opens the reply and then the cashier request inside it.
class TLFJROrderCheckRequest : public TLJRBaseRequest {
    TULO_OBJECT(TLFJROrderCheckRequest, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string strOrderNo;
    // The cashier's order type: "31" P2P, "26" bill, "37" fixed income, "38" QianHe.
    std::string strOrderType;
    Ref<TLMJROrderCheckModel> modelOrderCheck;
    Ref<TLMJROrderInfModel> modelOrderInf;
};
