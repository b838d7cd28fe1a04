#pragma once

#include "src/finance/bill/TLPJBaseRequest.h"

#include <string>

// The expected profit of an amount in a bill product at a rate for a number of days ("P100000009"), worked out by
// the service. The inputs travel as the caller set them; "packageNo" only when there is one.
class TLFPJXQJiSuanQiRequest : public TLPJBaseRequest {
    TULO_OBJECT(TLFPJXQJiSuanQiRequest, TLPJBaseRequest)
public:
    void handleReqSuccResult() override;

    std::string strPackageNo;
    std::string strOrderAmount;
    std::string strPackageRate;
    std::string strInvestPeriod;
    // The reply's "userProfit"; "" when the reply holds no text there.
    std::string strUserProfit;

protected:
    Json serviceParams() const override;
};
