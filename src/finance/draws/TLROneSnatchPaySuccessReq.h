#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"

#include <string>

class TLMJROneSnatchPaySuccessModel;

// The service's confirmation of a paid draw order ("P1000000016"); an order number never set goes as "".
class TLROneSnatchPaySuccessReq : public TLJRBaseRequest {
    TULO_OBJECT(TLROneSnatchPaySuccessReq, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string strOrderID;
    Ref<TLMJROneSnatchPaySuccessModel> modelPaySuccess;
};
