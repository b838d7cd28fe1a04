/*
 * Supplies the address and parameters of the request that cancels a return application, both
 * worked out from the fields at each call.
 */
#include "src/orders/returns/TLRWdtlTHHProgressCancel.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRWdtlTHHProgressCancel, TULO_PROPERTY(strReturnRequestId), TULO_PROPERTY(strCancelReasonCode),
    TULO_PROPERTY(strCancelReasonDesc))

std::string TLRWdtlTHHProgressCancel::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

Json TLRWdtlTHHProgressCancel::getDicParam()
{
    // An unset field is still present in the parameters, as an empty string.
    return { { "returnRequestId", strReturnRequestId }, { "cancelReasonCode", strCancelReasonCode },
        { "cancelReasonDesc", strCancelReasonDesc } };
}
