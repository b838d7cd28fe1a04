/*
 * Fetches the full denomination list of one top-up kind, which does not depend on a phone number.
 * The kind has to be set before sending, since it is the sole parameter built here.
 */
#include "src/topup/phone/TLFChargeItemRequest.h"

#include "src/topup/common/TLMCService.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(
    TLMChargeItemInf, TULO_PROPERTY(cid), TULO_PROPERTY(cnname), TULO_PROPERTY(pri), TULO_PROPERTY(isdef))
TULO_REGISTER_CLASS(TLMChargeItem, TULO_PROPERTY(grps), TULO_PROPERTY_CLASS(ulrph, "NSArray"))
TULO_REGISTER_CLASS(TLFChargeItemRequest, TULO_PROPERTY(intRt))

TLFChargeItemRequest::TLFChargeItemRequest() { TLMCService::configure(*this, true); }

std::string TLFChargeItemRequest::getStrRequestURL() { return TLMCService::url("/recharge/v3/app/presale"); }

Json TLFChargeItemRequest::getDicParam() { return { { "rt", intRt } }; }

void TLFChargeItemRequest::handleReqSuccResult()
{
    // The base handling runs first, before idHandleredResult is read for the model.
    SBRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMChargeItem>();
    model->toSelf(TLMCService::replyBody(idHandleredResult));
    modAllItem = model;
}
