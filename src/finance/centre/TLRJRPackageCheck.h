#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"

#include <string>

class TLMJRCheckResult;

// The buy check of a product ("P800000003"). Success and failure replies alike carry the product's current values,
// which the request opens into modCheckInf (nothing when they do not open).
class TLRJRPackageCheck : public TLJRBaseRequest {
    TULO_OBJECT(TLRJRPackageCheck, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    std::string strPackageNo;
    std::string strPackageType;
    Ref<TLMJRCheckResult> modCheckInf;

private:
    void openReply();
};
