#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"

#include <string>

class TLMJROneSnatchPaySuccessModel;
class TLMJROneSnatchTraceModel;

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

// The logistics trace of a draw order's goods ("P1000000015"), its steps latest first. A refusal leaves the
// service's text in strResDesc.
class TLRJROneSnatchTraceRequest : public TLJRBaseRequest {
    TULO_OBJECT(TLRJROneSnatchTraceRequest, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    std::string strProOrderId;
    Ref<TLMJROneSnatchTraceModel> modelTrack;
    std::string strResDesc;
};
