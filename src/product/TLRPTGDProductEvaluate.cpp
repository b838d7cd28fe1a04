/*
 * Fetches the review digest for a goods and SKU pair, building the model only when the reply has
 * content.
 */
#include "src/product/TLRPTGDProductEvaluate.h"

#include "src/network/TLComUtilReqURL.h"
#include "src/product/ProductRequestSupport.h"
#include "src/product/TLMPTGDAppraise.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRPTGDProductEvaluate)

std::string TLRPTGDProductEvaluate::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/product/productEvaluate.jsp";
}

Json TLRPTGDProductEvaluate::getDicParam() { return ProductRequestSupport::goodsParams(goodsNo, skuID); }

void TLRPTGDProductEvaluate::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    // Returning here leaves modelAppraise as it was, null on a fresh request, so readers must
    // check it before use.
    if (!ProductRequestSupport::isFilledDictionary(idHandleredResult))
        return;
    auto model = std::make_shared<TLMPTGDAppraise>();
    // The page reads only the model: the reply's review digest is taken, not copied.
    ProductRequestSupport::toSelfTakingMember(*model, idHandleredResult, "appraiseInfo");
    modelAppraise = model;
}
