/*
 * Sends the filters and page number of an application list query, then hands the successful reply
 * to the reader shared with the refund list.
 */
#include "src/orders/returns/TLRWdtlTHHProgressList.h"

#include "src/network/TLComUtilReqURL.h"
#include "src/orders/returns/THHListReplyInlines.h"
#include "src/orders/returns/TLMWdtlTHHReturnRecord.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRWdtlTHHProgressList, TULO_PROPERTY(strDuration), TULO_PROPERTY(strReturnRequestState),
    TULO_PROPERTY(strCurrentpage))

std::string TLRWdtlTHHProgressList::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

Json TLRWdtlTHHProgressList::getDicParam()
{
    return { { "duration", strDuration }, { "returnRequestState", strReturnRequestState },
        { "currentPage", strCurrentpage } };
}

void TLRWdtlTHHProgressList::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    // The key names the reply's record array; the last two arguments are the members that take the
    // records and the page data.
    THHReadListReply(idHandleredResult, "returnRequestList", maryOrderList, modelPageInfo);
}
