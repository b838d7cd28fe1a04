#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"

#include <string>

class TLMJROneSnatchTraceModel;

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
