#include "src/product/TLRPTGDGiftProductValidate.h"

#include "src/network/TLComUtilReqURL.h"
#include "src/product/ProductRequestSupport.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRPTGDGiftProductValidate)

std::string TLRPTGDGiftProductValidate::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/promotion/sendgift/validateProduct.jsp";
}

Json TLRPTGDGiftProductValidate::getDicParam()
{
    return { { "productId", goodsNo }, { "skuId", skuID }, { "modelId", modelId } };
}

void TLRPTGDGiftProductValidate::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    if (ProductRequestSupport::isFilledDictionary(idHandleredResult))
        isGiftProduct = idHandleredResult.value("isGiftProduct", Json()) == "Y";
}
