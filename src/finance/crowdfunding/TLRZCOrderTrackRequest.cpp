/*
 * Sends an order number and turns the reply into a delivery history, left in modelReqResult.
 */
#include "src/finance/crowdfunding/TLRZCOrderTrackRequest.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMZCOrderTrackInfoModel, TULO_PROPERTY(type), TULO_PROPERTY(statusCode), TULO_PROPERTY(tuloState),
    TULO_PROPERTY(statusDate), TULO_PROPERTY(desc))

TULO_REGISTER_CLASS(TLMZCOrderTrackModel, TULO_PROPERTY(reqMessageId), TULO_PROPERTY(resCode), TULO_PROPERTY(resDesc),
    TULO_PROPERTY(orderNo), TULO_PROPERTY(deliverStat), TULO_PROPERTY(statusHistories))

TULO_REGISTER_CLASS(TLRZCOrderTrackRequest)

TLMZCOrderTrackModel::TLMZCOrderTrackModel()
    : statusHistories { std::make_shared<TLMZCOrderTrackInfoModel>() }
{
}

// strOrderNo is sent unchecked, so set it first.
Json TLRZCOrderTrackRequest::ownParams() const { return Json { { "userNO", strUserNO }, { "orderNo", strOrderNo } }; }

void TLRZCOrderTrackRequest::handleReqSuccResult()
{
    TLZCBaseRequest::handleReqSuccResult();
    // A new model already holds one blank entry in statusHistories; modelReqResult is assigned
    // after toSelf, so it does not expose the unfilled one.
    auto model = std::make_shared<TLMZCOrderTrackModel>();
    model->toSelf(openedReply());
    modelReqResult = model;
}
