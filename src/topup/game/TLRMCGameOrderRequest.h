#pragma once

#include "src/foundation/SBModel.h"
#include "src/network/SBRequest.h"

#include <cstdint>
#include <string>
#include <vector>

// One game order of a list page: `osum` is the text of a JSON object whose "bdzn" describes the order and whose
// "acco" is the game account; `pamt` is in fen, `ots` the order's time stamp.
class TLMMCGameOrderInfoModel : public SBModel {
    TULO_OBJECT(TLMMCGameOrderInfoModel, SBModel)
public:
    std::string oid;
    long long ots { 0 };
    Json gicnurl;
    std::string osum;
    int ptyp { 0 };
    int pamt { 0 };
    int ostat { 0 };
    long long payrms { 0 };
    std::string otss;
    int np { 0 };
};

// A page of the user's game orders; `tpage` the number of pages.
class TLMMCGameOrderModel : public SBModel {
    TULO_OBJECT(TLMMCGameOrderModel, SBModel)
public:
    int len { 0 };
    int curpg { 0 };
    int tpage { 0 };
    std::int64_t siteid { 0 };
    int wpon { 0 };
    int procn { 0 };
    std::vector<Ref<TLMMCGameOrderInfoModel>> olst;
};

// "orderlst": a page of ten of the user's game orders, all of them or only those waiting for payment.
class TLRMCGameOrderRequest : public SBRequest {
    TULO_OBJECT(TLRMCGameOrderRequest, SBRequest)
public:
    TLRMCGameOrderRequest();

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    // 1: only orders waiting for payment; 0: all.
    int intOrderSTATus { 0 };
    int intStartIndex { 1 };
    Ref<TLMMCGameOrderModel> modelGameOrder;
};
