/*
 * Asks for the price of one denomination for one number and keeps the reply as a model. Number,
 * brand and denomination are set by the caller; the terminal id has a default from construction
 * on.
 */
#include "src/topup/phone/TLFChargeCheckPriceRequest.h"

#include "src/topup/common/TLMCService.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMActInf, TULO_PROPERTY(actid), TULO_PROPERTY(title), TULO_PROPERTY(amt), TULO_PROPERTY(nvc))
TULO_REGISTER_CLASS(TLMCheckPrice, TULO_PROPERTY(pn), TULO_PROPERTY(bid), TULO_PROPERTY(cid), TULO_PROPERTY(sid),
    TULO_PROPERTY(sp), TULO_PROPERTY(aamt), TULO_PROPERTY(osp), TULO_PROPERTY(login), TULO_PROPERTY(gdsp),
    TULO_PROPERTY(act), TULO_PROPERTY(dtv))
TULO_REGISTER_CLASS(TLFChargeCheckPriceRequest, TULO_PROPERTY(longlongPn), TULO_PROPERTY(intBid), TULO_PROPERTY(intCid),
    TULO_PROPERTY(intTmid))

TLFChargeCheckPriceRequest::TLFChargeCheckPriceRequest()
    : intTmid(TLMCService::terminalID)
{
    TLMCService::configure(*this, true);
}

std::string TLFChargeCheckPriceRequest::getStrRequestURL() { return TLMCService::url("/recharge/v3/app/tlprice"); }

Json TLFChargeCheckPriceRequest::getDicParam()
{
    Json params { { "pn", longlongPn }, { "bid", intBid }, { "cid", intCid }, { "tmid", intTmid } };
    // The test is for a JSON number, not for a value above zero: 0 is sent, while null or a text
    // such as "5" leaves the key out. The same holds for "sp".
    if (numSid.is_number())
        params["sid"] = numSid;
    if (numSp.is_number())
        params["sp"] = numSp;
    return params;
}

void TLFChargeCheckPriceRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMCheckPrice>();
    model->toSelf(TLMCService::replyBody(idHandleredResult));
    // Replaces the result of an earlier check; a holder of the old model keeps its old prices.
    modCheckPrice = model;
}
