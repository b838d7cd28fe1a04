#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"

#include <string>

class TLMJRPaySuccessModel;

// The summary of a paid finance order ("P200000008"). The reply is opened on failure as well as on success, so
// that the result page shows whatever the service said.
class TLRJRPaySuccessRequest : public TLJRBaseRequest {
    TULO_OBJECT(TLRJRPaySuccessRequest, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    // The family: 0 bill, 1 P2P, 2 fixed income, 3 QianHe; any other sends no "queryType".
    long long enmuType { 0 };
    std::string strOrderNo;
    Ref<TLMJRPaySuccessModel> modelJROrder;

private:
    void openReply();
};
