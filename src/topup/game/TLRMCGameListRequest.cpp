/*
 * Fetches the game catalogue and turns the reply into models, groups holding games.
 * TLRMCGameRequest adds the failure side, which a derived request gets without code of its own.
 */
#include "src/topup/game/TLRMCGameListRequest.h"

#include "src/topup/common/TLMCService.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMMCGameModel, TULO_PROPERTY(gdid), TULO_PROPERTY(bdzn), TULO_PROPERTY(bdlu), TULO_PROPERTY(prio),
    TULO_PROPERTY(idxfc))
TULO_REGISTER_CLASS(TLMMCGameListKeyModel, TULO_PROPERTY(key), TULO_PROPERTY(games))
TULO_REGISTER_CLASS(TLMMCGameListModel, TULO_PROPERTY(body))
TULO_REGISTER_CLASS(TLRMCGameRequest)
TULO_REGISTER_CLASS(TLRMCGameListRequest)

void TLRMCGameRequest::handleReqFailResult()
{
    SBRequest::handleReqFailResult();
    // Runs after the base handler and fills both failure fields from the reply that
    // idHandleredResult holds.
    TLMCService::readFailure(idHandleredResult, intResPonseCOde, strFailReason);
}

TLRMCGameListRequest::TLRMCGameListRequest() { TLMCService::configure(*this, true); }

std::string TLRMCGameListRequest::getStrRequestURL() { return TLMCService::url("/gamecard/v1/app/gamelist"); }

void TLRMCGameListRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMMCGameListModel>();
    // The reply is passed whole, because the model's own `body` property takes the groups.
    model->toSelf(idHandleredResult);
    modelGmaeList = model;
}
