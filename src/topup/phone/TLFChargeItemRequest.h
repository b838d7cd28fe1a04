#pragma once

#include "src/foundation/SBModel.h"
#include "src/network/SBRequest.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

// One denomination of a top-up kind.
class TLMChargeItemInf : public SBModel {
    TULO_OBJECT(TLMChargeItemInf, SBModel)
public:
    long long cid { 0 };
    std::string cnname;
    // The price text shown before a price is asked, unchanged.
    std::string pri;
    long long isdef { 0 };
};

// Every denomination of a kind, and the numbers the user topped up before.
class TLMChargeItem : public SBModel {
    TULO_OBJECT(TLMChargeItem, SBModel)
public:
    std::vector<Ref<TLMChargeItemInf>> grps;
    // Numbers or texts.
    Json ulrph;
};

// "presale": all denominations of a kind (501 phone credit, 601 data).
class TLFChargeItemRequest : public SBRequest {
    TULO_OBJECT(TLFChargeItemRequest, SBRequest)
public:
    TLFChargeItemRequest();

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    long long intRt { 0 };
    Ref<TLMChargeItem> modAllItem;
};
