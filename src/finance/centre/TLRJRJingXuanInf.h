#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"

class TLMJRJingXuanInf;

// The featured list of the finance home ("P100000001", envelope version "4.0"). The reply opens into
// modelJRList, its crowdfunding ads marked as the finance home's and the reply's server time copied in.
class TLRJRJingXuanInf : public TLJRBaseRequest {
    TULO_OBJECT(TLRJRJingXuanInf, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    Ref<TLMJRJingXuanInf> modelJRList;
};
