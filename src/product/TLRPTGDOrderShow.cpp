/*
 * Requests one page of picture reviews and wraps the reply in a new model, after the base class
 * handler has run.
 */
#include "src/product/TLRPTGDOrderShow.h"

#include "src/network/TLComUtilReqURL.h"
#include "src/product/ProductRequestSupport.h"
#include "src/product/TLMPTGDOrderShow.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRPTGDOrderShow)

std::string TLRPTGDOrderShow::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

Json TLRPTGDOrderShow::getDicParam()
{
    Json params { { "appraiseType", appraiseType }, { "currentPage", currentPage }, { "pageSize", pageSize } };
    if (!goodsNo.empty())
        params["goodsNo"] = goodsNo;
    return params;
}

void TLRPTGDOrderShow::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMPTGDBigOrderShow>();
    // The field and the local share one object, so what is filled in below shows up in
    // modelBigOrderShow too.
    modelBigOrderShow = model;
    if (ProductRequestSupport::isFilledDictionary(idHandleredResult))
        model->toSelf(idHandleredResult);
}
