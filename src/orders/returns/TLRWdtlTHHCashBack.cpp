/*
 * Fetches the postage page of one application by its identifier and turns the "returnPostage" part
 * of the reply into a model.
 */
#include "src/orders/returns/TLRWdtlTHHCashBack.h"

#include "src/network/TLComUtilReqURL.h"
#include "src/orders/returns/TLMWdtlTHHCashBack.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRWdtlTHHCashBack, TULO_PROPERTY(strReturnRequestId))

std::string TLRWdtlTHHCashBack::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

Json TLRWdtlTHHCashBack::getDicParam() { return { { "returnRequestId", strReturnRequestId } }; }

void TLRWdtlTHHCashBack::handleReqSuccResult()
{
    // The base handling comes first, and idHandleredResult is read only after it.
    SBRequest::handleReqSuccResult();
    auto& reply = idHandleredResult;
    if (!reply.is_object() || reply.empty())
        return;
    auto page = reply.find("returnPostage");
    // Returning here leaves modelCashBack unchanged, so a non-null model does not prove that the
    // latest reply held a page.
    if (page == reply.end() || !page->is_object() || page->empty())
        return;
    modelCashBack = std::make_shared<TLMWdtlTHHCashBack>();
    modelCashBack->toSelf(*page);
}
