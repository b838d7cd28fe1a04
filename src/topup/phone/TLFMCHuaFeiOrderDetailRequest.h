#pragma once

#include "src/foundation/SBModel.h"
#include "src/network/SBRequest.h"

#include <cstdint>
#include <string>
#include <vector>

// The facts of a top-up order: amounts in fen, `ots` in milliseconds, `paytype` 1 online, 2 balance, 3 mixed;
// `ostat` as in the order lists.
class TLMMCHuaFeiOrderDetaiInfolModel : public SBModel {
    TULO_OBJECT(TLMMCHuaFeiOrderDetaiInfolModel, SBModel)
public:
    std::string oid;
    long long ots { 0 };
    int ostat { 0 };
    long long payrms { 0 };
    int sp { 0 };
    int camt { 0 };
    int taamt { 0 };
    int tpamt { 0 };
    int paytype { 0 };
};

// A goods item: the number topped up (`phone`), its area and carrier (`bandnm`), the denomination (`catenm`) and a
// data package's validity (`dtv`); the rest is carried as received.
class TLMMCHuaFeiOrderDetaiGIItemlModel : public SBModel {
    TULO_OBJECT(TLMMCHuaFeiOrderDetaiGIItemlModel, SBModel)
public:
    std::int64_t pid { 0 };
    long long pn { 0 };
    std::string phone;
    std::string dtv;
    std::int64_t bandid { 0 };
    std::string bandnm;
    std::int64_t cateid { 0 };
    std::string catenm;
    std::string gicnurl;
    int gsp { 0 };
    int gaamt { 0 };
    int gpamt { 0 };
    int np { 0 };
    int gstat { 0 };
    int count { 0 };
    std::int64_t sid { 0 };
    std::string cnname;
    std::string rebackid;
    int rt { 0 };
};

// An entry of the order's state history; carried, not shown.
class TLMMCHuaFeiOrderDetaiOSHlModel : public SBModel {
    TULO_OBJECT(TLMMCHuaFeiOrderDetaiOSHlModel, SBModel)
public:
    long long ots { 0 };
    int otype { 0 };
    std::string odes;
};

// A refund record: `gstat` 1, 2 and 4 under way, 3, 5 and 7 failed, anything else done.
class TLMMCHuaFeiOrderDetaiRBItemlModel : public SBModel {
    TULO_OBJECT(TLMMCHuaFeiOrderDetaiRBItemlModel, SBModel)
public:
    std::string rebackid;
    std::int64_t pid { 0 };
    long long pn { 0 };
    std::string bandnm;
    std::string catenm;
    std::string gicnurl;
    int gsp { 0 };
    int gpamt { 0 };
    int np { 0 };
    int count { 0 };
    std::string cnname;
    int gstat { 0 };
};

class TLMMCHuaFeiOrderDetailModel : public SBModel {
    TULO_OBJECT(TLMMCHuaFeiOrderDetailModel, SBModel)
public:
    TLMMCHuaFeiOrderDetailModel();

    // The first goods item, or an empty one.
    Ref<TLMMCHuaFeiOrderDetaiGIItemlModel> firstGoods() const;
    // The state's text: a failed order (4) tells its first refund record's state.
    std::string stateText() const;

    std::int64_t siteid { 0 };
    Ref<TLMMCHuaFeiOrderDetaiInfolModel> oinfo;
    std::vector<Ref<TLMMCHuaFeiOrderDetaiGIItemlModel>> gitem;
    std::vector<Ref<TLMMCHuaFeiOrderDetaiOSHlModel>> osh;
    std::vector<Ref<TLMMCHuaFeiOrderDetaiRBItemlModel>> rbitem;
};

// "orderdetail": one top-up order by its id and time.
class TLFMCHuaFeiOrderDetailRequest : public SBRequest {
    TULO_OBJECT(TLFMCHuaFeiOrderDetailRequest, SBRequest)
public:
    TLFMCHuaFeiOrderDetailRequest();

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string strOid;
    std::string strOts;
    Ref<TLMMCHuaFeiOrderDetailModel> modelDetail;
};

// The data order detail's twins.
class TLMMCLiuLiangOrderDetailModel final : public TLMMCHuaFeiOrderDetailModel {
    TULO_OBJECT(TLMMCLiuLiangOrderDetailModel, TLMMCHuaFeiOrderDetailModel)
};

class TLFMCLiuLiangOrderDetailRequest final : public TLFMCHuaFeiOrderDetailRequest {
    TULO_OBJECT(TLFMCLiuLiangOrderDetailRequest, TLFMCHuaFeiOrderDetailRequest)
public:
    void handleReqSuccResult() override;
};
