/*
 * Fetches one page of the user's game orders and keeps it as a model. The caller sets the state
 * filter and page before sending and reads modelGameOrder after success.
 */
#include "src/topup/game/TLRMCGameOrderRequest.h"

#include "src/topup/common/TLMCService.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMMCGameOrderInfoModel, TULO_PROPERTY(oid), TULO_PROPERTY(ots),
    TULO_PROPERTY_CLASS(gicnurl, "NSArray"), TULO_PROPERTY(osum), TULO_PROPERTY(ptyp), TULO_PROPERTY(pamt),
    TULO_PROPERTY(ostat), TULO_PROPERTY(payrms), TULO_PROPERTY(otss), TULO_PROPERTY(np))
TULO_REGISTER_CLASS(TLMMCGameOrderModel, TULO_PROPERTY(len), TULO_PROPERTY(curpg), TULO_PROPERTY(tpage),
    TULO_PROPERTY(siteid), TULO_PROPERTY(wpon), TULO_PROPERTY(procn), TULO_PROPERTY(olst))
TULO_REGISTER_CLASS(TLRMCGameOrderRequest, TULO_PROPERTY(intOrderSTATus), TULO_PROPERTY(intStartIndex))

TLRMCGameOrderRequest::TLRMCGameOrderRequest() { setIsHttpsReq(true); }

std::string TLRMCGameOrderRequest::getStrRequestURL() { return TLMCService::url("/gamecard/v1/app/orderlst"); }

Json TLRMCGameOrderRequest::getDicParam()
{
    // The numbers are sent as text, and intStartIndex is a page, not an item offset: filter 1 and
    // index 2 give "ostat" "1", "len" "10", "curpg" "2".
    return { { "otime", "2" }, { "ostat", std::to_string(intOrderSTATus) }, { "len", "10" },
        { "curpg", std::to_string(intStartIndex) } };
}

void TLRMCGameOrderRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMMCGameOrderModel>();
    model->toSelf(TLMCService::replyBody(idHandleredResult));
    // Replaces the previous page rather than adding to it, so a list that grows while scrolling
    // has to collect the orders elsewhere.
    modelGameOrder = model;
}
