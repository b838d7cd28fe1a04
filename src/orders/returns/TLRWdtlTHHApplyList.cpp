/*
 * Asks for one page of orders by duration and page number, then hands the reply to the reader
 * shared by the returns lists, which receives the order list and paging block to fill.
 */
#include "src/orders/returns/TLRWdtlTHHApplyList.h"

#include "src/network/TLComUtilReqURL.h"
#include "src/orders/returns/THHListReplyInlines.h"
#include "src/orders/returns/TLMWdtlTHHApplyOrder.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRWdtlTHHApplyList, TULO_PROPERTY(duration), TULO_PROPERTY(currentpage))

std::string TLRWdtlTHHApplyList::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

// Both keys are sent even when empty; the member currentpage travels as "currentPage".
Json TLRWdtlTHHApplyList::getDicParam() { return { { "duration", duration }, { "currentPage", currentpage } }; }

void TLRWdtlTHHApplyList::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    THHReadListReply(idHandleredResult, "returnOrderList", maryOrderList, modelPageInfo);
}
