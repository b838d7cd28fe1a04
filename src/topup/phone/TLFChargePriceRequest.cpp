/*
 * Asks for a price by number, brand, denomination and terminal id, and turns a successful reply
 * into a new model. The first three start at 0 and have to be set by the caller before sending.
 */
#include "src/topup/phone/TLFChargePriceRequest.h"

#include "src/topup/common/TLMCService.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMChargePrice, TULO_PROPERTY(rt), TULO_PROPERTY(pn), TULO_PROPERTY(bid), TULO_PROPERTY(cid),
    TULO_PROPERTY(sid), TULO_PROPERTY(sp), TULO_PROPERTY(dtv), TULO_PROPERTY(cnname))
TULO_REGISTER_CLASS(TLFChargePriceRequest, TULO_PROPERTY(longlongPn), TULO_PROPERTY(intBid), TULO_PROPERTY(intCid),
    TULO_PROPERTY(intTmid))

TLFChargePriceRequest::TLFChargePriceRequest()
    : intTmid(TLMCService::terminalID)
{
    TLMCService::configure(*this, true);
}

std::string TLFChargePriceRequest::getStrRequestURL() { return TLMCService::url("/recharge/v3/app/predeal"); }

Json TLFChargePriceRequest::getDicParam()
{
    // These four keys go out in every request, even when a field still holds 0.
    return { { "pn", longlongPn }, { "bid", intBid }, { "cid", intCid }, { "tmid", intTmid } };
}

void TLFChargePriceRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMChargePrice>();
    model->toSelf(TLMCService::replyBody(idHandleredResult));
    // Stays null until the first success, so read it after that.
    modelPrice = model;
}
