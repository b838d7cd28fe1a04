/*
 * Asks for one page of the shared-orders feed by number and has the shared paging template turn
 * its "shareList" into layout frames.
 */
#include "src/discovery/TLRJXDouZaiShai.h"

#include "src/discovery/ShareOrderPagingInlines.h"
#include "src/discovery/TLMJXDouZaiShaiData.h"
#include "src/discovery/TLMJXDouZaiShaiFrame.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRJXDouZaiShai, TULO_PROPERTY(intPageIndex), TULO_PROPERTY(intTotalPage))

std::string TLRJXDouZaiShai::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

// The inner braces make this an object, {"pageNo":1} for the first page; without them it would be
// a two-element array.
Json TLRJXDouZaiShai::getDicParam() { return Json { { "pageNo", intPageIndex } }; }

void TLRJXDouZaiShai::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    maryModelFrame = ShareOrderPaging::framesOfPage<TLMJXDouZaiShaiData, TLMJXDouZaiShaiFrame>(
        idHandleredResult, "shareList", intTotalPage);
}
