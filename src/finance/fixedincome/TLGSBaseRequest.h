#pragma once

#include "src/finance/centre/FinanceFamilyRequest.h"

// The base of the fixed-income requests: their parameters travel in the family's envelope.
class TLGSBaseRequest : public FinanceFamilyRequest {
    TULO_OBJECT(TLGSBaseRequest, FinanceFamilyRequest)
protected:
    Json envelope(const Json& params) const override;
    Json decrypt(const Json& encReqInfo) const override;
};
