/*
 * Sends the filters and page number of a refund list query, and on success passes the reply to the
 * shared list reader.
 */
#include "src/orders/returns/TLRWdtlTHHRefundList.h"

#include "src/network/TLComUtilReqURL.h"
#include "src/orders/returns/THHListReplyInlines.h"
#include "src/orders/returns/TLMWdtlTHHRefundList.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRWdtlTHHRefundList, TULO_PROPERTY(strRefundType), TULO_PROPERTY(strApplyDate),
    TULO_PROPERTY(strRefundStatus), TULO_PROPERTY(strCurrentpage))

std::string TLRWdtlTHHRefundList::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

Json TLRWdtlTHHRefundList::getDicParam()
{
    return { { "refundType", strRefundType }, { "applyDate", strApplyDate }, { "refundStatus", strRefundStatus },
        { "currentPage", strCurrentpage } };
}

void TLRWdtlTHHRefundList::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    // Unlike the application list, the records stand under "refundOrderResult"; the element type
    // of maryRefundList tells the reader's call here apart from that one.
    THHReadListReply(idHandleredResult, "refundOrderResult", maryRefundList, modelPageInfo);
}
