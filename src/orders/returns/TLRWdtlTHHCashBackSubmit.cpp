/*
 * Sends a member's postage claim: the application, the express company and number, the fee and the
 * photos. Reply handling stays with SBRequest.
 */
#include "src/orders/returns/TLRWdtlTHHCashBackSubmit.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRWdtlTHHCashBackSubmit, TULO_PROPERTY(strReturnRequestId), TULO_PROPERTY(strUserId),
    TULO_PROPERTY(strExpressCompany), TULO_PROPERTY(strExpressNo), TULO_PROPERTY(strMd5str),
    TULO_PROPERTY(strCsrExchImagesStr), TULO_PROPERTY(strExpressFee))

std::string TLRWdtlTHHCashBackSubmit::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

Json TLRWdtlTHHCashBackSubmit::getDicParam()
{
    // All seven keys are sent, even with empty values, so the caller must fill the fields first.
    // The photos go as one text, unlike the Json list of the page model.
    return { { "returnRequestId", strReturnRequestId }, { "userId", strUserId },
        { "expressCompany", strExpressCompany }, { "expressNo", strExpressNo }, { "md5str", strMd5str },
        { "csrExchImagesStr", strCsrExchImagesStr }, { "expressFee", strExpressFee } };
}
