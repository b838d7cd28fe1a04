#pragma once

#include "src/foundation/SBModel.h"
#include "src/network/SBRequest.h"

#include <cstdint>
#include <string>
#include <vector>

// One game of the catalogue; `gdid` is sent as "gdid" by every later game request.
class TLMMCGameModel : public SBModel {
    TULO_OBJECT(TLMMCGameModel, SBModel)
public:
    std::int64_t gdid { 0 };
    std::string bdzn;
    std::string bdlu;
    int prio { 0 };
    std::string idxfc;
};

// One index group of the catalogue: its key (section title and side-index entry) and its games.
class TLMMCGameListKeyModel : public SBModel {
    TULO_OBJECT(TLMMCGameListKeyModel, SBModel)
public:
    std::string key;
    std::vector<Ref<TLMMCGameModel>> games;
};

class TLMMCGameListModel : public SBModel {
    TULO_OBJECT(TLMMCGameListModel, SBModel)
public:
    std::vector<Ref<TLMMCGameListKeyModel>> body;
};

// What every game-card request keeps of a failed reply: its "rpco" (0 without one) and "failReason".
class TLRMCGameRequest : public SBRequest {
    TULO_OBJECT(TLRMCGameRequest, SBRequest)
public:
    void handleReqFailResult() override;

    int intResPonseCOde { 0 };
    std::string strFailReason;
};

// "gamelist": the whole game catalogue, grouped by index key, in the server's order.
class TLRMCGameListRequest : public TLRMCGameRequest {
    TULO_OBJECT(TLRMCGameListRequest, TLRMCGameRequest)
public:
    TLRMCGameListRequest();

    std::string getStrRequestURL() override;
    void handleReqSuccResult() override;

    Ref<TLMMCGameListModel> modelGmaeList;
};
