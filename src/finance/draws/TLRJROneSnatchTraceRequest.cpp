/*
 * Asks for the logistics steps of one draw order and turns the reply into a trace sorted latest
 * first. The order number must be set before the request is sent, because the parameters are built
 * from it.
 */
#include "src/finance/draws/TLRJROneSnatchTraceRequest.h"

#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/draws/DrawSupport.h"
#include "src/finance/draws/TLMJROneSnatchTraceInfoModel.h"
#include "src/finance/draws/TLMJROneSnatchTraceModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(
    TLRJROneSnatchTraceRequest, TULO_PROPERTY(strProOrderId), TULO_PROPERTY(modelTrack), TULO_PROPERTY(strResDesc))

std::string TLRJROneSnatchTraceRequest::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLRJROneSnatchTraceRequest::getDicParam() { return DrawSupport::orderParameters("P1000000015", strProOrderId); }

void TLRJROneSnatchTraceRequest::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMJROneSnatchTraceModel>();
    auto opened = DrawSupport::opened(idHandleredResult);
    if (opened.is_object())
        model->toSelf(opened);
    // A reply without steps keeps no prototype step to show.
    if (!DrawSupport::hasArray(opened, "statInfo"))
        model->statInfo.clear();
    // Dates are compared as text, so "9" comes before "10"; the order is by time only for dates
    // written in one fixed-width, year-first form. Steps with equal dates keep the reply's order.
    std::stable_sort(model->statInfo.begin(), model->statInfo.end(), [](const auto& first, const auto& second) {
        return first && second && first->statusDate > second->statusDate;
    });
    modelTrack = model;
}

void TLRJROneSnatchTraceRequest::handleReqFailResult()
{
    TLJRBaseRequest::handleReqFailResult();
    // The text comes from the opened part of the reply; modelTrack is left as it was.
    strResDesc = JsonField::text(DrawSupport::opened(idHandleredResult), "resDesc");
}
