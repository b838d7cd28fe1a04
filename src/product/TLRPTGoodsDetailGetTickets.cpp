/*
 * Fetches the collectable coupons for a product type, area, SKU and merchant, and publishes a new
 * model after every success.
 */
#include "src/product/TLRPTGoodsDetailGetTickets.h"

#include "src/network/TLComUtilReqURL.h"
#include "src/product/ProductRequestSupport.h"
#include "src/product/TLMPTGoodsDetailTicket.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRPTGoodsDetailGetTickets)

std::string TLRPTGoodsDetailGetTickets::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/product/canGetTickets.jsp";
}

Json TLRPTGoodsDetailGetTickets::getDicParam()
{
    // An unset optional becomes "" rather than a missing key, so the shape of the parameters is
    // the same for each call.
    return Json {
        { "productType", intProductType },
        { "areaId", strAreaId.value_or("") },
        { "skuId", strSkuId.value_or("") },
        { "merchantId", strMerchantId.value_or("") },
    };
}

void TLRPTGoodsDetailGetTickets::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMPTGoodsDetailTicket>();
    if (ProductRequestSupport::isFilledDictionary(idHandleredResult))
        model->toSelf(idHandleredResult);
    modelTicket = model;
}
