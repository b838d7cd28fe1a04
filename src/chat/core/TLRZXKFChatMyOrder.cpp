/*
 * Requests a page of orders and turns the reply into order models. The base class handles the
 * success first, then the list goes into maryData and the page count into intPageCount. A reply
 * without an "orderlist" array changes neither.
 */
#include "src/chat/core/TLRZXKFChatMyOrder.h"

#include "src/chat/core/TLMZXKFChatMyOrder.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Json.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRZXKFChatMyOrder, TULO_PROPERTY(dicParams), TULO_PROPERTY(intPageCount))

std::string TLRZXKFChatMyOrder::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile" + "/profile/order/getCSCOrderList.jsp";
}

void TLRZXKFChatMyOrder::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    const Json& reply = idHandleredResult;
    if (!reply.is_object())
        return;
    auto list = reply.find("orderlist");
    if (list == reply.end() || !list->is_array())
        return;
    // An empty list keeps the earlier orders, though the page count below is still read.
    if (!list->empty()) {
        // Each filled page replaces the last one, so a caller showing several pages has to gather
        // them itself.
        maryData.clear();
        for (const auto& entry : *list) {
            auto order = std::make_shared<TLMZXKFChatMyOrder>();
            order->toSelf(entry);
            if (entry.is_object()) {
                auto products = entry.find("orderProducts");
                // Goods fields come from the first product alone; without a usable one the order
                // keeps what toSelf gave it.
                if (products != entry.end() && products->is_array() && !products->empty()
                    && products->front().is_object() && !products->front().empty()) {
                    const auto& first = products->front();
                    order->skuid = JsonField::textOrNumberAsJson(first, "skuid");
                    order->productid = JsonField::textOrNumberAsJson(first, "productid");
                    order->quantity = JsonField::textOrNumberAsJson(first, "quantity");
                    order->prodName = JsonField::textOrNumberAsJson(first, "prodName");
                    order->imageurl = JsonField::textOrNumberAsJson(first, "imageurl");
                    order->proddetailurl = JsonField::textOrNumberAsJson(first, "proddetailurl");
                }
                order->shipId = JsonField::textOrNumberAsJson(entry, "shipId");
            }
            maryData.push_back(std::move(order));
        }
    }
    auto pageInfo = reply.find("pageInfo");
    if (pageInfo != reply.end() && pageInfo->is_object())
        intPageCount = JsonDescription::intValue(pageInfo->value("pagecount", Json()));
}
