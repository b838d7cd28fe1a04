// The demo store's cashier: the desk of the run's orders (the amount, the layout of the saved payment method and
// the pay channels), the pay-step log, and the group-buy and gift pay-success replies. Nothing here marks an order
// as paid: a payment app's success is only its claim, and the pay-step log is a log.

#include "demo/store/DemoOrderStates.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoGifts.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoPresale.h"
#include "demo/store/routes/DemoTopUp.h"
#include "demo/store/routes/FinanceRoutes.h"
#include "demo/store/routes/OrderListData.h"
#include "demo/store/routes/PayKitRoutes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace {

// The orders of other services waiting at this cashier: top-ups, then one-yuan draws.
Json cashierOtherOrder(const DemoCall& call, DemoState& state, const std::string& orderId)
{
    auto order = DemoTopUp::cashierOrder(call.user, orderId, state);
    return order.is_null() ? DemoFinance::drawCashierOrder(state, call.user, orderId) : order;
}

Json cashierOrder(const DemoCall& call, DemoState& state, const std::string& orderId)
{
    auto& orders = state.section("orders")[call.user];
    if (!orders.is_array())
        return cashierOtherOrder(call, state, orderId);
    for (auto& order : orders) {
        if (DemoJson::string(order, "orderId") == orderId)
            return order;
    }
    return cashierOtherOrder(call, state, orderId);
}

Json cashierPayRow(const char* payTal, const char* code, const char* name, const char* mode = "", bool isTop = false)
{
    return { { "payTal", payTal }, { "bankCode", code }, { "bankName", name }, { "payMode", mode },
        { "isTop", isTop ? "1" : "0" },
        // The app puts its screen's scale in place of "VERSION" ("ios_2").
        { "bankIma", DemoCatalogue::pictureAddress(std::string("/pictures/pay/VERSION/") + code + ".png") },
        { "promotion", "" }, { "promotionColor", "" }, { "limitShow", "" }, { "remarks", "" } };
}

// The channels of an order asking `amount` (a money text).
Json cashierPayList(bool hasWeixinOffer, const std::string& amount)
{
    Json alipay = cashierPayRow("101", "ALIPAY", "支付宝", "", true);
    Json weixin = cashierPayRow("102", "WEIXINPAY", "微信");
    if (hasWeixinOffer) {
        weixin["promotion"] = DemoWeixinOffer::promise(amount);
        weixin["promotionColor"] = "#FF6600";
    }
    return Json::array({ alipay, weixin, cashierPayRow("103", "UNIONPAY", "银联在线"),
        cashierPayRow("104", "WEIXINPAY", "微信代付", "090"), cashierPayRow("105", "UNIONPAY", "银联分期", "030"),
        cashierPayRow("106", "CMBCHINAY", "招商一网通"), cashierPayRow("107", "BESTPAY", "翼支付"),
        cashierPayRow("108", "LAKALA", "拉卡拉") });
}

Json cashierAccountLines(std::initializer_list<std::pair<const char*, const char*>> lines)
{
    Json result = Json::array();
    for (auto& line : lines)
        result.push_back({ { "name", line.first }, { "value", line.second } });
    return result;
}

// The desk's layout follows the method saved at checkout.
std::string cashierPayType(const std::string& method)
{
    if (method == "cashOnDelivery" || method == "tuloStore" || method == "storePick")
        return "3";
    if (method == "companyTransfer")
        return "4";
    if (method == "mailRemittance")
        return "5";
    return "1";
}

// What of the member's own money paid a paid order, as its result names it: the balance, the wallet and the prepaid
// cards each by its name ("账户余额、稳钱袋"); empty when none did.
std::string cashierOwnMoneyMethods(const Json& order)
{
    const std::pair<const char*, const char*> parts[]
        = { { "payBalance", "账户余额" }, { "usedWqdAmount", "稳钱袋" }, { "prepaidCardAomount", "星点卡" } };
    std::string methods;
    for (const auto& [key, name] : parts)
        if (DemoJson::text(order, key).find_first_not_of("0.") != std::string::npos)
            methods += (methods.empty() ? "" : "、") + std::string(name);
    return methods;
}

DemoReply cashierDesk(const DemoCall& call, DemoState& state)
{
    // A number every member's draw pages link is the member's own draw order, which the desk names.
    auto orderId = DemoFinance::drawOwnOrderNo(state, call.user, DemoJson::string(call.body(), "orderId"));
    auto order = cashierOrder(call, state, orderId);
    if (order.is_null())
        return DemoReply::failure("订单不存在");
    // A cancelled order is the member's still: the desk says it is cancelled, asks nothing and offers no way to pay.
    // A module's order closed when its time ran out (a draw's) says so of itself.
    if (DemoOrderList::isCancelled(call, state, orderId) || order.value("isCancelled", false)) {
        // A presale order cancelled because its balance time closed unpaid says so, and where its deposit went.
        auto closedMessage = order.value("closedMessage", std::string(DemoOrderList::cancelledMessage));
        bool isDepositBack = DemoJson::string(order, "ordertype") == "5" && order.value("isDepositPaid", false)
            && DemoPresale::balanceOf(order) == DemoPresale::Balance::Closed;
        if (isDepositBack)
            closedMessage = DemoPresale::balanceTip(order);
        // Under it, where the order's money went: back to the member's account, back the way a late payment came, or
        // nowhere, nothing having been taken. A presale's message says already that its deposit went back.
        auto moneyBack = DemoOrderList::cancelledMoneyNote(state, call.user, orderId, order, isDepositBack);
        return DemoReply::json({ { "isSuccess", "Y" },
            { "cashierHeadInfo",
                { { "payAmount", "" }, { "orderType", order.value("orderType", std::string("1")) },
                    { "orderTypeName", "普通商品" }, { "orderSource", order.value("orderSource", std::string("1")) },
                    { "payStatus", "1" }, { "encryptOrderId", "demo-" + orderId }, { "sign", "demo-sign" },
                    { "orderSubmitMes", "订单号：" + orderId },
                    { "payOrderMes", closedMessage }, { "cancelWarningMes", "" },
                    { "payWayDesc", DemoJson::string(order, "paymentMethodDesc") } } },
            { "payType", "1" }, { "bottomMes", moneyBack }, { "payListShowNum", "3" }, { "payList", Json::array() },
            { "transferInfos", Json::array() } });
    }
    // The way of paying the order's fill order chose, else the one the account saved last.
    auto method = order.value(
        "payModeID", DemoMember::choices(state, "payment", call.user).value("payModeID", std::string("onlinePayment")));
    // An order its fill order paid in full (the balance, points and coupons) waits for no payment: the desk
    // confirms it, as it does an order paid offline, and asks no amount.
    bool isPaid = order.value("isPaid", false);
    // A presale order whose deposit is paid asks its balance only in the balance's time; paid, it asks nothing more.
    bool isBalance = DemoJson::string(order, "ordertype") == "5" && order.value("isDepositPaid", false);
    bool isBalancePaid = isBalance && demoPayKitsIsPaid(state, call.user, orderId);
    bool isBalanceShut = isBalance && !isBalancePaid && DemoPresale::balanceRefusal(order).has_value();
    isPaid = isPaid || isBalancePaid || isBalanceShut;
    auto payType = isPaid ? std::string("3") : cashierPayType(method);
    auto amount = isPaid ? std::string() : DemoJson::string(order, "payAmount");
    // The order's one deadline, the list's countdown as well; a balance's is the close of its time.
    auto window = DemoOrderList::payWindowText(isBalance ? DemoPresale::balanceRemaining(order)
            : order.contains("deadline") ? DemoOrderList::secondsUntil(DemoJson::integer(order, "deadline", 0LL))
                                         : DemoOrderList::secondsUntil(DemoOrderList::payDeadline()));
    auto paidMessage = isBalanceShut ? DemoPresale::balanceTip(order) : std::string("订单已支付完成，无需再付款");
    // A presale order is the cashier's kind "4". Its deposit's payment (pay status "2") leads the app to all the
    // orders, where the order then waits for its balance; any other payment to the goods on their way.
    bool isPresale = DemoJson::string(order, "ordertype") == "5";
    auto kind = order.value("orderType", std::string(isPresale ? "4" : "1"));
    Json header { { "payAmount", amount }, { "orderType", kind },
        { "orderTypeName", kind == "6" ? "礼物订单" : "普通商品" },
        { "orderSource", order.value("orderSource", std::string("1")) },
        { "payStatus", isPresale && !order.value("isDepositPaid", false) ? "2" : "1" },
        { "encryptOrderId", "demo-" + orderId }, { "sign", "demo-sign" },
        { "orderSubmitMes", "订单提交成功，订单号：" + orderId }, { "payOrderMes", isPaid ? paidMessage : "" },
        { "cancelWarningMes",
            payType != "1"  ? std::string()
                : isBalance ? DemoPresale::balanceTip(order)
                            : "订单将为您保留" + window + "，超时后将自动取消" },
        { "payWayDesc",
            isPaid && !cashierOwnMoneyMethods(order).empty() ? cashierOwnMoneyMethods(order)
                                                              : DemoJson::string(order, "paymentMethodDesc") } };
    Json desk { { "isSuccess", "Y" }, { "cashierHeadInfo", header }, { "payType", payType },
        // One paid at the store or on delivery has no time to pay in, as its list and detail say.
        { "bottomMes", isPaid || payType == "3" ? std::string() : "请在" + window + "内完成支付" },
        { "payListShowNum", "3" }, { "payList", Json::array() }, { "transferInfos", Json::array() },
        { "payForAnotherInfo",
            { { "title", "帮我付个款吧" }, { "content", "我在途洛看中了一件商品，帮我付款吧" },
                { "imgUrl", DemoCatalogue::pictureAddress("/pictures/pay/daifu.png") },
                { "payForAnotherUrl", "https://m.tulo.example/pay/another.html?orderId=" + orderId } } } };
    if (payType == "1")
        desk["payList"] = cashierPayList(DemoWeixinOffer::holdsFor(state, call.user, orderId), amount);
    if (payType == "3" && (method == "tuloStore" || method == "storePick")) {
        // The store the order's fill order chose to pay at; an order placed before it kept one, the account's.
        auto store = order.value("payStore", Json());
        if (!store.is_object())
            store = DemoCatalogue::payStore(call.user, state);
        desk["pickupAddress"] = { { "tradeName", store.value("tradeName", "") },
            { "address", store.value("address", "") }, { "phoneNumber", store.value("phoneNumber", "") } };
    }
    if (payType == "4") {
        desk["transferInfos"]
            = cashierAccountLines({ { "开户名称", "途洛在线电子商务有限公司" }, { "开户银行", "示例银行北京分行" },
                { "银行账号", "1100 0000 0000 0001" }, { "汇款用途", orderId.c_str() } });
    }
    if (payType == "5") {
        desk["transferInfos"] = cashierAccountLines(
            { { "收款人", "途洛在线电子商务有限公司" }, { "地址", "北京市朝阳区示例路1号" }, { "邮编", "100000" } });
    }
    return DemoReply::json(desk);
}

}

DEMO_STORE_ROUTES(cashier)
{
    store.route("POST", "/mobile/cashier/queryCashierInfoV2.jsp", DemoStore::Access::LoggedIn, cashierDesk);
    store.route(
        "POST", "/mobile/pay/paysteplog/paysteplog.jsp", DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) {
            return DemoReply::json({ { "isSuccess", "Y" } });
        });
    store.route("POST", "/mobile/profile/order/fightGroupPaySuccess.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto orderId = DemoJson::string(call.body(), "pentityId");
            // The success page of the member's own order only; another member's is as unknown as any number.
            const auto& orders = DemoOrderList::orders(call, state);
            auto found = std::find_if(orders.begin(), orders.end(),
                [&](const Json& order) { return DemoJson::text(order, "orderId") == orderId; });
            if (found == orders.end())
                return DemoReply::failure("订单不存在");
            // The page says the order is paid: only the store's paid is, a pay app's word of it is a claim.
            auto status = DemoOrderList::statusText(*found);
            if (status != "已支付" && status != "已出库" && status != "已完成")
                return DemoReply::failure("订单尚未支付成功");
            return DemoReply::json(
                { { "isSuccess", "Y" }, { "url", "https://m.tulo.example/pintuan/success.html?orderId=" + orderId } });
        });
    // The group buy's result page of the member's paid order: what the payment took and the pay app that took it.
    store.route("GET", "/pintuan/success.html", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
        auto orderId = call.field("orderId").value_or("");
        const auto& orders = DemoOrderList::orders(call, state);
        auto found = std::find_if(orders.begin(), orders.end(),
            [&](const Json& order) { return DemoJson::text(order, "orderId") == orderId; });
        DemoReply reply;
        reply.contentType = "text/html; charset=utf-8";
        if (orderId.empty() || found == orders.end()) {
            reply.body = "<html><head><title>订单不存在</title></head><body><p>订单不存在</p></body></html>";
            return reply;
        }
        auto amount = demoPayKitsTaken(state, call.user, orderId).value_or(DemoJson::string(*found, "payAmount"));
        auto paidBy = demoPayKitsPaidBy(state, call.user, orderId);
        reply.body = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>参团成功</title></head><body>"
                     "<h1>参团成功</h1><p>您已支付成功，我们将尽快为您发货。</p>";
        reply.body += "<p>订单号：" + orderId + "</p><p>实付金额：¥" + amount + "</p>";
        if (paidBy)
            reply.body += "<p>支付方式：在线支付(" + *paidBy + ")</p>";
        reply.body += "<p>邀请好友一起参团，成团更快。</p><p><a href=\"/group/index.html\">去看看更多团购</a></p>"
                      "</body></html>\n";
        return reply;
    });
    store.route("POST", "/mobile/profile/sendgift/giftOrderPaySucess.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto orderId = DemoJson::string(call.body(), "pentityId");
            // Only the member's own gift has a page to share; another member's is as unknown as any number.
            if (orderId != "E002" && !DemoGifts::isSentOrder(call, state, orderId))
                return DemoReply::failure("订单不存在");
            // "E002": the store has no payment of the order (a pay app's word of one is only a claim), as a walk's
            // switch may say of every gift order.
            auto switched = DemoOrderStates::of(state, "gifts");
            bool isPaid = switched == DemoOrderStates::State::Paid
                || (switched == DemoOrderStates::State::AsStored && demoPayKitsIsPaid(state, call.user, orderId));
            if (orderId == "E002" || !isPaid)
                return DemoReply::json({ { "isSuccess", "Y" }, { "failCode", "E002" } });
            auto reply = DemoGifts::shared(call, state, orderId);
            reply["isSuccess"] = "Y";
            // What the payment took, which the page shows with its words.
            if (auto taken = demoPayKitsTaken(state, call.user, orderId))
                reply["payAmount"] = *taken;
            return DemoReply::json(reply);
        });
}
