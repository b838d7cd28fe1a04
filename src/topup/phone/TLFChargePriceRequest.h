#pragma once

#include "src/foundation/SBModel.h"
#include "src/network/SBRequest.h"

#include <string>

// The price of a denomination for a number, for a user who is not logged in; `sp` in fen.
class TLMChargePrice : public SBModel {
    TULO_OBJECT(TLMChargePrice, SBModel)
public:
    long long rt { 0 };
    long long pn { 0 };
    long long bid { 0 };
    long long cid { 0 };
    long long sid { 0 };
    long long sp { 0 };
    std::string dtv;
    std::string cnname;
};

// "predeal".
class TLFChargePriceRequest : public SBRequest {
    TULO_OBJECT(TLFChargePriceRequest, SBRequest)
public:
    TLFChargePriceRequest();

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    long long longlongPn { 0 };
    long long intBid { 0 };
    long long intCid { 0 };
    long long intTmid;
    Ref<TLMChargePrice> modelPrice;
};
