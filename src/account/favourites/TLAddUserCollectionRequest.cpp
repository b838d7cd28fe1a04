#include "src/account/favourites/TLAddUserCollectionRequest.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLAddUserCollectionRequest, TULO_PROPERTY(strGoodsNo), TULO_PROPERTY(strSkuID))

std::string TLAddUserCollectionRequest::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/profile/addUserCollection.jsp";
}

Json TLAddUserCollectionRequest::getDicParam() { return Json { { "goodsNo", strGoodsNo }, { "skuID", strSkuID } }; }

void TLAddUserCollectionRequest::handleReqSuccResult() { SBRequest::handleReqSuccResult(); }

void TLAddUserCollectionRequest::handleReqFailResult() { SBRequest::handleReqFailResult(); }
