#pragma once

#include "src/foundation/SBModel.h"
#include "src/network/SBRequest.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

// An activity that applies to a purchase; `amt` in fen; `nvc` 1 asks for the image verification code.
class TLMActInf : public SBModel {
    TULO_OBJECT(TLMActInf, SBModel)
public:
    long long actid { 0 };
    std::string title;
    long long amt { 0 };
    long long nvc { 0 };
};

// A logged-in user's price of a denomination: sale price, activities, amount to pay (`osp`), all in fen.
class TLMCheckPrice : public SBModel {
    TULO_OBJECT(TLMCheckPrice, SBModel)
public:
    long long pn { 0 };
    long long bid { 0 };
    long long cid { 0 };
    long long sid { 0 };
    long long sp { 0 };
    long long aamt { 0 };
    long long osp { 0 };
    std::string login;
    long long gdsp { 0 };
    std::vector<Ref<TLMActInf>> act;
    std::string dtv;
};

// "tlprice". "sid" and "sp" go only when set (a repeated check after a login).
class TLFChargeCheckPriceRequest : public SBRequest {
    TULO_OBJECT(TLFChargeCheckPriceRequest, SBRequest)
public:
    TLFChargeCheckPriceRequest();

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    long long longlongPn { 0 };
    long long intBid { 0 };
    long long intCid { 0 };
    Json numSid; // Null: none.
    Json numSp; // Null: none.
    long long intTmid;
    Ref<TLMCheckPrice> modCheckPrice;
};
