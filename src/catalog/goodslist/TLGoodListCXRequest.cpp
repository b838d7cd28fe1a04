/*
 * Supplies the address of the sales promotion request, the default host plus a fixed path, and
 * hands success and failure straight to SBRequest.
 */
#include "src/catalog/goodslist/TLGoodListCXRequest.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLGoodListCXRequest)

std::string TLGoodListCXRequest::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/product/search/salesPromotionInfo.jsp";
}

void TLGoodListCXRequest::handleReqSuccResult() { SBRequest::handleReqSuccResult(); }

void TLGoodListCXRequest::handleReqFailResult() { SBRequest::handleReqFailResult(); }
