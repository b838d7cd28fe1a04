/*
 * Asks the server for the cashier's data and turns a usable reply into a desk model. The caller
 * sets the cashier model before sending, since the parameters come from it, and reads model()
 * after the reply.
 */
#include "src/payment/TLFCashierRequest.h"

#include "src/network/TLComUtilReqURL.h"
#include "src/payment/TLMCashierDeskModel.h"
#include "src/payment/TLMCashierModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFCashierRequest)
TULO_REGISTER_CLASS(TLFQueryCashierInfo)

std::string TLFCashierRequest::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/cashier/queryCashierInfoV2.jsp";
}

// Without a cashier model the parameters are an empty object, not null.
Json TLFCashierRequest::getDicParam() { return _modelCashier ? _modelCashier->getCashierModelDict() : Json::object(); }

void TLFCashierRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    // Clears the desk of an earlier reply, so a request sent again cannot pass off old data as
    // new.
    if (!idHandleredResult.is_object() || idHandleredResult.empty()) {
        _model = nullptr;
        return;
    }
    auto desk = std::make_shared<TLMCashierDeskModel>();
    desk->toSelf(idHandleredResult);
    _model = desk;
}

std::string TLFQueryCashierInfo::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/cashier/queryCashierInfo.jsp";
}
