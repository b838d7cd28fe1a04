#pragma once

#include "src/finance/qianhe/TLRQHBaseRequest.h"
#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

class TLMQHOrderTrackStatusHistoriesModel;

// The delivery history of a QianHe order.
class TLMQHOrderTrackModel : public SBModel {
    TULO_OBJECT(TLMQHOrderTrackModel, SBModel)
public:
    // The list starts with one default element, the prototype a mapped reply replaces.
    TLMQHOrderTrackModel();

    std::string resCode;
    std::string resDesc;
    Json orderStatusList;
    std::vector<Ref<TLMQHOrderTrackStatusHistoriesModel>> statusHistoriesList;
};

// The delivery history of a QianHe order ("10000010"), newest entry first. "userNo" goes only for a logged-in
// member.
class TLRQHOrderTrackRequest : public TLRQHBaseRequest {
    TULO_OBJECT(TLRQHOrderTrackRequest, TLRQHBaseRequest)
public:
    void handleReqSuccResult() override;

    std::string strProOrderId;
    Ref<TLMQHOrderTrackModel> modelTrack;

protected:
    std::string reqType() const override { return "10000010"; }
    Json ownParams() const override;
};
