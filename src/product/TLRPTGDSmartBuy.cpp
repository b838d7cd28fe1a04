/*
 * Fetches a price comparison for one SKU at a given price and publishes it as a new list model,
 * even when the reply is empty.
 */
#include "src/product/TLRPTGDSmartBuy.h"

#include "src/foundation/ModelVuskTaking.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/product/ProductRequestSupport.h"
#include "src/product/TLMPTGDSmartBuyList.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRPTGDSmartBuy)

std::string TLRPTGDSmartBuy::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/product/smartBuy.jsp";
}

Json TLRPTGDSmartBuy::getDicParam()
{
    Json params = Json::object();
    if (skuId)
        params["skuID"] = *skuId;
    if (skuPrice)
        params["skuPrice"] = *skuPrice;
    return params;
}

void TLRPTGDSmartBuy::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMPTGDSmartBuyList>();
    // Taking the reply may leave idHandleredResult emptied, so anything else needed from it has to
    // be read before this step.
    if (ProductRequestSupport::isFilledDictionary(idHandleredResult))
        // The page reads only the model: the reply is taken, not copied.
        toSelfTakingReply(*model, idHandleredResult);
    modelSmartBuyList = model;
}
