#pragma once

#include "src/topup/game/TLRMCGameListRequest.h"

#include "platform/core/Json.h"

#include <cstdint>
#include <string>
#include <vector>

// The catalogue lookups behind the game top-up tab: a game's detail with its operator platforms, a platform's
// information (owners, types, areas and servers, sale modes, face values, member price), the face values of one
// sale mode and the member price of one face value and count. Money is integer fen.

// One operator platform of a game. `labp` "" means the game needs no pass field.
class TLFPhoneGamePlatformItemModel : public SBModel {
    TULO_OBJECT(TLFPhoneGamePlatformItemModel, SBModel)
public:
    std::int64_t platid { 0 };
    std::string gpzn;
    int gaot { 0 };
    int gacc { 0 };
    std::string labp;
    std::string labacc;
    Json ruers;
};

class TLFPhoneGameChargeDetalModel : public SBModel {
    TULO_OBJECT(TLFPhoneGameChargeDetalModel, SBModel)
public:
    std::int64_t gdid { 0 };
    std::string bdzn;
    std::string bdlu;
    std::string bdou;
    std::string gcbsn;
    std::string inbr;
    std::vector<Ref<TLFPhoneGamePlatformItemModel>> gpit;
    // Not 0: coupons can be collected for the game.
    int hreccp { 0 };
};

// An account owner: `aosn` is sent, `aofn` shown.
class TLFPhoneGameChargeYunYingGuiShuModel : public SBModel {
    TULO_OBJECT(TLFPhoneGameChargeYunYingGuiShuModel, SBModel)
public:
    std::string aosn;
    std::string aofn;
};

// An account type: `acsn` is sent, `acfn` shown.
class TLFPhoneGameChargeYunYingLeiXingModel : public SBModel {
    TULO_OBJECT(TLFPhoneGameChargeYunYingLeiXingModel, SBModel)
public:
    std::string acsn;
    std::string acfn;
};

class TLFPhoneGameChargeYunYingFenQuServerModel : public SBModel {
    TULO_OBJECT(TLFPhoneGameChargeYunYingFenQuServerModel, SBModel)
public:
    std::int64_t servid { 0 };
    std::string gsfn;
};

// A game area and its servers.
class TLFPhoneGameChargeYunYingFenQuModel : public SBModel {
    TULO_OBJECT(TLFPhoneGameChargeYunYingFenQuModel, SBModel)
public:
    std::int64_t areaid { 0 };
    std::string gafn;
    std::vector<Ref<TLFPhoneGameChargeYunYingFenQuServerModel>> gsit;
};

// A recharge unit: the first unit's `ruer` is the exchange text shown, its `ruid` is sent with the order.
class TLFPhoneGameChargeRechargeUnitModel : public SBModel {
    TULO_OBJECT(TLFPhoneGameChargeRechargeUnitModel, SBModel)
public:
    std::int64_t ruid { 0 };
    std::string rufn;
    std::string ruer;
    int quan { 0 };
};

// One face value. `sp` is the unit price in fen (below 1: nothing can be bought); `gdsc` the largest count
// (below 1: 99).
class TLFPhoneGameChargeValueTypeModel : public SBModel {
    TULO_OBJECT(TLFPhoneGameChargeValueTypeModel, SBModel)
public:
    std::int64_t cateid { 0 };
    int grtp { 0 };
    std::string gdfn;
    int gdsp { 0 };
    int sp { 0 };
    int gdsc { 0 };
    int gaot { 0 };
    int grit { 0 };
    int gacc { 0 };
    int stgs { 0 };
    std::vector<Ref<TLFPhoneGameChargeRechargeUnitModel>> gruit;
    int isdef { 0 };
};

class TLFPhoneGameChargeVIPPriceActivityModel : public SBModel {
    TULO_OBJECT(TLFPhoneGameChargeVIPPriceActivityModel, SBModel)
public:
    std::int64_t actid { 0 };
    std::string title;
    int amt { 0 };
    // 1: the order needs the image verification code.
    int nvc { 0 };
};

// A member price: `osp` is what is paid before coupons, `aamt` the activities' discount.
class TLFPhoneGameChargeVIPPriceModel : public SBModel {
    TULO_OBJECT(TLFPhoneGameChargeVIPPriceModel, SBModel)
public:
    std::int64_t bid { 0 };
    std::int64_t cid { 0 };
    int sp { 0 };
    std::vector<Ref<TLFPhoneGameChargeVIPPriceActivityModel>> act;
    int aamt { 0 };
    int osp { 0 };
    std::string login;
    int gdsp { 0 };
};

// A platform's information. `stgs`: 0 no area, 1 the area only, 3 the area and its server. `grtit` holds the
// sale modes (2 "点售", 4 "包时", 5 "寄售").
class TLFPhoneGameChargeYunYingModel : public SBModel {
    TULO_OBJECT(TLFPhoneGameChargeYunYingModel, SBModel)
public:
    std::int64_t gdid { 0 };
    std::int64_t platid { 0 };
    std::vector<Ref<TLFPhoneGameChargeYunYingGuiShuModel>> gaoit;
    std::vector<Ref<TLFPhoneGameChargeYunYingLeiXingModel>> gacit;
    int stgs { 0 };
    std::vector<Ref<TLFPhoneGameChargeYunYingFenQuModel>> gait;
    Json grtit;
    int defrt { 0 };
    std::vector<Ref<TLFPhoneGameChargeValueTypeModel>> cateit;
    Ref<TLFPhoneGameChargeVIPPriceModel> tlpobj;
};

// "gamedetail".
class TLFPhoneGameChargeDetailRequest : public TLRMCGameRequest {
    TULO_OBJECT(TLFPhoneGameChargeDetailRequest, TLRMCGameRequest)
public:
    TLFPhoneGameChargeDetailRequest();

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::int64_t intGdId { 0 };
    Ref<TLFPhoneGameChargeDetalModel> modelDetail;
};

// "platforminfo", or "platforminfowithtlp" (with the member price) for a logged-in user: the caller's `strUrl`.
class TLFPhoneGameChargeYunYingRequest : public TLRMCGameRequest {
    TULO_OBJECT(TLFPhoneGameChargeYunYingRequest, TLRMCGameRequest)
public:
    TLFPhoneGameChargeYunYingRequest();

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::int64_t intGdId { 0 };
    std::int64_t intPlatId { 0 };
    std::string strUrl;
    Ref<TLFPhoneGameChargeYunYingModel> modeYunYing;
};

// "goodslist": the face values of one sale mode (no terminal id).
class TLFPhoneGameChargeValueTypeRequest : public TLRMCGameRequest {
    TULO_OBJECT(TLFPhoneGameChargeValueTypeRequest, TLRMCGameRequest)
public:
    TLFPhoneGameChargeValueTypeRequest();

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::int64_t intGdId { 0 };
    std::int64_t intPlatId { 0 };
    int intGrtp { 0 };
    std::vector<Ref<TLFPhoneGameChargeValueTypeModel>> maryValueType;
};

// "tlprice": the member price of a face value and count.
class TLFPhoneGameChargeVipPriceRequest : public TLRMCGameRequest {
    TULO_OBJECT(TLFPhoneGameChargeVipPriceRequest, TLRMCGameRequest)
public:
    TLFPhoneGameChargeVipPriceRequest();

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::int64_t intGdId { 0 };
    std::int64_t intPlatId { 0 };
    std::int64_t intCateid { 0 };
    int intGdco { 0 };
    Ref<TLFPhoneGameChargeVIPPriceModel> modelVipPrice;
};
