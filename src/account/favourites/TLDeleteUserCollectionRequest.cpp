#include "src/account/favourites/TLDeleteUserCollectionRequest.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLDeleteUserCollectionRequest, TULO_PROPERTY(strSkuID), TULO_PROPERTY(strGoodsNo))

std::string TLDeleteUserCollectionRequest::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/profile/deleteUserCollection.jsp";
}

Json TLDeleteUserCollectionRequest::getDicParam()
{
    return Json { { "delCollectionList", Json::array({ { { "goodsNo", strGoodsNo }, { "skuID", strSkuID } } }) } };
}

void TLDeleteUserCollectionRequest::handleReqSuccResult() { SBRequest::handleReqSuccResult(); }

void TLDeleteUserCollectionRequest::handleReqFailResult() { SBRequest::handleReqFailResult(); }
