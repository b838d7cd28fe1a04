// The demo store's discount vouchers (星酷券): activity "ZK1" with a banner and three vouchers, the first worth 50
// for 9.00. The list shows whole yuan of both, so the vouchers are priced in whole yuan: the list's "9元购买" is then
// what the order, the cashier and the order list ask, in money text ("9.00"). A purchase makes an unpaid voucher order
// paid online, which joins the user's orders (so the payment channels, the payment provider and the order list's
// cancellation know it); while one is unpaid, a further purchase or an exchange answers "202" with that order, and an
// account whose phone is not activated answers "201". An exchange takes the voucher's points from the member's
// points (its "积分", which the blue coupons spend too) and is refused when it holds fewer. "mainOrder.jsp" reads a
// voucher order with its history, "checkCancelAble.jsp" says whether an order may still be cancelled, and
// "payPromos.jsp" lists the payment promotions its channels take. The vouchers of the run are kept in
// state.section("vouchers").

#include "demo/store/DemoClock.h"
#include "demo/store/DemoOrderStates.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/OrderListData.h"
#include "demo/store/routes/PayKitRoutes.h"

#include "platform/core/Clock.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

constexpr const char* voucherPictures = "https://mobile.tulo.example/act/vouchers/";

struct DemoVoucher {
    const char* skuID;
    const char* goodsNo;
    const char* solutionID;
    const char* amount;
    const char* saleAmount;
    const char* salePoint;
};
constexpr DemoVoucher demoVouchers[] = {
    { "ZKQ50", "G-ZKQ50", "SOL-50", "50", "9.00", "500" },
    { "ZKQ100", "G-ZKQ100", "SOL-100", "100", "19.00", "1000" },
    { "ZKQ200", "G-ZKQ200", "SOL-200", "200", "39.00", "2000" },
};

const DemoVoucher* voucherOf(const std::string& skuID)
{
    for (auto& voucher : demoVouchers)
        if (skuID == voucher.skuID)
            return &voucher;
    return nullptr;
}

Json& vouchersOf(const DemoCall& call, DemoState& state)
{
    auto& record = state.section("vouchers")[call.user];
    if (!record.is_object())
        record = Json { { "orders", Json::object() } };
    return record;
}

// The user's order as the order list keeps it (paid through the provider, cancelled); nothing when unknown.
const Json* voucherOrderRecord(const DemoCall& call, DemoState& state, const std::string& orderId)
{
    for (const auto& record : DemoOrderList::orders(call, state))
        if (DemoJson::string(record, "orderId") == orderId)
            return &record;
    return nullptr;
}

bool voucherOrderUnpaid(const DemoCall& call, DemoState& state, const std::string& orderId)
{
    const auto* record = voucherOrderRecord(call, state, orderId);
    return record && DemoOrderList::statusText(*record) == "待支付";
}

// The voucher order still awaiting payment; "" when there is none.
std::string voucherUnpaidOrder(const DemoCall& call, DemoState& state)
{
    for (const auto& [orderId, order] : vouchersOf(call, state)["orders"].items())
        if (voucherOrderUnpaid(call, state, orderId))
            return orderId;
    return {};
}

// Puts the voucher in the member's wallet once for what `key` names (its paid order, or its exchange): the store
// promises it there as soon as it is bought or exchanged.
void voucherIssue(DemoState& state, const std::string& user, Json& record, const DemoVoucher& voucher,
    const std::string& key, const char* source)
{
    auto& issued = record["issued"];
    if (!issued.is_array())
        issued = Json::array();
    if (std::find(issued.begin(), issued.end(), Json(key)) != issued.end())
        return;
    issued.push_back(key);
    DemoMember::addCoupon(state, user, DemoMember::CouponKind::Discount, voucher.amount,
        "星酷券，" + DemoCatalogue::ownShopName() + "商品可用，每笔订单限用一张", source);
}

// The next voucher order's number: the store's, one sequence for every member, since the payment provider and the
// wallet know an order by its number alone; from ZK9001 on.
std::string voucherNextOrderId(DemoState& state)
{
    auto& numbers = state.section("voucherNumbers");
    auto last = DemoJson::integer(numbers, "last", 0LL);
    if (last == 0)
        last = 9000;
    numbers["last"] = last + 1;
    return "ZK" + std::to_string(last + 1);
}

std::string voucherNowText() { return DemoClock::text("%Y-%m-%d %H:%M:%S"); }

// A voucher order as "mainOrder.jsp" answers it, its state read from the user's orders; what it was paid is what the
// provider took (less WeChat's offer where WeChat paid it).
Json voucherOrderReply(const Json& order, const std::string& status, const std::optional<std::string>& paid)
{
    auto submitted = DemoJson::string(order, "submitTime");
    Json traces = Json::array({ { { "dealTime", submitted }, { "dealValue", "您提交了订单，请等待系统确认" } },
        { { "dealTime", submitted },
            { "dealValue",
                "订单已生成，等待付款\n请在" + DemoOrderList::payWindowText(DemoOrderList::paySeconds)
                    + "内完成支付\n逾期未支付的订单将自动取消" } } });
    bool isUnpaid = status == "待支付";
    bool isCancelled = status == "已取消";
    if (!isUnpaid)
        traces.push_back({ { "dealTime", submitted },
            { "dealValue", isCancelled ? "订单已取消" : "支付成功，星酷券已发放到您的账户" } });
    auto amount = DemoJson::string(order, "payAmount");
    return { { "isSuccess", "Y" }, { "cancelAble", isUnpaid ? "Y" : "N" }, { "orderPrice", amount },
        { "orderSubmitTime", submitted },
        { "orderProcess",
            isUnpaid          ? "1"
                : isCancelled ? "-1"
                              : "3" },
        { "orderStatusDes",
            isUnpaid          ? "等待付款"
                : isCancelled ? "已取消"
                              : "已完成" },
        { "onlinePayAble", isUnpaid ? "Y" : "N" }, { "payModeName", "在线支付" },
        { "orderPayPrice", paid.value_or(amount) },
        { "discountSolutionId", DemoJson::string(order, "discountSolutionId") },
        { "shopCartInfoList",
            Json::array({ { { "shopGoodsList",
                Json::array({ { { "skuThumbImgUrl", std::string(voucherPictures) + "goods.png" },
                    { "skuName", "星酷券" + DemoJson::string(order, "amount") + "元" },
                    { "totalPrice", amount } } }) } } }) },
        { "traces", traces } };
}

bool voucherPhoneMissing(const DemoCall& call, DemoState& state)
{
    auto& users = state.section("accountSecurity")["users"];
    return users.is_object() && users.contains(call.user) && DemoJson::text(users[call.user], "isActivated") == "N";
}

// The refusal of a purchase or an exchange, when one applies; `orderKey` names the unpaid order's id.
std::optional<DemoReply> voucherRefusal(const DemoCall& call, DemoState& state, const char* orderKey)
{
    if (voucherPhoneMissing(call, state))
        return DemoReply::failure("您还未绑定手机号", "201");
    auto& record = vouchersOf(call, state);
    auto unpaid = voucherUnpaidOrder(call, state);
    if (unpaid.empty())
        return std::nullopt;
    auto order = record["orders"].value(unpaid, Json::object());
    return DemoReply::json({ { "isSuccess", "N" }, { "failCode", "202" }, { "failReason", "有未支付的星酷券订单" },
        { orderKey, unpaid }, { "payAmount", DemoJson::text(order, "payAmount") } });
}

}

// A file of an earlier run numbered each member's voucher orders from ZK9001 on its own: the store's one sequence
// starts above every number any member holds.
DEMO_STATE_MIGRATION(voucherNumbers, 1)
{
    auto& sections = state.keptSections();
    auto vouchers = sections.find("vouchers");
    if (vouchers == sections.end() || !vouchers->second.is_object()
        || DemoJson::integer(state.section("voucherNumbers"), "last", 0LL) != 0)
        return;
    long long last = 0;
    for (const auto& [user, record] : vouchers->second.items()) {
        auto orders = record.is_object() ? record.value("orders", Json::object()) : Json::object();
        for (const auto& [orderId, order] : orders.items())
            if (orderId.starts_with("ZK"))
                last = std::max(last, std::atoll(orderId.c_str() + 2));
    }
    if (last > 9000)
        state.section("voucherNumbers")["last"] = last;
}

DEMO_STORE_ROUTES(discountVouchers)
{
    // The activity's page, which the home banner and the promotion words open: its headline is the first voucher at
    // the price its list and its order ask.
    store.route("GET", "/act/vouchers.html", DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) {
        const auto& first = demoVouchers[0];
        auto price = std::string(first.saleAmount);
        if (price.ends_with(".00"))
            price.resize(price.size() - 3);
        return DemoReply { .contentType = "text/html; charset=utf-8",
            .body = "<!DOCTYPE html>\n<html>\n<head><meta charset=\"utf-8\"><title>星酷券</title></head>\n<body>\n"
                    "<h1>星酷券</h1>\n<p>"
                + price + "元买" + first.amount + "元星酷券，" + first.salePoint
                + "积分也能兑换</p>\n<p><a href=\"/activity_discount_list.html?activity_id=ZK1\">立即抢券</a></p>\n"
                  "</body>\n</html>\n" };
    });
    store.route("POST", "/mobile/promotion/discountticket/discountTicket.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState&) {
            if (DemoJson::text(call.body(), "activityId") != "ZK1")
                return DemoReply::json({ { "isSuccess", "Y" }, { "discountTicketList", Json::array() } });
            Json list = Json::array();
            for (auto& voucher : demoVouchers)
                list.push_back({ { "amount", voucher.amount }, { "saleAmount", voucher.saleAmount },
                    { "salePoint", voucher.salePoint }, { "skuID", voucher.skuID }, { "goodsNo", voucher.goodsNo },
                    { "solutionID", voucher.solutionID }, { "displayName", std::string("星酷券") + voucher.amount } });
            return DemoReply::json({ { "isSuccess", "Y" }, { "discountTicketList", list },
                { "activityInfo",
                    { { "activityImgUrl", std::string(voucherPictures) + "banner.png" },
                        { "activityHtmlUrl", "https://m.tulo.example/act/vouchers.html" } } } });
        });
    store.route("POST", "/mobile/discountTicket/cart/discountTicketPurchase.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            const auto* voucher = voucherOf(DemoJson::text(body, "skuID"));
            if (!voucher || DemoJson::text(body, "goodsNo") != voucher->goodsNo)
                return DemoReply::failure("星酷券不存在");
            if (auto refusal = voucherRefusal(call, state, "orderId"))
                return *refusal;
            auto orderId = voucherNextOrderId(state);
            auto& record = vouchersOf(call, state);
            record["orders"][orderId] = { { "orderId", orderId }, { "payAmount", voucher->saleAmount },
                { "amount", voucher->amount }, { "skuID", voucher->skuID },
                { "discountSolutionId", voucher->solutionID }, { "submitTime", voucherNowText() } };
            auto& placed = state.section("orders")[call.user];
            if (!placed.is_array())
                placed = Json::array();
            placed.push_back({ { "orderId", orderId }, { "orderAmount", voucher->saleAmount },
                { "payAmount", voucher->saleAmount },
                // The voucher bought is the order's one line, which the order list shows as its goods.
                { "goods",
                    Json::array({ { { "skuID", voucher->skuID }, { "goodsNo", voucher->goodsNo },
                        { "skuName", std::string("星酷券") + voucher->amount + "元" },
                        { "skuThumbImgUrl", std::string(voucherPictures) + "goods.png" }, { "goodsCount", 1 },
                        { "originalPrice", voucher->saleAmount }, { "salePrice", voucher->saleAmount },
                        { "totalPrice", voucher->saleAmount } } }) },
                { "paymentMethodDesc", "在线支付" },
                { "isVirtual", true }, { "deadline", DemoOrderList::payDeadline() } });
            return DemoReply::json({ { "isSuccess", "Y" }, { "orderId", orderId }, { "payAmount", voucher->saleAmount },
                { "paymentMethods", Json::array({ { { "payModeID", "onlinePayment" }, { "subPayModeID", "" } } }) } });
        });
    store.route("POST", "/mobile/profile/point/pointConvertDiscountCoupon.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            const auto* voucher = voucherOf(DemoJson::text(body, "skuId"));
            if (!voucher || DemoJson::text(body, "productId") != voucher->goodsNo)
                return DemoReply::failure("星酷券不存在");
            if (auto refusal = voucherRefusal(call, state, "unfinishedOrderId"))
                return *refusal;
            // The points are the member's own, as the blue-coupon exchange spends them.
            auto& funds = DemoMember::funds(state, call.user);
            auto points = DemoJson::number(funds, "bluePoints", 0);
            auto price = std::atoll(voucher->salePoint);
            if (points < price)
                return DemoReply::failure("积分不足，无法兑换");
            funds["bluePoints"] = std::to_string(points - price);
            auto& record = vouchersOf(call, state);
            record["exchanged"].push_back(voucher->skuID);
            voucherIssue(state, call.user, record, *voucher, "exchange-" + std::to_string(record["exchanged"].size()),
                "星酷券兑换");
            return DemoReply::json({ { "isSuccess", "Y" } });
        });
    store.route("POST", "/mobile/order/details/mainOrder.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto orderId = DemoJson::text(call.body(), "orderID");
            auto order = vouchersOf(call, state)["orders"].value(orderId, Json());
            const auto* record = voucherOrderRecord(call, state, orderId);
            if (!order.is_object() || !record)
                return DemoReply::failure("订单不存在");
            auto status = DemoOrderList::statusText(*record);
            // A walk's switch answers the order as it says; an expired order is cancelled.
            switch (DemoOrderStates::of(state, "vouchers")) {
            case DemoOrderStates::State::AsStored:
                break;
            case DemoOrderStates::State::Paid:
                status = "已完成";
                break;
            case DemoOrderStates::State::Unpaid:
                status = "待支付";
                break;
            case DemoOrderStates::State::Expired:
            case DemoOrderStates::State::Cancelled:
                status = "已取消";
                break;
            }
            return DemoReply::json(voucherOrderReply(order, status, demoPayKitsPaidAmount(state, call.user, orderId)));
        });
    store.route("POST", "/mobile/order/orderprocessing/checkCancelAble.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto orderId = DemoJson::text(call.body(), "orderId");
            if (!voucherOrderRecord(call, state, orderId))
                return DemoReply::failure("订单不存在");
            return DemoReply::json(
                { { "isSuccess", "Y" }, { "result", voucherOrderUnpaid(call, state, orderId) ? "Y" : "N" } });
        });
    // The page's channels pay a voucher order its whole amount (WeChat's offer is the newer cashier's, which this
    // page does not pay through), so no channel is promised an offer its payment would not take.
    store.route("POST", "/mobile/pay/payPromos.jsp", DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) {
        return DemoReply::json({ { "isSuccess", "Y" }, { "activityList", Json::array() } });
    });
}

void DemoMember::issuePaidVouchers(DemoState& state, const std::string& user)
{
    auto& members = state.section("vouchers");
    auto found = members.find(user);
    if (found == members.end() || !found->is_object() || !found->contains("orders"))
        return;
    auto& record = *found;
    for (const auto& [orderId, order] : record["orders"].items()) {
        const auto* voucher = voucherOf(DemoJson::string(order, "skuID"));
        if (voucher && demoPayKitsIsPaid(state, user, orderId))
            voucherIssue(state, user, record, *voucher, orderId, "星酷券购买");
    }
}
