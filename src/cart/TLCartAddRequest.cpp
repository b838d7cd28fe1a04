/*
 * Supplies the address and parameters for adding goods to a cart, both computed from the public
 * fields at the time of the call, so the fields must be filled before the request is sent. Result
 * handling stays with SBRequest.
 */
#include "src/cart/TLCartAddRequest.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLCartAddRequest, TULO_PROPERTY(strSkuID), TULO_PROPERTY(strGoodsNo), TULO_PROPERTY(intNumber),
    TULO_PROPERTY(intGoodsType), TULO_PROPERTY(strDistrictCode), TULO_PROPERTY(isHaiWaiGou))

std::string TLCartAddRequest::getStrRequestURL()
{
    // The flag changes just the path; host and parameters are the same for both carts.
    return TLComUtilReqURL::getDefaultUrl() + "/mobile"
        + (isHaiWaiGou ? "/haiwaigou/cart/cartAdd.jsp" : "/order/cart/cartAdd.jsp");
}

Json TLCartAddRequest::getDicParam()
{
    return Json {
        { "skuID", strSkuID },
        { "goodsNo", strGoodsNo },
        { "number", intNumber },
        { "goodsType", intGoodsType },
        { "districtCode", strDistrictCode },
    };
}

void TLCartAddRequest::handleReqSuccResult() { SBRequest::handleReqSuccResult(); }

void TLCartAddRequest::handleReqFailResult() { SBRequest::handleReqFailResult(); }
