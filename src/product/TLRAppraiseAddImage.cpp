#include "src/product/TLRAppraiseAddImage.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRAppraiseAddImage, TULO_PROPERTY(imgLocalPath), TULO_PROPERTY(strGoodsNo))

std::string TLRAppraiseAddImage::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

Json TLRAppraiseAddImage::getDicParam() { return Json { { "file", imgLocalPath } }; }

void TLRAppraiseAddImage::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    aryPicUrls = Json::array();
    strGoodsNo.clear();
    auto& reply = idHandleredResult;
    if (!reply.is_object())
        return;
    if (auto urls = reply.find("picUrls"); urls != reply.end() && urls->is_array())
        aryPicUrls = *urls;
    if (auto goods = reply.find("goodsNo"); goods != reply.end() && goods->is_string())
        strGoodsNo = goods->get<std::string>();
}
