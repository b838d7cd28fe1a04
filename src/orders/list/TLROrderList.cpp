/*
 * Builds the address and JSON body for one page of orders and for four actions on an order, and
 * unpacks the page's reply. Each class supplies its path and parameters to SBRequest through
 * overrides; only the page request also handles the result, by way of TLMOrderListPage.
 */
#include "src/orders/list/TLROrderList.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLROrderList)
TULO_REGISTER_CLASS(TLROrderOperation)
TULO_REGISTER_CLASS(TLROrderRebuy)
TULO_REGISTER_CLASS(TLROrderCancel)
TULO_REGISTER_CLASS(TLRConfirmReceipt)

namespace {

// The path must begin with a slash, as it is joined on directly.
std::string orderListURL(const char* path) { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

// An unset value leaves its key out of the body altogether instead of sending null. A value that
// is set but empty still goes, so an orderId of "" is sent as "".
template <typename Value> void putIfSet(Json& body, const char* key, const std::optional<Value>& value)
{
    if (value)
        body[key] = *value;
}

}

std::string TLROrderList::getStrRequestURL() { return orderListURL("/profile/order/newUserOrderListView.jsp"); }

Json TLROrderList::getDicParam()
{
    Json body = Json::object();
    putIfSet(body, "orderType", orderType);
    // The defaults replace only unset values, so an explicit 0 is sent as 0. With just currentPage
    // set to 2, the body is duration 4, pageSize 10, currentPage 2 and orderStatus 1, without
    // orderType.
    body["duration"] = duration.value_or(4);
    body["pageSize"] = pageSize.value_or(10);
    body["currentPage"] = currentPage.value_or(1);
    body["orderStatus"] = orderStatus.value_or(1);
    return body;
}

void TLROrderList::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto page = TLMOrderListPage::fromReply(idHandleredResult);
    // Returning here touches none of the four result fields.
    if (!page.taken)
        return;
    modelPageInfo = page.pageInfo;
    fraudPreventionTip = page.fraudPreventionTip;
    fraudPreventionLink = page.fraudPreventionLink;
    maryOrderList = std::move(page.orders);
}

// One address serves all three operations, so operateType alone tells them apart.
std::string TLROrderOperation::getStrRequestURL() { return orderListURL("/profile/order/orderOperate.jsp"); }

Json TLROrderOperation::getDicParam()
{
    Json body = Json::object();
    putIfSet(body, "orderId", orderId);
    putIfSet(body, "operateType", operateType);
    putIfSet(body, "shippingId", shippingId);
    return body;
}

std::string TLROrderRebuy::getStrRequestURL() { return orderListURL("/profile/order/reBuyOrderGoods.jsp"); }

Json TLROrderRebuy::getDicParam()
{
    Json body = Json::object();
    putIfSet(body, "orderId", orderId);
    putIfSet(body, "shippingGroupId", shippingGroupId);
    return body;
}

std::string TLROrderCancel::getStrRequestURL() { return orderListURL("/order/orderprocessing/cancelOrder.jsp"); }

Json TLROrderCancel::getDicParam()
{
    Json body = Json::object();
    putIfSet(body, "orderId", orderId);
    return body;
}

std::string TLRConfirmReceipt::getStrRequestURL()
{
    return orderListURL("/order/orderprocessing/confirmReceiveOrderNew.jsp");
}

Json TLRConfirmReceipt::getDicParam()
{
    Json body = Json::object();
    putIfSet(body, "orderId", orderId);
    putIfSet(body, "sgId", sgId);
    return body;
}
