/*
 * Turns a goods or stock reply into a page model, with enumQGDetailReqType choosing the reader
 * once the base handler has run. The goods reader picks the SKU entry the page will show; the
 * stock reader finds the line for strCurrentSkuID and builds the delivery texts from it. The ids,
 * shop fields and area must be set before the send, since the readers take them from the request
 * itself. Each reader fills a new frame and stores it in modelDetailFrame as its last step.
 */
#include "src/promotions/flashsale/TLFQGDetailRequest.h"

#include "src/network/TLComUtilReqURL.h"
#include "src/promotions/activity/TLRushBuyGoodsEntry.h"
#include "src/promotions/flashsale/TLMQGDetailData.h"
#include "src/promotions/flashsale/TLMQGDetailFrame.h"
#include "src/promotions/flashsale/TLMQGDetailGoodsInfoData.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFQGDetailRequest)

std::string TLFQGDetailRequest::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile" + goodsDisplayPath;
}

void TLFQGDetailRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    // Only the reading happens here, off the main thread; the page model's text layout waits for the page.
    if (enumQGDetailReqType == goodsDisplayKind)
        readGoodsDisplay(idHandleredResult);
    else if (enumQGDetailReqType == inventoryKind)
        readInventory(idHandleredResult);
}

void TLFQGDetailRequest::handleReqFailResult() { SBRequest::handleReqFailResult(); }

void TLFQGDetailRequest::readGoodsDisplay(const Json& reply)
{
    auto frame = std::make_shared<TLMQGDetailFrame>();
    auto data = std::make_shared<TLMQGDetailData>();
    if (reply.is_object())
        data->toSelf(reply);
    frame->modelDetailData = data;
    Ref<TLMQGDetailGoodsInfoData> chosen;
    // An empty id skips the search, because it would match entries whose own id is empty. The loop
    // has no break: with entry ids 7, 9, 7 and 7 asked for, the third entry is chosen.
    if (!salePromoItemId.empty()) {
        for (auto& entry : data->skuList) {
            if (entry && entry->grouponActivityId == salePromoItemId)
                chosen = entry;
        }
    }
    if (!chosen && !data->skuList.empty())
        chosen = data->skuList.front();
    frame->modelGoodsDetailData = chosen;
    modelDetailFrame = frame;
}

void TLFQGDetailRequest::readInventory(const Json& reply)
{
    auto frame = std::make_shared<TLMQGDetailFrame>();
    // Stays an empty object when no entry matches, so the lookups below still work and simply find
    // nothing.
    Json line = Json::object();
    if (reply.is_object()) {
        auto list = reply.find("stockList");
        if (list != reply.end() && list->is_array()) {
            for (auto& entry : *list) {
                if (entry.is_object() && JsonField::textOrNumberAsJson(entry, "skuID") == strCurrentSkuID) {
                    line = entry;
                    break;
                }
            }
        }
    }
    bool isFreeDelivery = false;
    if (auto services = line.find("supportService"); services != line.end() && services->is_array()) {
        for (auto& service : *services) {
            if (service.is_object() && JsonField::textOrNumberAsJson(service, "serviceType") == "1")
                isFreeDelivery = true;
        }
    }
    TLMQGDetailAddressDict address;
    address.address = addressAsked;
    address.texts = Json { { "stockStateDesc", JsonField::textOrNumberAsJson(line, "stockStateDesc") },
        { "yunfei", isFreeDelivery ? "免运费" : "" }, { "isBbc", isBbc ? "Y" : "N" },
        { "freightUH", JsonField::textOrNumberAsJson(line, "freightUH") },
        { "freightLH", JsonField::textOrNumberAsJson(line, "freightLH") }, { "bbcShopName", strBbcShopName } };
    // Without this key the frame keeps the stockNum it was built with.
    if (line.contains("stockNum"))
        frame->stockNum = JsonField::textOrNumberAsJson(line, "stockNum");
    frame->stockNumDesc = JsonField::textOrNumberAsJson(line, "stockStateDesc");
    // Laying the delivery row out measures text: the page does it on the main thread (setMdicAddress).
    frame->updateAddressInfoWithoutKVO(address);
    // This frame is given stock and delivery values but no goods entry, so it can't simply replace
    // the page's current frame.
    modelDetailFrame = frame;
}
