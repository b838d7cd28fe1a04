// The demo store's older pay paths: the pay-info replies of the seven order-dictionary routes (Alipay and overseas
// Alipay order fields, a UnionPay trade number, WeChat's signed request, Bestpay's parameter text, the Baidu wallet's
// signed query and the Ping An wallet's form), the two wallets' own pages on their hosts, and the older cashier
// query of the order success page. Lottery orders ("payType" "4") are the ones the run's betting pages placed; any
// other order is one of the user's; an air-ticket one ("payType" "6") is an unpaid order of the air-ticket service
// and a crowdfunding one ("payType" "7") is named by its pay trade id. A wallet's
// "确认支付" marks the order paid, as the wallet's server would, and goes on to the store's result page; an app's
// answer pays nothing here (the runner's `kit pay` does).

#include "demo/store/DemoStore.h"
#include "demo/store/routes/AirTicketRoutes.h"
#include "demo/store/routes/CinemaRoutes.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoPresale.h"
#include "demo/store/routes/FinanceRoutes.h"
#include "demo/store/routes/LotteryRoutes.h"
#include "demo/store/routes/OrderListData.h"
#include "demo/store/routes/PayKitRoutes.h"
#include "demo/store/routes/ScanRoutes.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/core/NSBundle.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace {

std::string olderPaySetting(const char* name)
{
    auto value = NSBundle::mainBundle()->setting(name);
    auto text = value.is_string() ? value.get<std::string>() : std::string();
    while (!text.empty() && text.back() == '/')
        text.pop_back();
    return text;
}

std::string olderPayStoreSite() { return olderPaySetting("TLComUtil.host.wap.production"); }

std::string olderPayEscaped(const std::string& text)
{
    static const auto allowed = Text::AllowedCharacters::alphanumerics().adding("-._~");
    return Text::percentEscape(text, allowed);
}

// The amount still to pay of the order the call names, or nothing when the store does not know it.
std::optional<std::string> olderPayAmount(const DemoCall& call, DemoState& state, const std::string& orderId)
{
    if (orderId.empty())
        return std::nullopt;
    if (DemoJson::string(call.body(), "payType") == "4")
        return demoLotteryOrderAmount(state, orderId, call.user);
    // Air-ticket orders are the member's unpaid ones of the air-ticket service.
    if (DemoJson::string(call.body(), "payType") == "6")
        return demoAirOrderAmount(state, call.user, orderId);
    // Crowdfunding orders are paid under the trade id the crowdfunding service made for them.
    if (DemoJson::string(call.body(), "payType") == "7")
        return DemoFinance::crowdfundingTradeAmount(state, orderId, call.user);
    // Cinema orders are paid under their site order number.
    if (DemoJson::string(call.body(), "payType") == "5")
        return DemoCinema::seatOrderAmount(state, orderId, call.user);
    if (auto entity = demoScanPayAmount(state, orderId, call.user))
        return entity;
    auto& orders = state.section("orders")[call.user];
    if (!orders.is_array())
        return std::nullopt;
    for (auto& order : orders) {
        if (DemoJson::string(order, "orderId") == orderId)
            return DemoJson::string(order, "payAmount");
    }
    return std::nullopt;
}

struct OlderPayOrder {
    std::string user;
    std::string orderId;
    std::string amount;
    DemoState& state;
};

using OlderPayReply = std::function<Json(const OlderPayOrder&)>;

// Whether the order the call names is cancelled, of whichever service it is: the pay paths then say so.
bool olderPayIsCancelled(const DemoCall& call, DemoState& state, const std::string& orderId)
{
    auto payType = DemoJson::string(call.body(), "payType");
    if (payType == "6")
        return demoAirOrderIsCancelled(state, call.user, orderId);
    if (payType == "5")
        return DemoCinema::isSeatOrderCancelled(state, orderId, call.user);
    if (payType == "4")
        return demoLotteryOrderIsCancelled(state, orderId, call.user);
    if (payType == "7")
        return false;
    return DemoOrderList::isCancelled(call, state, orderId);
}

// The checks every pay path makes before it answers: a known order that is still to be paid.
DemoStore::Handler olderPayRoute(OlderPayReply reply)
{
    return [reply = std::move(reply)](const DemoCall& call, DemoState& state) {
        // A scan-to-pay code's orders are paid together, under their pay entity.
        auto orderId = DemoJson::string(call.body(), "orderId");
        if (orderId.empty())
            orderId = DemoJson::string(call.body(), "pentityId");
        if (!orderId.empty() && olderPayIsCancelled(call, state, orderId)) {
            return DemoReply::failure(DemoJson::string(call.body(), "payType") == "4"
                    ? demoLotteryCancelledWords(state, orderId)
                    : std::string(DemoOrderList::cancelledMessage));
        }
        auto amount = olderPayAmount(call, state, orderId);
        if (!amount)
            return DemoReply::failure("订单不存在");
        // Paid, or no longer taken by its module (a scan code whose orders' time ran out, a lapsed support order),
        // as the pay information refuses it.
        if (auto refusal = demoPayKitsOrderRefusal(state, call.user, orderId))
            return DemoReply::failure(*refusal);
        if (auto refusal = DemoPresale::balanceRefusal(state, call.user, orderId))
            return DemoReply::failure(*refusal);
        demoPayKitsNotePayer(state, call.user, orderId);
        // The pages of a paid order name the channel that paid it, with the codes of the newer pay information.
        for (auto [word, payTal] :
            { std::pair { "/alipay/", "101" }, { "/weixinpay/", "102" }, { "/unionpay/", "103" } })
            if (call.path.find(word) != std::string::npos)
                demoPayKitsNoteChannel(state, call.user, orderId, payTal);
        auto fields = reply({ call.user, orderId, *amount, state });
        fields["isSuccess"] = "Y";
        return DemoReply::json(fields);
    };
}

// Yuan as whole fen, for the wallets.
std::string olderPayFen(const std::string& amount)
{
    auto fen = Decimal::fromString(amount).multiply(Decimal::fromInteger(100));
    return fen.isNaN() ? std::string("0") : std::to_string(fen.integerValue());
}

Json olderPayAlipayFields(const OlderPayOrder& order)
{
    return { { "partner", "2088000000000000" }, { "seller_id", "pay@tulo.example" }, { "out_trade_no", order.orderId },
        { "subject", "途洛订单" }, { "body", "途洛订单" + order.orderId },
        { "notify_url", olderPayStoreSite() + "/pay/alipay/notify" }, { "service", "mobile.securitypay.pay" },
        { "payment_type", "1" }, { "_input_charset", "utf-8" }, { "promo_params", "" },
        { "sign", "demo-alipay-order-sign" }, { "sign_type", "RSA" } };
}

std::string olderPayPage(const std::string& title, const std::string& body)
{
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head>\n<body>" + body
        + "</body></html>\n";
}

DemoReply olderPayHtml(const std::string& title, const std::string& body)
{
    return DemoReply { .contentType = "text/html; charset=utf-8", .body = olderPayPage(title, body) };
}

DemoReply olderPayRedirect(const std::string& address)
{
    return DemoReply {
        .status = 302, .contentType = "text/html; charset=utf-8", .headers = { { "Location", address } }
    };
}

bool olderPayIsKnownOrder(DemoState& state, const std::string& orderId)
{
    if (orderId.empty())
        return false;
    if (demoLotteryIsOrder(state, orderId))
        return true;
    auto& everyone = state.section("orders");
    for (auto& [user, orders] : everyone.items()) {
        for (auto& order : JsonShape::arrayOrEmpty(orders)) {
            if (DemoJson::string(order, "orderId") == orderId)
                return true;
        }
    }
    return false;
}

// The wallet's own confirmation: the order is paid for the member whose pay path opened the wallet, then the wallet
// goes on to the store's result page.
DemoReply olderPayWalletConfirm(DemoState& state, const std::string& orderId, const std::string& resultAddress)
{
    auto payer = demoPayKitsPayer(state, orderId);
    if (!olderPayIsKnownOrder(state, orderId) || payer.empty())
        return olderPayHtml("支付失败", "<p>订单不存在</p>");
    demoPayKitsMarkPaid(state, payer, orderId);
    return olderPayRedirect(resultAddress);
}

Json olderPayChannel(const char* payId, const char* name, const Json& extra = Json::object())
{
    Json channel { { "payId", payId }, { "payName", name }, { "activityName", "" }, { "description", "" },
        { "successUrl", "" }, { "successTitle", "" } };
    channel.update(extra);
    return channel;
}

// The older cashier query: the first order's header and, by how the user chose to pay at checkout, the online
// channels or the pick-up store. A gift order says so in its header.
DemoReply olderPayCashierInfo(const DemoCall& call, DemoState& state)
{
    auto orderIds = call.body().value("orderIds", Json::array());
    auto orderId = orderIds.is_array() && !orderIds.empty() && orderIds[0].is_string() ? orderIds[0].get<std::string>()
                                                                                       : std::string();
    Json order;
    auto& orders = state.section("orders")[call.user];
    for (auto& entry : JsonShape::arrayOrEmpty(orders)) {
        if (DemoJson::string(entry, "orderId") == orderId)
            order = entry;
    }
    if (order.is_null())
        return DemoReply::failure("订单不存在");
    // The way of paying the order's fill order chose, else the one the account saved last.
    auto method = order.value(
        "payModeID", DemoMember::choices(state, "payment", call.user).value("payModeID", std::string("onlinePayment")));
    bool isPickUp = method == "tuloStore" || method == "storePick";
    // Paid at a store or on delivery, it waits for no online payment, as the newer cashier says.
    bool isOffline = isPickUp || method == "cashOnDelivery";
    auto orderType
        = DemoJson::string(order, "orderType").empty() ? std::string("1") : DemoJson::string(order, "orderType");
    // A cancelled order says so and where its money went, and offers no way to pay.
    if (DemoOrderList::isCancelled(call, state, orderId))
        return DemoReply::json({ { "isSuccess", "Y" },
            { "cashierHeadInfo",
                { { "combinedPayOrder", orderId }, { "payAmount", "" }, { "orderType", orderType },
                    { "orderSubmitMes", "订单号：" + orderId }, { "payOrderMes", DemoOrderList::cancelledMessage },
                    { "cancelWarningMes", "" }, { "payWayDEsc", "在线支付" }, { "encryptOrderId", "demo-" + orderId },
                    { "sign", "demo-sign" }, { "orderSite", "" } } },
            { "payType", "1" }, { "bottomMes", DemoOrderList::cancelledMoneyNote(state, call.user, orderId, order, false) },
            { "transferInfos", Json::array() }, { "payList", Json::array() } });
    // The time left of the order's one deadline, as the newer cashier and the list's countdown count it.
    auto window = DemoOrderList::payWindowText(order.contains("deadline")
            ? DemoOrderList::secondsUntil(DemoJson::integer(order, "deadline", 0LL))
            : DemoOrderList::paySeconds);
    Json header { { "combinedPayOrder", orderId }, { "payAmount", DemoJson::string(order, "payAmount") },
        { "orderType", orderType }, { "orderSubmitMes", "订单提交成功，请您尽快付款！订单号：" + orderId },
        { "payOrderMes", isOffline ? "" : "请您在" + window + "内完成支付，否则订单会被自动取消" },
        { "cancelWarningMes", isOffline ? "" : "订单将为您保留" + window + "，超时后将自动取消" },
        { "payWayDEsc",
            isPickUp        ? std::string("门店自提，到店付款")
                : isOffline ? DemoJson::string(order, "paymentMethodDesc")
                            : std::string("在线支付") },
        { "encryptOrderId", "demo-" + orderId }, { "sign", "demo-sign" }, { "orderSite", "" } };
    Json reply { { "isSuccess", "Y" }, { "cashierHeadInfo", header }, { "payType", isOffline ? "3" : "1" },
        { "bottomMes", isPickUp ? "请在门店营业时间内自提" : "" }, { "transferInfos", Json::array() },
        { "payForAnotherInfo",
            { { "title", "帮我付个款吧" }, { "content", "我在途洛看中了一件商品，帮我付款吧" },
                { "imgUrl", DemoCatalogue::pictureAddress("/pictures/pay/daifu.png") } } } };
    if (isOffline) {
        reply["payList"] = Json::array();
    } else {
        // No row promises an offer: each of these payments charges the order's whole amount.
        // A payment a pay app answers lands on the store's result page of the order, as the newer cashier's do;
        // the two wallets go on to their own result pages, and a friend's payment is not the user's to see.
        Json result { { "successUrl", demoPayKitsResultAddress(call, state, orderId) },
            { "successTitle", "支付结果" } };
        auto inApp = [&](const char* payId, const char* name, Json extra = Json::object()) {
            extra.update(result);
            return olderPayChannel(payId, name, extra);
        };
        reply["payList"] = Json::array({ inApp("1", "支付宝"), inApp("5", "微信支付"), inApp("3", "银联在线支付"),
            olderPayChannel("4", "百度钱包"), olderPayChannel("6", "平安壹钱包"), inApp("8", "支付宝(海外)"),
            olderPayChannel("9", "微信好友代付"), inApp("10", "翼支付") });
    }
    // The store the order's fill order chose, as the newer cashier gives it; an order placed before it kept one, the
    // account's.
    if (isPickUp) {
        auto store = order.value("payStore", Json());
        if (!store.is_object())
            store = DemoCatalogue::payStore(call.user, state);
        reply["pickupAddress"] = { { "tradeName", store.value("tradeName", "") },
            { "address", store.value("address", "") }, { "phoneNumber", store.value("phoneNumber", "") } };
    }
    return DemoReply::json(reply);
}

}

DEMO_STORE_ROUTES(olderPay)
{
    store.route("POST", "/mobile/pay/alipay/alipayV12.jsp", DemoStore::Access::Anyone,
        olderPayRoute([](const OlderPayOrder& order) {
            auto fields = olderPayAlipayFields(order);
            fields["total_fee"] = order.amount;
            // The token of the user's Alipay account, which the order string carries as "extern_token".
            fields["access_token"] = "demo-alipay-token";
            return fields;
        }));
    store.route("POST", "/mobile/pay/alipay/haiwaialipay.jsp", DemoStore::Access::Anyone,
        olderPayRoute([](const OlderPayOrder& order) {
            auto fields = olderPayAlipayFields(order);
            fields["service"] = "mobile.securitypay.pay";
            fields["rmb_fee"] = order.amount;
            fields["forex_biz"] = "FP";
            fields["product_code"] = "NEW_WAP_OVERSEAS_SELLER";
            fields["currency"] = "HKD";
            return fields;
        }));
    store.route("POST", "/mobile/pay/unionpay/chinaUnionPay.jsp", DemoStore::Access::Anyone,
        olderPayRoute([](const OlderPayOrder& order) {
            return Json { { "tradeNo", demoPayKitsTradeNumber(order.state, order.user, order.orderId) } };
        }));
    store.route("POST", "/mobile/pay/weixinpay/WeixinPay.jsp", DemoStore::Access::Anyone,
        olderPayRoute([](const OlderPayOrder& order) {
            return Json { { "appId", "wxdemo" }, { "partnerId", "1900000109" }, { "prepayId", "wx" + order.orderId },
                { "nonceStr", "demo-nonce" },
                { "timeStamp", std::to_string(static_cast<long long>(std::floor(Clock::now()))) },
                { "packageValue", "Sign=WXPay" }, { "sign", "demo-sign" } };
        }));
    store.route("POST", "/mobile/pay/bestpay/bestPay.jsp", DemoStore::Access::Anyone,
        olderPayRoute([](const OlderPayOrder& order) {
            return Json { { "paramsStr",
                "SERVICE=mobile.security.pay&MERCHANTID=02440201000000&ORDERSEQ=" + order.orderId
                    + "&ORDERAMOUNT=" + order.amount + "&SIGNTYPE=MD5&SIGN=demo-bestpay-sign" } };
        }));
    store.route("POST", "/mobile/pay/baidupay/baidupay.jsp", DemoStore::Access::Anyone,
        olderPayRoute([](const OlderPayOrder& order) {
            return Json { { "sign",
                "service_code=1&sp_no=9000100005&order_no=" + order.orderId
                    + "&total_amount=" + olderPayFen(order.amount) + "&return_url="
                    + olderPayEscaped(olderPayStoreSite() + "/pay/baidupay_success.html") + "&sign=demo-baidu-sign" } };
        }));
    store.route("POST", "/mobile/pay/papay/wappapay.jsp", DemoStore::Access::Anyone,
        olderPayRoute([](const OlderPayOrder& order) {
            return Json { { "transType", "01" }, { "signMethod", "RSA" }, { "orderAmount", olderPayFen(order.amount) },
                { "mercOrderNo", order.orderId }, { "charset", "UTF-8" }, { "merchantId", "900000000000001" },
                { "orderCurrency", "156" }, { "transCode", "pay" }, { "version", "1.0" },
                { "backEndUrl", olderPayStoreSite() + "/pay/pingan_notify.html" },
                { "frontEndUrl", olderPayStoreSite() + "/pay/pingan_pay_result.html" },
                { "signature", "demo-pingan-signature" }, { "mercRetrunPara", "" } };
        }));

    // The Baidu wallet's pay page, opened with the signed query of its pay path.
    store.route("GET", "/api/0/pay/0/wapdirect", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
        auto orderId = call.field("order_no").value_or("");
        auto fen = Decimal::fromString(call.field("total_amount").value_or("0")).divide(Decimal::fromInteger(100));
        auto result = olderPayStoreSite() + "/pay/baidupay_success.html?order_no=" + olderPayEscaped(orderId);
        return olderPayHtml("百度钱包",
            "<h1>百度钱包</h1><p>订单 " + orderId + "</p><p>应付 ¥"
                + fen.roundedToScale(2, RoundingMode::Plain).toString() + "</p><a href=\"/api/0/pay/0/confirm?order_no="
                + olderPayEscaped(orderId) + "\">确认支付</a> <a href=\"" + result + "&pay_result=0\">取消支付</a>");
    });
    store.route("GET", "/api/0/pay/0/confirm", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
        auto orderId = call.field("order_no").value_or("");
        return olderPayWalletConfirm(state, orderId,
            olderPayStoreSite() + "/pay/baidupay_success.html?order_no=" + olderPayEscaped(orderId) + "&pay_result=1");
    });
    // The Ping An wallet's pay page, which the app opens by posting the pay path's form to it.
    store.route("POST", "/revOrder", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
        auto orderId = call.field("mercOrderNo").value_or("");
        auto front = call.field("frontEndUrl").value_or(olderPayStoreSite() + "/pay/pingan_pay_result.html");
        return olderPayHtml("平安壹钱包",
            "<h1>平安壹钱包</h1><p>订单 " + orderId + "</p><a href=\"/revOrder/confirm?mercOrderNo="
                + olderPayEscaped(orderId) + "&frontEndUrl=" + olderPayEscaped(front) + "\">确认支付</a> <a href=\""
                + front + "?resCode=0001\">取消支付</a>");
    });
    store.route("GET", "/revOrder/confirm", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
        auto front = call.field("frontEndUrl").value_or("");
        // The wallet returns only to the store's own result page.
        if (front.rfind(olderPayStoreSite() + "/", 0) != 0)
            front = olderPayStoreSite() + "/pay/pingan_pay_result.html";
        return olderPayWalletConfirm(state, call.field("mercOrderNo").value_or(""), front + "?resCode=0000");
    });
    for (auto* page : { "/pay/baidupay_success.html", "/pay/pingan_pay_result.html" }) {
        store.route("GET", page, DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
            bool isPaid = call.field("pay_result") == "1" || call.field("resCode") == "0000";
            return olderPayHtml("支付结果", isPaid ? "<p>订单支付成功</p>" : "<p>订单未支付</p>");
        });
    }

    store.route("POST", "/mobile/cashier/queryCashierInfo.jsp", DemoStore::Access::LoggedIn, olderPayCashierInfo);
}
