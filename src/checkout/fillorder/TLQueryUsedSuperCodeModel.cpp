/*
 * Gives the apply, remove and query requests their own addresses and one shared way of turning a
 * reply into a model. The base request handles the reply first, then idHandleredResult is checked
 * and converted.
 */
#include "src/checkout/fillorder/TLQueryUsedSuperCodeModel.h"

#include "src/checkout/fillorder/CheckoutRequests.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLSuperCodeListModel, TULO_PROPERTY(superID), TULO_PROPERTY(desc))
TULO_REGISTER_CLASS(TLQueryUsedSuperCodeModel, TULO_PROPERTY(superCodeList))
TULO_REGISTER_CLASS(TLSuperCodeRequest)
TULO_REGISTER_CLASS(TLApplySuperCodeRequest)
TULO_REGISTER_CLASS(TLRemoveSuperCodeRequest)
TULO_REGISTER_CLASS(TLQueryUsedSuperCodeRequest)

void TLSuperCodeRequest::handleReqSuccResult()
{
    // Runs first, because the checks below read idHandleredResult.
    SBRequest::handleReqSuccResult();
    if (!idHandleredResult.is_object()) {
        if (!idHandleredResult.is_null())
            modelQueryUsedSuperCode = nullptr;
        return;
    }
    // A missing isSuccess reads as null, which differs from "Y", so the earlier model is kept.
    if (idHandleredResult.value("isSuccess", Json()) != "Y")
        return;
    // The model is filled before it is assigned, so the member never points to a half-read one.
    auto model = std::make_shared<TLQueryUsedSuperCodeModel>();
    model->toSelf(idHandleredResult);
    modelQueryUsedSuperCode = model;
}

std::string TLApplySuperCodeRequest::getStrRequestURL()
{
    return CheckoutRequests::mobileURL("/order/checkout/supercode/applySuperCode.jsp");
}

std::string TLRemoveSuperCodeRequest::getStrRequestURL()
{
    return CheckoutRequests::mobileURL("/order/checkout/supercode/removeSuperCode.jsp");
}

std::string TLQueryUsedSuperCodeRequest::getStrRequestURL()
{
    return CheckoutRequests::mobileURL("/order/checkout/supercode/queryUsedSuperCode.jsp");
}
