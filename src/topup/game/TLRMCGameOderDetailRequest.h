#pragma once

#include "src/foundation/SBModel.h"
#include "src/network/SBRequest.h"

#include <cstdint>
#include <string>
#include <vector>

// A card delivered with a game order: its number and password are goods the user bought. Kept, never logged.
class TLMMCGameOderGameCardsModel : public SBModel {
    TULO_OBJECT(TLMMCGameOderGameCardsModel, SBModel)
public:
    std::string gcn;
    std::string gcp;
};

// One state change of an order.
class TLMMCGameOderStatusHistoryModel : public SBModel {
    TULO_OBJECT(TLMMCGameOderStatusHistoryModel, SBModel)
public:
    long long ots { 0 };
    int otype { 0 };
    std::string odes;
};

// The refund record of the failed units of a goods item (`pid`): `count` units refunded; `gstat` 1, 2, 4
// refunding, 3, 5, 7 refund failed, 6 refunded.
class TLMMCGameOderReBackModel : public SBModel {
    TULO_OBJECT(TLMMCGameOderReBackModel, SBModel)
public:
    std::string rebackid;
    std::int64_t pid { 0 };
    long long pn { 0 };
    std::string bandnm;
    std::string catenm;
    std::string gicnurl;
    std::string cnname;
    std::string acco;
    int gsp { 0 };
    int gpamt { 0 };
    int np { 0 };
    int count { 0 };
    int gstat { 0 };
};

// What was bought: the game, platform, area and server, account, face value `np` (fen), count `gdco` and the
// top-up mode `grtp` (2 "点售", 3 "卡密", 4 "包时", 5 "寄售").
class TLMMCGameOderGoodsIitemModel : public SBModel {
    TULO_OBJECT(TLMMCGameOderGoodsIitemModel, SBModel)
public:
    std::string pn;
    std::int64_t bandid { 0 };
    std::int64_t cateid { 0 };
    std::string gicnurl;
    std::int64_t gdid { 0 };
    std::string gnm;
    std::int64_t platid { 0 };
    std::string gpzn;
    int gdco { 0 };
    int gsp { 0 };
    int gaamt { 0 };
    int gpamt { 0 };
    int np { 0 };
    int gstat { 0 };
    std::string acco;
    std::string pass;
    std::string acsn;
    std::string ac;
    std::string aosn;
    std::string ao;
    int grtp { 0 };
    std::int64_t areaid { 0 };
    std::string gat;
    std::int64_t servid { 0 };
    std::string gst;
    std::int64_t ruid { 0 };
    std::string rufn;
    std::vector<Ref<TLMMCGameOderGameCardsModel>> gcards;
    long long pid { 0 };
    std::string labp;
    std::string labacc;
};

// The order: `ots` milliseconds (seconds when not above 1.4e11), state `ostat` 1 to 6, pay type `ptyp` (2 balance,
// 3 mixed, else online) and the amounts in fen.
class TLMMCGameOderDetailInfModel : public SBModel {
    TULO_OBJECT(TLMMCGameOderDetailInfModel, SBModel)
public:
    std::string oid;
    long long ots { 0 };
    int ostat { 0 };
    long long payrms { 0 };
    int ptyp { 0 };
    int sp { 0 };
    int camt { 0 };
    int taamt { 0 };
    int tpamt { 0 };
};

class TLMMCGameOderDetailModel : public SBModel {
    TULO_OBJECT(TLMMCGameOderDetailModel, SBModel)
public:
    std::int64_t siteid { 0 };
    Ref<TLMMCGameOderDetailInfModel> oinfo;
    std::vector<Ref<TLMMCGameOderGoodsIitemModel>> gitem;
    std::vector<Ref<TLMMCGameOderStatusHistoryModel>> osh;
    std::vector<Ref<TLMMCGameOderReBackModel>> rbitem;

    // The first goods item, or an empty one; the order summary, or an empty one.
    Ref<TLMMCGameOderGoodsIitemModel> firstGoods() const;
    Ref<TLMMCGameOderDetailInfModel> info() const;
};

// "orderdetail": one game order by its id and time stamp.
class TLRMCGameOderDetailRequest : public SBRequest {
    TULO_OBJECT(TLRMCGameOderDetailRequest, SBRequest)
public:
    TLRMCGameOderDetailRequest();

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    std::string strOrderID;
    std::string strOrderTimeStamp;
    Ref<TLMMCGameOderDetailModel> modelDetail;
    int intResPonseCOde { 0 };
    std::string strFailReason;
};
