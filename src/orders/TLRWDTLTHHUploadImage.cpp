/*
 * Uploads one after-sales picture: getDicParam gathers the filled fields into the parameters, and
 * handleReqSuccResult takes the picture's address out of the reply into strUrl. Set the fields
 * before sending, since they are read when the parameters are built.
 */
#include "src/orders/TLRWDTLTHHUploadImage.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRWDTLTHHUploadImage, TULO_PROPERTY(strOrderId), TULO_PROPERTY(strShippingGroupId),
    TULO_PROPERTY(strCommerceItemId), TULO_PROPERTY(strCommerceItemDetailId), TULO_PROPERTY(strMd5str),
    TULO_PROPERTY(strReturnRequestId), TULO_PROPERTY(strUploadImageBusiness), TULO_PROPERTY(imgLocalPath),
    TULO_METHOD("strUrl", [](TLRWDTLTHHUploadImage& self, const Values&) { return Value(self.strUrl); }))

std::string TLRWDTLTHHUploadImage::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

Json TLRWDTLTHHUploadImage::getDicParam()
{
    Json params = Json::object();
    for (auto& [key, value] : { std::pair { "orderId", &strOrderId },
             std::pair { "shippingGroupId", &strShippingGroupId }, std::pair { "commerceItemId", &strCommerceItemId },
             std::pair { "commerceItemDetailId", &strCommerceItemDetailId }, std::pair { "md5str", &strMd5str },
             std::pair { "returnRequestId", &strReturnRequestId },
             std::pair { "uploadImageBusiness", &strUploadImageBusiness }, std::pair { "file", &imgLocalPath } }) {
        // An empty field leaves its key out altogether: with just strOrderId "12" set, the result
        // is {"orderId": "12"}.
        if (!value->empty())
            params[key] = *value;
    }
    return params;
}

void TLRWDTLTHHUploadImage::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    // Cleared first, so a reply without "imgUrl" cannot leave the address of an earlier upload
    // behind.
    strUrl = Json();
    auto& reply = idHandleredResult;
    if (reply.is_object() && !reply.empty()) {
        if (auto found = reply.find("imgUrl"); found != reply.end())
            strUrl = *found;
    }
}
