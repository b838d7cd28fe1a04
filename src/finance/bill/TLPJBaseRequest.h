#pragma once

#include "src/finance/centre/FinanceFamilyRequest.h"

// The base of the bill requests: their parameters travel in the family's envelope, which has no "version".
class TLPJBaseRequest : public FinanceFamilyRequest {
    TULO_OBJECT(TLPJBaseRequest, FinanceFamilyRequest)
protected:
    Json envelope(const Json& params) const override;
    Json decrypt(const Json& encReqInfo) const override;
};
