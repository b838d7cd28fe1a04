#pragma once

#include "src/foundation/SBModel.h"
#include "src/network/SBRequest.h"

#include <string>
#include <vector>

// One denomination that can be sold for a number; its price text comes from the kind's full list.
class TLMChargeAllowItemInf : public SBModel {
    TULO_OBJECT(TLMChargeAllowItemInf, SBModel)
public:
    long long cid { 0 };
    std::string cnname;
    std::string pri;
    long long isdef { 0 };
};

// What can be sold for one number, and its operator line (`rest` then `ropn`).
class TLMChargeAllowItem : public SBModel {
    TULO_OBJECT(TLMChargeAllowItem, SBModel)
public:
    long long pn { 0 };
    long long reg { 0 };
    long long op { 0 };
    std::string rest;
    std::string ropn;
    // The brand id of the price requests and of order creation.
    long long bid { 0 };
    std::vector<Ref<TLMChargeAllowItemInf>> grps;
};

// "saleable": the denominations allowed for a number.
class TLFChargeAllowItemRequest : public SBRequest {
    TULO_OBJECT(TLFChargeAllowItemRequest, SBRequest)
public:
    TLFChargeAllowItemRequest();

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    long long intRt { 0 };
    long long longlongPn { 0 };
    Ref<TLMChargeAllowItem> modelAllowItem;
};
