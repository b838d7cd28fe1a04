/*
 * Asks the server which denominations one phone number can buy. The kind and number have to be set
 * before the request is sent, because the parameters are read from the fields. On success the
 * reply body becomes a new model.
 */
#include "src/topup/phone/TLFChargeAllowItemRequest.h"

#include "src/topup/common/TLMCService.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(
    TLMChargeAllowItemInf, TULO_PROPERTY(cid), TULO_PROPERTY(cnname), TULO_PROPERTY(pri), TULO_PROPERTY(isdef))
TULO_REGISTER_CLASS(TLMChargeAllowItem, TULO_PROPERTY(pn), TULO_PROPERTY(reg), TULO_PROPERTY(op), TULO_PROPERTY(rest),
    TULO_PROPERTY(ropn), TULO_PROPERTY(bid), TULO_PROPERTY(grps))
TULO_REGISTER_CLASS(TLFChargeAllowItemRequest, TULO_PROPERTY(intRt), TULO_PROPERTY(longlongPn))

TLFChargeAllowItemRequest::TLFChargeAllowItemRequest() { TLMCService::configure(*this, true); }

std::string TLFChargeAllowItemRequest::getStrRequestURL() { return TLMCService::url("/recharge/v3/app/saleable"); }

Json TLFChargeAllowItemRequest::getDicParam() { return { { "rt", intRt }, { "pn", longlongPn } }; }

void TLFChargeAllowItemRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMChargeAllowItem>();
    // The model is filled before it is assigned, so modelAllowItem never points to a half-read
    // reply; a later success replaces the object instead of changing it.
    model->toSelf(TLMCService::replyBody(idHandleredResult));
    modelAllowItem = model;
}
