#pragma once

#include "src/foundation/SBModel.h"
#include "src/network/SBRequest.h"

#include <cstdint>
#include <string>
#include <vector>

// One top-up order of a list page: `osum` is the text of a JSON object with "bandnm", "catenm" and "pn"; `pamt`
// is in fen, `ots` the order's time stamp.
class TLMMCHuaFeiOrderListArrayModel : public SBModel {
    TULO_OBJECT(TLMMCHuaFeiOrderListArrayModel, SBModel)
public:
    std::string oid;
    std::string osum;
    int pamt { 0 };
    int ostat { 0 };
    std::string otss;
    int paytype { 0 };
    long long payrms { 0 };
    long long ots { 0 };
    Json gicnurl; // An array of icon addresses.
};

// A page of the user's orders.
class TLMMCHuaFeiOrderListModel : public SBModel {
    TULO_OBJECT(TLMMCHuaFeiOrderListModel, SBModel)
public:
    int rpco { 0 };
    int len { 0 };
    int curpg { 0 };
    int tpage { 0 };
    std::int64_t siteid { 0 };
    std::vector<Ref<TLMMCHuaFeiOrderListArrayModel>> olst;
};

// "mtorderlst": a page of ten of the user's phone-credit orders, all of them or only those waiting for payment.
class TLFMCHuaFeiOrderListRequest : public SBRequest {
    TULO_OBJECT(TLFMCHuaFeiOrderListRequest, SBRequest)
public:
    TLFMCHuaFeiOrderListRequest();

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    long long intStartIndex { 1 };
    // "1" only orders waiting for payment, "0" all.
    std::string strOstat;
    Ref<TLMMCHuaFeiOrderListModel> modeHuaFei;
};

// The data orders' twins.
class TLMMCLiuLiangOrderListArrayModel final : public TLMMCHuaFeiOrderListArrayModel {
    TULO_OBJECT(TLMMCLiuLiangOrderListArrayModel, TLMMCHuaFeiOrderListArrayModel)
};

class TLMMCLiuLiangOrderListModel final : public TLMMCHuaFeiOrderListModel {
    TULO_OBJECT(TLMMCLiuLiangOrderListModel, TLMMCHuaFeiOrderListModel)
};

// "dtorderlst": the same for data orders.
class TLFMCLiuLiangOrderListRequest final : public TLFMCHuaFeiOrderListRequest {
    TULO_OBJECT(TLFMCLiuLiangOrderListRequest, TLFMCHuaFeiOrderListRequest)
public:
    std::string getStrRequestURL() override;
};
