/*
 * Asks for one application's progress by its id and turns a successful reply into a model object.
 */
#include "src/orders/returns/TLRWdtlTHHProgressDetail.h"

#include "src/network/TLComUtilReqURL.h"
#include "src/orders/returns/TLMWdtlTHHProgDetailInfo.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRWdtlTHHProgressDetail, TULO_PROPERTY(strReturnRequestId))

void TLRWdtlTHHProgressDetail::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    // Returning before the model is created means that toSelf runs on nothing but a non-empty
    // object, as modelProgDetail promises its readers.
    if (!idHandleredResult.is_object() || idHandleredResult.empty())
        return;
    modelProgDetail = std::make_shared<TLMWdtlTHHProgDetailInfo>();
    modelProgDetail->toSelf(idHandleredResult);
}

Json TLRWdtlTHHProgressDetail::getDicParam() { return { { "returnRequestId", strReturnRequestId } }; }

std::string TLRWdtlTHHProgressDetail::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }
