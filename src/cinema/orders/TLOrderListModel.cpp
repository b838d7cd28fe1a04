/*
 * Turns the replies of the order list and the order detail into objects. Both parse methods first
 * drop the earlier result, then read the common keys through readSharedFields and the product
 * lines through productLines, and set on their own the fields in which the two replies differ. A
 * body that is no object leaves an empty list or no detail. Times come as text and pass through
 * serverTime; whether and how long an order can be paid is worked out from them.
 */
#include "src/cinema/orders/TLOrderListModel.h"

#include "src/cinema/api/JSON.h"
#include "src/cinema/orders/TLCinemaOrderStatus.h"
#include "src/cinema/orders/TLSubmitOrderParam.h"

#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>

TULO_REGISTER_CLASS(TLOrderListItem, TULO_PROPERTY(orderID), TULO_PROPERTY(siteOrderNo), TULO_PROPERTY(partnerName),
    TULO_PROPERTY(createDate), TULO_PROPERTY(orderStatus), TULO_PROPERTY(payStatus), TULO_PROPERTY(orderType),
    TULO_PROPERTY(payTypeName), TULO_PROPERTY(productTotal), TULO_PROPERTY(discountTotal), TULO_PROPERTY(couponTotal),
    TULO_PROPERTY(balanceTotal), TULO_PROPERTY(total), TULO_PROPERTY(canCancelOrder),
    TULO_PROPERTY(canSendSMSDeliveryNotify), TULO_PROPERTY(cancelOrderDate), TULO_PROPERTY(productList),
    TULO_PROPERTY(payStateStr))
TULO_REGISTER_CLASS(TLOrderListModel)
TULO_REGISTER_CLASS(TLOrderDetailItem, TULO_PROPERTY(orderID), TULO_PROPERTY(siteOrderNo), TULO_PROPERTY(createDate),
    TULO_PROPERTY(orderStatus), TULO_PROPERTY(payStatus), TULO_PROPERTY(orderType), TULO_PROPERTY(payTypeName),
    TULO_PROPERTY(productTotal), TULO_PROPERTY(discountTotal), TULO_PROPERTY(couponTotal), TULO_PROPERTY(balanceTotal),
    TULO_PROPERTY(total), TULO_PROPERTY(canCancelOrder), TULO_PROPERTY(canSendSMSDeliveryNotify),
    TULO_PROPERTY(cancelOrderDate), TULO_PROPERTY(productList), TULO_PROPERTY(serverDate), TULO_PROPERTY(daojishi))
TULO_REGISTER_CLASS(TLOrderDetailModel)

namespace {

// The reader tells TLProductitem which reply's line it is reading. A productList read as anything
// but an array gives no lines.
std::vector<Ref<TLProductitem>> productLines(const Json& order, TLProductitem::Reader reader)
{
    std::vector<Ref<TLProductitem>> lines;
    auto list = JSON::tlfunArrayForKey(order, "productList");
    if (list.is_array())
        for (const auto& line : list)
            lines.push_back(TLProductitem::fromLine(line, reader));
    return lines;
}

// The fields the list and the detail share, read under the same keys.
template <class Order> void readSharedFields(Order& order, const Json& entry)
{
    // The state and the balance are left out: the list sets its state through setOrderStatus, for
    // the text, and the detail spells its balance key differently.
    order.orderID = JSON::tlfunStringForKey(entry, "orderID");
    order.siteOrderNo = JSON::tlfunStringForKey(entry, "siteOrderNo");
    order.createDate = JSON::tlfunStringForKey(entry, "createDate");
    order.payStatus = JsonField::intValue(entry, "payStatus");
    order.orderType = JsonField::intValue(entry, "orderType");
    order.mobile = JSON::tlfunStringForKey(entry, "mobile");
    order.payTypeName = JSON::tlfunStringForKey(entry, "payTypeName");
    order.productTotal = JSON::tlfunStringForKey(entry, "productTotal");
    order.discountTotal = JSON::tlfunStringForKey(entry, "discountTotal");
    order.couponTotal = JSON::tlfunStringForKey(entry, "couponTotal");
    order.total = JSON::tlfunStringForKey(entry, "total");
    order.canCancelOrder = JSON::tlfunBoolForKey(entry, "canCancelOrder");
    order.canSendSMSDeliveryNotify = JSON::tlfunBoolForKey(entry, "canSendSMSDeliveryNotify");
    order.cancelOrderDate = JSON::tlfunStringForKey(entry, "cancelOrderDate");
}

// Gives nothing for a text not in this format, such as the " " of a missing date; the callers each
// decide what that means.
std::optional<NSDate> serverTime(const std::string& text)
{
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
    return formatter.dateFromString(text);
}

}

void TLOrderListItem::setOrderStatus(std::int32_t status)
{
    orderStatus = status;
    auto text = cinemaOrderStatusText(status);
    if (!text.empty())
        payStateStr = text;
}

bool TLOrderListItem::canBePaid() const
{
    if (orderStatus != static_cast<std::int32_t>(TLCinemaOrderStatus::WaitingForPayment) || payStatus != 0)
        return false;
    auto deadline = serverTime(cancelOrderDate);
    // An order without a readable deadline counts as payable. Otherwise the time has to be
    // strictly before it: at the deadline itself the difference is 0 and the answer is false.
    return !deadline || NSDate::date().timeIntervalSinceDate(*deadline) < 0;
}

std::optional<double> TLOrderListItem::secondsLeftToPay() const
{
    if (orderStatus != static_cast<std::int32_t>(TLCinemaOrderStatus::WaitingForPayment) || payStatus != 0)
        return std::nullopt;
    auto deadline = serverTime(cancelOrderDate);
    if (!deadline)
        return std::nullopt;
    // Turns negative once the deadline has passed, so a caller must not take any value for time
    // left. Unlike in canBePaid, an unreadable deadline has already ended the method with nothing.
    return deadline->timeIntervalSinceDate(NSDate::date());
}

void TLOrderListModel::parse()
{
    itemArray.clear();
    hasMore = false;
    if (!body.is_object())
        return;
    auto list = JSON::tlfunArrayForKey(body, "list");
    if (list.is_array()) {
        for (const auto& entry : list) {
            auto order = std::make_shared<TLOrderListItem>();
            readSharedFields(*order, entry);
            order->partnerName = JSON::tlfunStringForKey(entry, "partnerName");
            order->balanceTotal = JSON::tlfunStringForKey(entry, "balanceTotal");
            order->setOrderStatus(JsonField::intValue(entry, "orderStatus"));
            order->productList = productLines(entry, TLProductitem::Reader::OrderList);
            itemArray.push_back(order);
        }
    }
    hasMore = hasMorePages(itemArray.size());
}

// A float holds whole seconds exactly up to 16,777,216, about 194 days; a longer span may be
// rounded.
long long TLOrderDetailModel::compareCurrentTime(const NSDate& current, const NSDate& end)
{
    auto seconds = static_cast<float>(end.timeIntervalSinceDate(current));
    return static_cast<long long>(std::ceil(seconds));
}

void TLOrderDetailModel::parse()
{
    detailItem = nullptr;
    if (!body.is_object())
        return;
    auto order = std::make_shared<TLOrderDetailItem>();
    readSharedFields(*order, body);
    order->orderStatus = JsonField::intValue(body, "orderStatus");
    order->balanceTotal = JSON::tlfunStringForKey(body, "banlanceTotal");
    order->serverDate = JSON::tlfunStringForKey(body, "serverDate");
    // Both times come from the server and are read the same way, so the device's clock doesn't
    // enter: 12:00:00 and a deadline of 12:14:30 give 870. Without a readable deadline daojishi
    // stays 0; one already past gives a negative number.
    if (auto end = serverTime(order->cancelOrderDate))
        // A reply without the server's time counts from the device's clock.
        order->daojishi = compareCurrentTime(serverTime(order->serverDate).value_or(NSDate::date()), *end);
    order->productList = productLines(body, TLProductitem::Reader::OrderDetail);
    detailItem = order;
}
