/*
 * Supplies the address and parameters of the request that files a return shipment, copying the
 * fields as they stand when getDicParam is called.
 */
#include "src/orders/returns/TLRWdtlTHHProgSubmitExpress.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRWdtlTHHProgSubmitExpress, TULO_PROPERTY(strReturnRequestId),
    TULO_PROPERTY(strExpressCompaneyCode), TULO_PROPERTY(strExpressCompaneyName), TULO_PROPERTY(strExpressNo))

Json TLRWdtlTHHProgSubmitExpress::getDicParam()
{
    // "Companey" is spelled this way in the keys that are sent, so correcting it here changes the
    // request.
    return { { "returnRequestId", strReturnRequestId }, { "expressCompaneyCode", strExpressCompaneyCode },
        { "expressCompaneyName", strExpressCompaneyName }, { "expressNo", strExpressNo } };
}

std::string TLRWdtlTHHProgSubmitExpress::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path;
}
