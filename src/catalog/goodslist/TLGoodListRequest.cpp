/*
 * Turns the shared query state into the address and JSON body of a goods search. Paging, sorting
 * and market are sent each time, while the optional filters are added only when they hold a usable
 * value. Both outcomes go on to SBRequest.
 */
#include "src/catalog/goodslist/TLGoodListRequest.h"

#include "src/catalog/goodslist/TLGLParameterModel.h"
#include "src/network/ServiceHosts.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLGoodListRequest, TULO_PROPERTY(states))

namespace {

bool isNonEmptyQueryText(const std::optional<std::string>& text) { return text && !text->empty(); }

}

std::string TLGoodListRequest::getStrRequestURL()
{
    return ServiceHosts::settingForEnvironment("TLComUtil.host.search") + "/p/wapSearch?from=searchEngineService";
}

Json TLGoodListRequest::getDicParam()
{
    auto query = TLGLParameterModel::shared();
    if (!isNonEmptyQueryText(query->market))
        query->market = "20";
    Json body {
        { "currentPage", query->currentPage },
        { "pageSize", query->pageSize },
        { "sortBy", query->sortBy },
        { "searchType", searchTypeOverride.value_or(query->searchType) },
        { "market", *query->market },
        { "version", 2 },
    };
    // Leaves the key out for unset and empty text alike, so setting a field such as bigPromo to ""
    // removes that filter from the next request.
    auto addText = [&](const char* key, const std::optional<std::string>& text) {
        if (isNonEmptyQueryText(text))
            body[key] = *text;
    };
    addText("bigPromo", query->bigPromo);
    addText("catId", query->catId);
    addText("keyWord", query->keyWord);
    addText("extraWord", query->extraWord);
    addText("regionID", query->regionID);
    addText("price", query->price);
    addText("blueActivityId", query->blueActivityId);
    // A negative number means no choice was made; 0 is a real value and is sent. The same holds
    // for the two fields below.
    if (query->promoType >= 0)
        body["promoType"] = query->promoType;
    if (query->deliveryType >= 0)
        body["deliveryType"] = query->deliveryType;
    if (query->stockState >= 0)
        body["stockState"] = query->stockState;
    if (!query->marySelectFilterConList.empty())
        body["filterConList"] = TLGLParameterModel::changeModelToJSONArrayWithObjArray(query->marySelectFilterConList);
    // Sent for the value 1 alone; any other value leaves the key out.
    if (query->priceTag == 1)
        body["priceTag"] = query->priceTag;
    return body;
}

void TLGoodListRequest::handleReqSuccResult() { SBRequest::handleReqSuccResult(); }

void TLGoodListRequest::handleReqFailResult() { SBRequest::handleReqFailResult(); }
