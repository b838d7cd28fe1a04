/*
 * Fetches one page of a post's replies by page number and share id, using the same paging template
 * as the feed with the reply types and "replyList".
 */
#include "src/discovery/TLRJXDouZaiShaiDetail.h"

#include "src/discovery/ShareOrderPagingInlines.h"
#include "src/discovery/TLMJXDouZaiShaiDetailFrame.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(
    TLRJXDouZaiShaiDetail, TULO_PROPERTY(intPageIndex), TULO_PROPERTY(strShareId), TULO_PROPERTY(intTotalPage))

std::string TLRJXDouZaiShaiDetail::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

Json TLRJXDouZaiShaiDetail::getDicParam() { return Json { { "pageNo", intPageIndex }, { "shareId", strShareId } }; }

// The base runs first because idHandleredResult is read right after it; the assignment then
// replaces all frames of an earlier reply.
void TLRJXDouZaiShaiDetail::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    maryModelFrame = ShareOrderPaging::framesOfPage<TLMJXDouZaiShaiDetailData, TLMJXDouZaiShaiDetailFrame>(
        idHandleredResult, "replyList", intTotalPage);
}
