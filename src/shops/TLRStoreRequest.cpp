/*
 * Builds the paged search form and turns a successful reply into shop models.
 */
#include "src/shops/TLRStoreRequest.h"

#include "src/network/TLComUtilURL.h"
#include "src/shops/ShopValues.h"
#include "src/shops/TLMDPSearch.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRStoreRequest)

std::string TLRStoreRequest::getStrRequestURL() { return TLComUtilURL::getDPSearchURL(); }

Json TLRStoreRequest::getDicParam()
{
    Json body { { "pageSize", pageSize }, { "pageNum", intPageNum }, { "order", 1 } };
    if (!strQuestion.empty())
        body["question"] = strQuestion;
    return Json { { "body", body }, { "module", "shopSearch" }, { "from", "self" } };
}

void TLRStoreRequest::handleReqSuccResult()
{
    // The base class goes first; its idHandleredResult is read only afterwards.
    SBRequest::handleReqSuccResult();
    const Json& reply = idHandleredResult;
    // Any other reply leaves the totals and the list as they were.
    if (JsonField::text(reply, "isSuccess") != "Y")
        return;
    intTotalPage = JsonField::intValue(reply, "totalPage");
    intTotalCount = JsonField::intValue(reply, "totalCount");
    // Each page replaces the one before, so a caller that pages on has to keep the earlier shops
    // itself.
    maryShopList.clear();
    for (const auto& element : ShopValues::array(reply, "shopList")) {
        auto shop = std::make_shared<TLMDPSearch>();
        shop->toSelf(element);
        maryShopList.push_back(shop);
    }
}
