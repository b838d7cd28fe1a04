/*
 * Fetches the tariff text for a product and SKU, and hands over a new model after every success,
 * unfilled when the reply is empty.
 */
#include "src/product/TLRPTGDShuiFeiDesc.h"

#include "src/network/TLComUtilReqURL.h"
#include "src/product/ProductRequestSupport.h"
#include "src/product/TLMPTGDHWGShuiFei.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRPTGDShuiFeiDesc)

std::string TLRPTGDShuiFeiDesc::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/product/getHwgTariffDesc.jsp";
}

Json TLRPTGDShuiFeiDesc::getDicParam()
{
    Json params = Json::object();
    // An unset id drops its key, while a set but empty one is still sent as "".
    if (productId)
        params["prodId"] = *productId;
    if (skuId)
        params["skuId"] = *skuId;
    return params;
}

void TLRPTGDShuiFeiDesc::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMPTGDHWGShuiFei>();
    if (ProductRequestSupport::isFilledDictionary(idHandleredResult))
        model->toSelf(idHandleredResult);
    modelShuiFei = model;
}
