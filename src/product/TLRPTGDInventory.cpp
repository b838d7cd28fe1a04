/*
 * Sends one price and stock inquiry for a single SKU and turns the reply into a fresh model.
 * getDicParam reads the public fields, so they must be set before the request goes out. On success
 * the base class handler runs first, and the model is then filled from idHandleredResult.
 */
#include "src/product/TLRPTGDInventory.h"

#include "src/network/TLComUtilReqURL.h"
#include "src/product/ProductRequestSupport.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/product/TLMPTGDInventory.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRPTGDInventory)

std::string TLRPTGDInventory::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/product/newInventoryInquiry.jsp";
}

Json TLRPTGDInventory::getDicParam()
{
    Json params = Json::object();
    ProductRequestSupport::addAreaParams(params, modelAddress.get());
    params["inventoryFlag"] = "N";
    params["presellFlag"] = isYuShou ? "Y" : "N";
    // An empty activity id gives 1 and a filled one gives 6, so the list entry below carries the
    // text "1" or "6". This must run before the list is built.
    itemFlag = zhenPinHuiActivityId.empty() ? 1 : 6;
    // The goods and SKU travel only inside the list.
    params["goodsList"] = Json::array({ Json {
        { "goodsNo", goodsNo },
        { "skuID", skuId },
        { "itemFlag", std::to_string(itemFlag) },
        { "activityId", zhenPinHuiActivityId },
    } });
    return params;
}

void TLRPTGDInventory::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMPTGDInventory>();
    // An empty reply still yields a model, just an unfilled one.
    if (ProductRequestSupport::isFilledDictionary(idHandleredResult)) {
        // The page reads only the model: the reply's data is taken, not copied.
        ProductRequestSupport::toSelfTakingMember(*model, idHandleredResult, "data");
        model->isSuccess = ProductRequestSupport::replyText(ProductRequestSupport::memberOf(idHandleredResult, "isSuccess"));
        model->serverTime = ProductRequestSupport::replyText(ProductRequestSupport::memberOf(idHandleredResult, "serverTime"));
    }
    modelInventory = model;
}

void TLRPTGDInventory::handleReqFailResult() { SBRequest::handleReqFailResult(); }
