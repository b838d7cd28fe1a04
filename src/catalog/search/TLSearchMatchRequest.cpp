/*
 * Supplies the address and the parameters for asking suggestions for keyword, which has to be set
 * before sending; both outcomes are passed on to SBRequest.
 */
#include "src/catalog/search/TLSearchMatchRequest.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLSearchMatchRequest)

std::string TLSearchMatchRequest::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/product/keywordsPrompt.jsp";
}

Json TLSearchMatchRequest::getDicParam()
{
    return Json { { "goodsTypeId", "0" }, { "keyword", keyword.value_or("") } };
}

void TLSearchMatchRequest::handleReqSuccResult() { SBRequest::handleReqSuccResult(); }

void TLSearchMatchRequest::handleReqFailResult() { SBRequest::handleReqFailResult(); }
