// The demo store's payment service: the pay-info replies of the cashier's channels (an Alipay order string with
// the result page as its activity, WeChat's signed request, a UnionPay transaction number, the bank's one-net page
// on the bank's host, which the demo serves), the result page that reads the run's order, and the four instalment
// paths. A payment app's answer changes nothing here: an order is paid only when the demo's payment provider says
// so (the runner's `kit pay`) or when the instalment payment checks the demo SMS code.

#include "demo/store/routes/PayKitRoutes.h"

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoPresale.h"
#include "demo/store/routes/DemoTopUp.h"
#include "demo/store/routes/FinanceRoutes.h"
#include "demo/store/routes/OrderListData.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/core/NSBundle.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <random>
#include <string>

namespace {

// The amount the cashier asks for the run's order of the user; nothing for an order the user does not have.
std::optional<std::string> payKitOrderAmount(const DemoCall& call, DemoState& state, const std::string& orderId)
{
    auto& orders = state.section("orders")[call.user];
    for (auto& order : orders.is_array() ? orders : Json::array()) {
        if (DemoJson::string(order, "orderId") == orderId)
            return DemoJson::string(order, "payAmount");
    }
    for (const auto& other :
        { DemoTopUp::cashierOrder(call.user, orderId, state), DemoFinance::drawCashierOrder(call.user, orderId) }) {
        if (!other.is_null())
            return DemoJson::string(other, "payAmount");
    }
    return std::nullopt;
}

bool payKitHasOrder(const DemoCall& call, DemoState& state, const std::string& orderId)
{
    return payKitOrderAmount(call, state, orderId).has_value();
}

std::string payKitSetting(const char* name)
{
    auto value = NSBundle::mainBundle()->setting(name);
    return value.is_string() ? value.get<std::string>() : std::string();
}

// The order the payment provider marked paid; the store's own pages and the order reads see it.
bool payKitIsPaid(DemoState& state, const std::string& orderId)
{
    auto& paid = state.section("payKits")["paid"];
    return paid.is_object() && paid.value(orderId, false);
}

// The key of the order's result page, made when first asked: the page opens in a web view that carries no session,
// so its address carries the key instead of letting anyone read an order by its number.
std::string payKitResultKey(const DemoCall& call, DemoState& state, const std::string& orderId)
{
    for (auto& order : state.section("orders")[call.user]) {
        if (DemoJson::string(order, "orderId") != orderId)
            continue;
        if (DemoJson::string(order, "resultKey").empty()) {
            static const char digits[] = "0123456789abcdef";
            std::random_device device;
            std::string key;
            for (int index = 0; index < 32; ++index)
                key += digits[device() % 16];
            order["resultKey"] = key;
        }
        return DemoJson::string(order, "resultKey");
    }
    return {};
}

Json payKitInfo(const Json& key, const Json& activity = Json())
{
    Json reply { { "isSuccess", "Y" }, { "sdkInfo", Json { { "key", key } }.dump() } };
    if (!activity.is_null())
        reply["activityInfo"] = activity;
    return reply;
}

DemoReply payKitPayInfo(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto orderId = DemoJson::string(body, "orderId");
    if (!payKitHasOrder(call, state, orderId))
        return DemoReply::failure("订单不存在");
    if (payKitIsPaid(state, orderId))
        return DemoReply::failure("订单已支付");
    // A cancelled order is not paid any more, whatever page still offers it.
    if (DemoOrderList::isCancelled(call, state, orderId))
        return DemoReply::failure(DemoOrderList::cancelledMessage);
    // A presale order's balance is paid only in its balance window.
    if (auto refusal = DemoPresale::balanceRefusal(state, call.user, orderId))
        return DemoReply::failure(*refusal);
    auto payTal = DemoJson::string(body, "payTal");
    // The provider pays the channel asked last: an offer holds only when its own channel pays.
    state.section("payKits")["channel"][orderId] = payTal;
    if (payTal == "101") {
        return DemoReply::json(payKitInfo(
            "partner=\"2088000000000000\"&out_trade_no=\"" + orderId + "\"&subject=\"途洛订单\"&sign_type=\"RSA\"",
            { { "activityAsk", "支付结果" }, { "address", demoPayKitsResultAddress(call, state, orderId) },
                { "remarks", "" } }));
    }
    if (payTal == "102") {
        // The amount WeChat takes is recorded with the request: the provider's word then pays that much.
        state.section("payKits")["weixinCharge"][orderId]
            = DemoWeixinOffer::charge(payKitOrderAmount(call, state, orderId).value_or("0"));
        return DemoReply::json(
            payKitInfo({ { "appId", "wxdemo" }, { "partnerId", "1900000109" }, { "prepayId", "wx" + orderId },
                { "nonceStr", "demo-nonce" }, { "timeStamp", static_cast<long long>(std::floor(Clock::now())) },
                { "packageValue", "Sign=WXPay" }, { "sign", "demo-sign" } }));
    }
    if (payTal == "103")
        return DemoReply::json(payKitInfo(std::stoll(demoPayKitsTradeNumber(state, orderId))));
    if (payTal == "106") {
        return DemoReply::json(
            payKitInfo(payKitSetting("TLCmbNetPay.host.bank.production") + "/netpayment/pay?orderId=" + orderId));
    }
    return DemoReply::failure("暂不支持该支付方式");
}

// The page the pay app's result opens: the order's state and amount as the store has them (the title is what a
// reader shows first). Only the payment provider's word makes it "支付成功"; the pay app's own claim does not.
DemoReply payKitResultPage(const DemoCall& call, DemoState& state)
{
    auto orderId = call.field("orderId").value_or("");
    auto key = call.field("key").value_or("");
    std::string amount;
    // A presale order whose deposit is paid and whose balance cannot be paid yet shows the deposit's payment.
    std::string depositPaid;
    for (const auto& [user, orders] : state.section("orders").items()) {
        for (const auto& order : orders.is_array() ? orders : Json::array()) {
            if (key.empty() || DemoJson::string(order, "orderId") != orderId
                || DemoJson::string(order, "resultKey") != key)
                continue;
            amount = DemoJson::string(order, "payAmount");
            if (DemoPresale::balanceRefusal(order))
                depositPaid = DemoJson::string(order, "depositPaidOnline");
        }
    }
    DemoReply reply;
    reply.contentType = "text/html; charset=utf-8";
    if (amount.empty()) {
        reply.body = "<html><head><title>订单不存在</title></head><body><p>订单不存在</p></body></html>";
        return reply;
    }
    bool isPaid = payKitIsPaid(state, orderId);
    if (isPaid)
        amount = demoPayKitsPaidAmount(state, orderId).value_or(amount);
    else if (!depositPaid.empty()) {
        isPaid = true;
        amount = depositPaid;
    }
    auto title = std::string(isPaid ? "支付成功" : "订单未支付") + " ¥" + amount;
    // The order's number and amount, and the ways on: the order list, or back to shopping.
    reply.body = "<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body><h1>"
        + (isPaid ? "支付成功" : "订单未支付") + "</h1><p>订单号：" + orderId + "</p><p>" + (isPaid ? "实付" : "应付")
        + "金额：¥" + amount + "</p>"
        + (isPaid ? "<p>我们将尽快为您发货，您可在我的订单中查看物流进度。</p>"
                  : "<p>支付结果确认中，如已付款请稍后在我的订单中查看。</p>")
        + "<p><a href=\"https://m.tulo.example/my_order.html\">查看订单</a></p>"
          "<p><a href=\"https://m.tulo.example/index.html\">再逛逛</a></p></body></html>";
    return reply;
}

DemoReply payKitBankPage(const DemoCall&, DemoState&)
{
    DemoReply reply;
    reply.contentType = "text/html; charset=utf-8";
    reply.body = "<html><head><title>一网通支付</title></head><body><p>请输入银行卡号</p></body></html>";
    return reply;
}

// Two banks, periods 3, 6 and 12, and one bound card; the update marks the chosen bank and number of periods.
Json payKitInstallments(const std::string& bankCode, const std::string& count)
{
    Json banks = Json::array();
    for (auto [code, name] : { std::pair { "ICBC", "工商银行" }, { "CCB", "建设银行" } }) {
        bool isBank = bankCode.empty() ? std::string(code) == "ICBC" : bankCode == code;
        Json counts = Json::array();
        for (auto periods : { "3", "6", "12" }) {
            bool isCount = count.empty() ? std::string(periods) == "3" : count == periods;
            counts.push_back({ { "count", periods }, { "isSelected", isBank && isCount ? "Y" : "N" } });
        }
        banks.push_back({ { "bankCode", code }, { "bankName", name }, { "isSelected", isBank ? "Y" : "N" },
            { "stagingCountList", counts } });
    }
    return { { "isSuccess", "Y" }, { "bankList", banks },
        { "bankPartInfo", Json::array({ "分期手续费由银行收取，以银行公布为准", "每期还款金额以银行账单为准" }) },
        { "bindCardList",
            Json::array({ { { "payTal", "demo-card-1" }, { "payMode", "1" }, { "bankName", "工商银行" },
                { "bankCode", "ICBC" }, { "cardNoShort", "8888" }, { "cardType", "2" } } }) } };
}

DemoReply payKitSendCode(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto cardNo = DemoJson::string(body, "cardNo");
    // A card that has not been enabled for mobile payment on the website.
    if (cardNo.size() >= 4 && cardNo.compare(cardNo.size() - 4, 4, "0003") == 0)
        return DemoReply::failure("该卡未开通手机支付", "E003");
    auto payTal = cardNo.empty() ? DemoJson::string(body, "payTal") : "demo-new-card";
    state.section("payKits")["codeSentFor"] = payTal;
    return DemoReply::json({ { "isSuccess", "Y" }, { "payTal", payTal } });
}

DemoReply payKitDoublePay(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto code = DemoJson::string(body, "validateCode");
    if (code.empty() || code != payKitSetting("DemoStore.instalmentSmsCode"))
        return DemoReply::failure("验证码错误");
    auto& section = state.section("payKits");
    if (DemoJson::string(section, "codeSentFor") != DemoJson::string(body, "payTal"))
        return DemoReply::failure("请先获取验证码");
    // The instalment payment is the server's own: it confirms the order it was opened for.
    auto orderId = DemoJson::string(section, "instalmentOrder");
    if (!orderId.empty())
        demoPayKitsMarkPaid(state, orderId);
    return DemoReply::json({ { "isSuccess", "Y" } });
}

}

DEMO_STORE_ROUTES(payKits)
{
    store.route("POST", "/mobile/pay/payInfo.jsp", DemoStore::Access::LoggedIn, payKitPayInfo);
    store.route("GET", "/pay/result.html", DemoStore::Access::Anyone, payKitResultPage);
    store.route("GET", "/netpayment/pay", DemoStore::Access::Anyone, payKitBankPage);
    store.route("POST", "/mobile/pay/queryInstallmentInfo.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto orderId = DemoJson::string(call.body(), "orderId");
            if (!payKitHasOrder(call, state, orderId))
                return DemoReply::failure("订单不存在");
            if (DemoOrderList::isCancelled(call, state, orderId))
                return DemoReply::failure(DemoOrderList::cancelledMessage);
            state.section("payKits")["instalmentOrder"] = orderId;
            return DemoReply::json(payKitInstallments("", ""));
        });
    store.route("POST", "/mobile/pay/updateInstallmentInfo.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState&) {
            auto body = call.body();
            return DemoReply::json(
                payKitInstallments(DemoJson::string(body, "bankCode"), DemoJson::string(body, "stagingCount")));
        });
    store.route("POST", "/mobile/pay/sendCode.jsp", DemoStore::Access::LoggedIn, payKitSendCode);
    store.route("POST", "/mobile/pay/doublePay.jsp", DemoStore::Access::LoggedIn, payKitDoublePay);
}

// The payment provider of a run: the user paid for the order in the other app.
void demoPayKitsMarkPaid(DemoState& state, const std::string& orderId)
{
    auto& section = state.section("payKits");
    bool isWeixin
        = DemoJson::string(section["channel"], orderId.c_str()) == "102" && section["weixinCharge"].contains(orderId);
    // A presale order's first payment is its deposit: the order then asks its balance, a payment of its own.
    for (auto& [user, orders] : state.section("orders").items()) {
        if (!orders.is_array())
            continue;
        for (auto& order : orders) {
            if (DemoJson::string(order, "orderId") != orderId)
                continue;
            auto charged = isWeixin ? DemoJson::string(section["weixinCharge"], orderId.c_str())
                                    : DemoJson::string(order, "payAmount");
            if (!DemoPresale::takeDeposit(order, charged))
                continue;
            for (const auto* kept : { "channel", "weixinCharge" }) {
                if (section[kept].is_object())
                    section[kept].erase(orderId);
            }
            return;
        }
    }
    section["paid"][orderId] = true;
    // When, on the app's clock: a paid order moves on from then.
    section["paidAt"][orderId] = static_cast<long long>(std::floor(Clock::now()));
    if (isWeixin)
        section["paidAmount"][orderId] = section["weixinCharge"][orderId];
}

std::optional<long long> demoPayKitsPaidAt(DemoState& state, const std::string& orderId)
{
    auto& times = state.section("payKits")["paidAt"];
    if (!times.is_object() || !times.contains(orderId) || !times[orderId].is_number())
        return std::nullopt;
    return DemoJson::integer(times, orderId.c_str(), 0LL);
}

std::optional<std::string> demoPayKitsPaidAmount(DemoState& state, const std::string& orderId)
{
    auto& paid = state.section("payKits")["paidAmount"];
    if (!paid.is_object() || !paid.contains(orderId) || !paid[orderId].is_string())
        return std::nullopt;
    return paid[orderId].get<std::string>();
}

namespace DemoWeixinOffer {

namespace {

    constexpr const char* weixinOfferAmount = "2";

}

std::string promise() { return std::string("微信支付立减") + weixinOfferAmount + "元"; }

std::string charge(const std::string& amount)
{
    auto least = Decimal::fromString("0.01");
    auto charged = Decimal::fromString(amount) - Decimal::fromString(weixinOfferAmount);
    return DemoCatalogue::moneyText(charged < least ? least : charged);
}

}

bool demoPayKitsIsPaid(DemoState& state, const std::string& orderId) { return payKitIsPaid(state, orderId); }

std::string demoPayKitsResultAddress(const DemoCall& call, DemoState& state, const std::string& orderId)
{
    return payKitSetting("TLComUtil.host.wap.production") + "/pay/result.html?orderId=" + orderId
        + "&key=" + payKitResultKey(call, state, orderId);
}

std::string demoPayKitsTradeNumber(DemoState& state, const std::string& orderId)
{
    auto& trades = state.section("payKits")["trades"];
    if (!trades.is_object())
        trades = Json::object();
    for (const auto& [number, order] : trades.items()) {
        if (order == orderId)
            return number;
    }
    auto number = std::to_string(201801010000000000LL + static_cast<long long>(trades.size()));
    trades[number] = orderId;
    return number;
}

std::string demoPayKitsOrderOfTrade(DemoState& state, const std::string& number)
{
    auto& trades = state.section("payKits")["trades"];
    return trades.is_object() ? DemoJson::string(trades, number.c_str()) : std::string();
}
