#include "src/product/TLRPTGDGoodsAppraise.h"

#include "src/foundation/ModelVuskTaking.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/product/ProductRequestSupport.h"
#include "src/product/TLMPTGDGoodsAppraise.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRPTGDGoodsAppraise)

std::string TLRPTGDGoodsAppraise::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

Json TLRPTGDGoodsAppraise::getDicParam()
{
    Json params { { "appraiseType", appraiseType }, { "currentPage", currentPage }, { "pageSize", pageSize } };
    if (!goodsNo.empty())
        params["goodsNo"] = goodsNo;
    if (!skuID.empty())
        params["skuID"] = skuID;
    return params;
}

void TLRPTGDGoodsAppraise::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMPTGDGoodsAppraise>();
    // The review list reads only the model: its texts and picture lists are taken from the reply, not copied.
    if (ProductRequestSupport::isFilledDictionary(idHandleredResult))
        toSelfTakingReply(*model, idHandleredResult);
    else
        // A reply that cannot be read brings no review, not the blank one a new model holds.
        model->appraiseArray.clear();
    modelGoodsAppraise = model;
}
