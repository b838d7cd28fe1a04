#pragma once

#include "src/finance/crowdfunding/TLZCBaseRequest.h"
#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// One status entry of a support order's delivery.
class TLMZCOrderTrackInfoModel : public SBModel {
    TULO_OBJECT(TLMZCOrderTrackInfoModel, SBModel)
public:
    std::string type;
    std::string statusCode;
    std::string tuloState;
    std::string statusDate;
    std::string desc;
};

// A support order's delivery history, newest entry first.
class TLMZCOrderTrackModel : public SBModel {
    TULO_OBJECT(TLMZCOrderTrackModel, SBModel)
public:
    TLMZCOrderTrackModel();

    std::string reqMessageId;
    std::string resCode;
    std::string resDesc;
    std::string orderNo;
    std::string deliverStat;
    std::vector<Ref<TLMZCOrderTrackInfoModel>> statusHistories;
};

// The delivery history of one support order ("10000022"). It names no member: the service answers an order only to
// the owner of the session that asks.
class TLRZCOrderTrackRequest : public TLZCBaseRequest {
    TULO_OBJECT(TLRZCOrderTrackRequest, TLZCBaseRequest)
public:
    void handleReqSuccResult() override;

    std::string strUserNO; // Sent as "userNO"; nobody sets it, so it goes empty.
    std::string strOrderNo;
    Ref<TLMZCOrderTrackModel> modelReqResult;

protected:
    std::string reqType() const override { return "10000022"; }
    Json ownParams() const override;
    bool sendsUserNo() const override { return false; }
};
