/*
 * Supplies the address and the parameters of the hot word request and leaves the handling of
 * success and failure to SBRequest.
 */
#include "src/catalog/search/TLSearchHotRequest.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLSearchHotRequest)

std::string TLSearchHotRequest::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/product/hotKeywords.jsp";
}

Json TLSearchHotRequest::getDicParam()
{
    // Pairs that each begin with a string make nlohmann build an object here, not an array.
    return Json { { "currentPage", intPageNum }, { "pageSize", intPageSize }, { "goodsType", goodsType } };
}

void TLSearchHotRequest::handleReqSuccResult() { SBRequest::handleReqSuccResult(); }

void TLSearchHotRequest::handleReqFailResult() { SBRequest::handleReqFailResult(); }
