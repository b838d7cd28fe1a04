/*
 * Loads the description of the goods for a SKU and delivery area, then publishes it as a new model
 * once the base class handler has run.
 */
#include "src/product/TLRPTGDProductShow.h"

#include "src/network/TLComUtilReqURL.h"
#include "src/product/ProductRequestSupport.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/product/TLMPTGDProductShow.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRPTGDProductShow)

std::string TLRPTGDProductShow::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/product/newProductShow.jsp";
}

Json TLRPTGDProductShow::getDicParam()
{
    // Both keys go out even when their text is empty, unlike "intcmp", which is dropped.
    Json params = { { "goodsNo", goodsNo }, { "skuID", skuID } };
    if (!intcmp.empty())
        params["intcmp"] = intcmp;
    ProductRequestSupport::addAreaParams(params, modelAddress.get());
    return params;
}

void TLRPTGDProductShow::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMPTGDProductShow>();
    // The model is filled from "data" alone, and it stays unfilled when the reply has no content.
    if (ProductRequestSupport::isFilledDictionary(idHandleredResult))
        model->toSelf(ProductRequestSupport::memberOf(idHandleredResult, "data"));
    modelProductShow = model;
}

void TLRPTGDProductShow::handleReqFailResult() { SBRequest::handleReqFailResult(); }
