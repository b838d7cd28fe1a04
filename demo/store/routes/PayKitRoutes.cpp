// The demo store's payment service: the pay-info replies of the cashier's channels (an Alipay order string with
// the result page as its activity, WeChat's signed request, a UnionPay transaction number, the bank's one-net page
// on the bank's host, which the demo serves), the result page that reads the run's order, and the four instalment
// paths. A payment app's answer changes nothing here: an order is paid only when the demo's payment provider says
// so (the runner's `kit pay`) or when the instalment payment checks the demo SMS code.

#include "demo/store/routes/PayKitRoutes.h"

#include "demo/store/DemoMask.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoPresale.h"
#include "demo/store/routes/DemoTopUp.h"
#include "demo/store/routes/FinanceRoutes.h"
#include "demo/store/routes/OrderListData.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/core/NSBundle.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// The amount the cashier asks for the run's order of the user; nothing for an order the user does not have.
std::optional<std::string> payKitOrderAmount(const DemoCall& call, DemoState& state, const std::string& orderId)
{
    auto& orders = state.section("orders")[call.user];
    for (auto& order : JsonShape::arrayOrEmpty(orders)) {
        if (DemoJson::string(order, "orderId") == orderId)
            return DemoJson::string(order, "payAmount");
    }
    for (const auto& other : { DemoTopUp::cashierOrder(call.user, orderId, state),
             DemoFinance::drawCashierOrder(state, call.user, orderId) }) {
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

// The provider's marks that name an order by number, each kept per member.
constexpr const char* payKitOrderMarks[] = { "paid", "paidAt", "paidAmount", "channel", "weixinCharge" };
// The trades a member opened for an order, by channel, each with the stage of the order it pays and its amount
// ({ "stage", "amount" }), and the refunds of payments the store refused ({ "amount", "at" }): kept per member too.
constexpr const char* payKitTradesMark = "openTrades";
constexpr const char* payKitRefundsMark = "refunds";
// The words of a payment by a trade whose stage the order has left.
constexpr const char* payKitClosedTrade = "交易已关闭";
// The provider's notes of one member's current payment.
constexpr const char* payKitMemberNotes[] = { "instalmentOrder", "codeSentFor" };

// The provider's section. A state file of an earlier run kept its marks for the whole store by number alone, and its
// trade numbers by order alone; they were the demo member's, and become that member's here, once.
Json& payKitSection(DemoState& state)
{
    auto& section = state.section("payKits");
    auto isStoreWide = [&](const char* key) { return section.contains(key); };
    if (std::none_of(std::begin(payKitOrderMarks), std::end(payKitOrderMarks), isStoreWide)
        && std::none_of(std::begin(payKitMemberNotes), std::end(payKitMemberNotes), isStoreWide)) {
        return section;
    }
    auto& owner = section["members"][DemoMember::seedOwner];
    for (const auto* key : payKitOrderMarks) {
        if (!section.contains(key))
            continue;
        if (section[key].is_object()) {
            for (auto& [orderId, mark] : section[key].items()) {
                if (!owner[key].contains(orderId))
                    owner[key][orderId] = mark;
            }
        }
        section.erase(key);
    }
    for (const auto* key : payKitMemberNotes) {
        if (!section.contains(key))
            continue;
        if (!owner.contains(key))
            owner[key] = section[key];
        section.erase(key);
    }
    return section;
}

// The member's marks, made on first use: only for a member logged in (its callers answer logged-in calls).
Json& payKitMarks(DemoState& state, const std::string& user)
{
    auto& mine = payKitSection(state)["members"][user];
    if (!mine.is_object())
        mine = Json::object();
    return mine;
}

// A mark the provider keeps for the member's order; null when there is none (for the guest, always).
Json payKitMark(DemoState& state, const std::string& user, const char* key, const std::string& orderId)
{
    if (user.empty())
        return Json();
    auto& members = payKitSection(state)["members"];
    auto mine = members.is_object() ? members.find(user) : members.end();
    if (!members.is_object() || mine == members.end() || !mine->is_object())
        return Json();
    auto marks = mine->find(key);
    if (marks == mine->end() || !marks->is_object())
        return Json();
    auto found = marks->find(orderId);
    return found == marks->end() ? Json() : *found;
}

// The member's order the payment provider marked paid; the store's own pages and the order reads see it.
bool payKitIsPaid(DemoState& state, const std::string& user, const std::string& orderId)
{
    auto mark = payKitMark(state, user, "paid", orderId);
    return mark.is_boolean() && mark.get<bool>();
}

std::vector<DemoPayCheck>& payKitChecks()
{
    static std::vector<DemoPayCheck> checks;
    return checks;
}

// The stage of the member's order that a payment pays now: a presale order's deposit, then its balance; any other
// order as a whole.
std::string payKitStageOf(DemoState& state, const std::string& user, const std::string& orderId)
{
    const auto& everyone = state.section("orders");
    auto mine = everyone.find(user);
    if (mine == everyone.end() || !mine->is_array())
        return "order";
    for (const auto& order : *mine) {
        if (DemoJson::string(order, "orderId") == orderId && DemoJson::text(order, "ordertype") == "5")
            return order.value("isDepositPaid", false) ? "balance" : "deposit";
    }
    return "order";
}

// Why the member's order takes no payment now, whatever the channel: paid, or its module refuses it.
std::optional<std::string> payKitOrderRefusal(DemoState& state, const std::string& user, const std::string& orderId)
{
    if (payKitIsPaid(state, user, orderId))
        return std::string("订单已支付");
    for (auto check : payKitChecks()) {
        if (auto refusal = check(state, user, orderId))
            return refusal;
    }
    return std::nullopt;
}

// Gives back what the channel took for a payment the store refused, adding to what was given back before.
void payKitRefund(DemoState& state, const std::string& user, const std::string& orderId, const std::string& payTal)
{
    auto trade = payKitMark(state, user, payKitTradesMark, orderId);
    auto amount = trade.is_object() && trade.contains(payTal) ? DemoJson::string(trade[payTal], "amount") : "";
    if (amount.empty()) {
        DemoCall asking;
        asking.user = user;
        amount = payKitOrderAmount(asking, state, orderId).value_or("");
    }
    if (amount.empty())
        return;
    auto& refund = payKitMarks(state, user)[payKitRefundsMark][orderId];
    auto earlier = Decimal::fromString(DemoJson::string(refund, "amount"));
    auto total = Decimal::fromString(amount) + (earlier.isNaN() ? Decimal::zero() : earlier);
    refund
        = { { "amount", DemoCatalogue::moneyText(total) }, { "at", static_cast<long long>(std::floor(Clock::now())) } };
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
    Json reply { { "isSuccess", "Y" }, { "sdkInfo", JsonDescription::jsonText(Json { { "key", key } }) } };
    if (!activity.is_null())
        reply["activityInfo"] = activity;
    return reply;
}

DemoReply payKitPayInfo(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto asked = DemoJson::string(body, "orderId");
    // A number every member's draw pages link pays the caller's own draw order.
    auto orderId = DemoFinance::drawOwnOrderNo(state, call.user, asked);
    if (!payKitHasOrder(call, state, orderId))
        return DemoReply::failure("订单不存在");
    if (asked != orderId)
        demoPayKitsNotePayer(state, call.user, asked);
    // A paid order, or one its module no longer takes a payment for (cancelled, its time run out), opens no trade,
    // whatever page still offers it.
    if (auto refusal = payKitOrderRefusal(state, call.user, orderId))
        return DemoReply::failure(*refusal);
    // A presale order's balance is paid only in its balance window.
    if (auto refusal = DemoPresale::balanceRefusal(state, call.user, orderId))
        return DemoReply::failure(*refusal);
    auto payTal = DemoJson::string(body, "payTal");
    // The provider pays the channel asked last: an offer holds only when its own channel pays.
    demoPayKitsNotePayer(state, call.user, orderId);
    payKitMarks(state, call.user)["channel"][orderId] = payTal;
    // The trade pays the stage the order is at, at the amount the channel takes: once that stage is paid by another
    // trade, this one takes nothing more.
    auto amount = payKitOrderAmount(call, state, orderId).value_or("0");
    if (payTal == "102" && DemoWeixinOffer::holdsFor(state, call.user, orderId))
        amount = DemoWeixinOffer::charge(amount);
    payKitMarks(state, call.user)[payKitTradesMark][orderId][payTal]
        = { { "stage", payKitStageOf(state, call.user, orderId) }, { "amount", amount } };
    // Every pay app's answer lands on the store's result page, which says what the store holds: a pay app's word of
    // success is only a claim.
    Json resultPage { { "activityAsk", "支付结果" }, { "address", demoPayKitsResultAddress(call, state, orderId) },
        { "remarks", "" } };
    if (payTal == "101") {
        return DemoReply::json(payKitInfo(
            "partner=\"2088000000000000\"&out_trade_no=\"" + orderId + "\"&subject=\"途洛订单\"&sign_type=\"RSA\"",
            resultPage));
    }
    if (payTal == "102") {
        // The amount WeChat takes is recorded with the request: the provider's word then pays that much.
        payKitMarks(state, call.user)["weixinCharge"][orderId] = amount;
        return DemoReply::json(payKitInfo(
            { { "appId", "wxdemo" }, { "partnerId", "1900000109" }, { "prepayId", "wx" + orderId },
                { "nonceStr", "demo-nonce" }, { "timeStamp", static_cast<long long>(std::floor(Clock::now())) },
                { "packageValue", "Sign=WXPay" }, { "sign", "demo-sign" } },
            resultPage));
    }
    if (payTal == "103")
        return DemoReply::json(payKitInfo(std::stoll(demoPayKitsTradeNumber(state, call.user, orderId)), resultPage));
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
    // What the store says of its balance, which is still to pay: no goods ship before it is paid.
    std::string balanceTip;
    std::string owner;
    for (const auto& [user, orders] : state.section("orders").items()) {
        for (const auto& order : JsonShape::arrayOrEmpty(orders)) {
            if (key.empty() || DemoJson::string(order, "orderId") != orderId
                || DemoJson::string(order, "resultKey") != key)
                continue;
            amount = DemoJson::string(order, "payAmount");
            owner = user;
            if (DemoPresale::balanceRefusal(order)) {
                depositPaid = DemoJson::string(order, "depositPaidOnline");
                balanceTip = DemoPresale::balanceTip(order);
            }
        }
    }
    DemoReply reply;
    reply.contentType = "text/html; charset=utf-8";
    if (amount.empty()) {
        reply.body = "<html><head><title>订单不存在</title></head><body><p>订单不存在</p></body></html>";
        return reply;
    }
    bool isPaid = payKitIsPaid(state, owner, orderId);
    if (isPaid)
        amount = demoPayKitsPaidAmount(state, owner, orderId).value_or(amount);
    else if (!depositPaid.empty()) {
        isPaid = true;
        amount = depositPaid;
    }
    // A cancelled order (its time to pay ran out) pays no more: the page says so, and what the store gave back of a
    // payment it refused. An earlier run's file may hold a payment booked after the order's time ran out: the order
    // is cancelled all the same, and the page says what the order says.
    DemoCall asking;
    asking.user = owner;
    bool isCancelled = DemoOrderList::isCancelled(asking, state, orderId);
    isPaid = isPaid && !isCancelled;
    auto refunded = demoPayKitsRefunded(state, owner, orderId);
    auto heading = std::string(isPaid ? "支付成功" : isCancelled ? DemoOrderList::cancelledMessage : "订单未支付");
    // An electronic card ships nothing: it goes by SMS to the number its order names.
    std::string cardMobile;
    // What the member's own money paid of the order besides the app: the page names it, so that the amount here and
    // the order's 实付 agree.
    std::string ownMoney;
    auto ownTotal = Decimal::zero();
    for (const auto& order : JsonShape::arrayAt(state.section("orders"), owner)) {
        if (DemoJson::string(order, "orderId") != orderId)
            continue;
        cardMobile = DemoJson::string(order, "cardMobile");
        const std::pair<const char*, const char*> parts[]
            = { { "payBalance", "余额" }, { "prepaidCardAomount", "购物卡" }, { "usedWqdAmount", "稳钱袋" } };
        for (const auto& [key, label] : parts) {
            auto part = Decimal::fromString(DemoJson::text(order, key));
            if (part.isNaN() || part.isZero())
                continue;
            ownTotal = ownTotal + part;
            ownMoney += (ownMoney.empty() ? "" : "、") + std::string(label) + "¥" + DemoCatalogue::moneyText(part);
        }
    }
    auto tip = !balanceTip.empty() ? "<p>" + balanceTip + "</p>"
        : isPaid && !cardMobile.empty() ? "<p>电子卡将以短信发送至" + DemoMask::phone(cardMobile) + "，请注意查收。</p>"
        : isPaid ? std::string("<p>我们将尽快为您发货，您可在我的订单中查看物流进度。</p>")
        : isCancelled ? std::string("<p>订单已取消，不能再支付。</p>")
                      : std::string("<p>支付结果确认中，如已付款请稍后在我的订单中查看。</p>");
    if (refunded)
        tip += "<p>已退款：¥" + *refunded + "，原路退回</p>";
    auto title = heading + " ¥" + amount;
    // The pay app that took the money, which may be another than the one asked last.
    std::string paidByLine;
    if (auto paidBy = isPaid ? demoPayKitsPaidBy(state, owner, orderId) : std::nullopt)
        paidByLine = "<p>支付方式：在线支付(" + *paidBy + ")</p>";
    if (isPaid && !ownMoney.empty() && !Decimal::fromString(amount).isNaN())
        paidByLine += "<p>另由" + ownMoney + "支付，订单实付共¥"
            + DemoCatalogue::moneyText(Decimal::fromString(amount) + ownTotal) + "</p>";
    // The order's number and amount, and the ways on: the order list, or back to shopping.
    reply.body = "<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body><h1>" + heading
        + "</h1><p>订单号：" + orderId + "</p><p>"
        + (isPaid             ? "实付"
                : isCancelled ? "订单"
                              : "应付")
        + "金额：¥" + amount + "</p>" + paidByLine + tip
        + "<p><a class=\"btn\" href=\"https://m.tulo.example/my_order.html\">查看订单</a></p>"
          "<p><a class=\"btn-plain\" href=\"https://m.tulo.example/index.html\">再逛逛</a></p></body></html>";
    return reply;
}

// A page of the bank's one-net payment. A state message goes to the app as the bank's script would send it, on load.
DemoReply payKitBankHtml(const std::string& body, const std::string& payStatus = {})
{
    DemoReply reply;
    reply.contentType = "text/html; charset=utf-8";
    std::string message;
    if (!payStatus.empty()) {
        Json messages = Json::array({ { { "handler", "initCmbSignNetPay" },
            { "data", JsonDescription::jsonText(Json { { "pay_status", payStatus } }) } } });
        message = "<script type=\"application/x-bridge-messages\">" + JsonDescription::jsonText(messages) + "</script>";
    }
    reply.body = "<html><head><meta charset=\"utf-8\"><title>一网通支付</title></head><body><h1>一网通支付</h1>" + body
        + message + "</body></html>";
    return reply;
}

// The order the member who asked how to pay it waits to pay by the bank, with its amount; nothing for an order the
// store does not know or has paid.
std::optional<std::pair<std::string, std::string>> payKitBankOrder(DemoState& state, const std::string& orderId)
{
    auto payer = demoPayKitsPayer(state, orderId);
    if (payer.empty() || demoPayKitsRefusal(state, payer, orderId, "106"))
        return std::nullopt;
    DemoCall asking;
    asking.user = payer;
    auto amount = payKitOrderAmount(asking, state, orderId);
    if (!amount)
        return std::nullopt;
    return std::pair { payer, *amount };
}

// The bank's page of the order: its number and amount, and the bank's own 确认支付, which pays it as the bank's
// server would; the page's back arrow leaves it unpaid.
DemoReply payKitBankPage(const DemoCall& call, DemoState& state)
{
    auto orderId = call.field("orderId").value_or("");
    auto order = payKitBankOrder(state, orderId);
    if (!order)
        return payKitBankHtml("<p>该订单无需支付或不存在</p>");
    return payKitBankHtml("<p>订单号：" + orderId + "</p><p>应付金额：¥" + order->second
        + "</p><p>确认后即从您的银行卡扣款。</p><p><a class=\"btn\" href=\"/netpayment/pay/confirm?orderId=" + orderId
        + "\">确认支付</a></p>");
}

DemoReply payKitBankConfirm(const DemoCall& call, DemoState& state)
{
    auto orderId = call.field("orderId").value_or("");
    // A second submission of the payment the bank took (a double tap, a reload of a confirm whose answer was lost)
    // is that payment: the bank answers its success again rather than refusing an order it has paid itself.
    auto payer = demoPayKitsPayer(state, orderId);
    if (!payer.empty() && demoPayKitsIsPaid(state, payer, orderId)
        && demoPayKitsPaidBy(state, payer, orderId) == std::optional<std::string>("招商一网通"))
        return payKitBankHtml("<p>支付成功</p>", "2");
    auto order = payKitBankOrder(state, orderId);
    if (!order)
        return payKitBankHtml("<p>该订单无需支付或不存在</p>", "1");
    demoPayKitsMarkPaid(state, order->first, orderId, "106");
    return payKitBankHtml("<p>支付成功</p>", "2");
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
    payKitMarks(state, call.user)["codeSentFor"] = payTal;
    return DemoReply::json({ { "isSuccess", "Y" }, { "payTal", payTal } });
}

DemoReply payKitDoublePay(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto code = DemoJson::string(body, "validateCode");
    if (code.empty() || code != payKitSetting("DemoStore.instalmentSmsCode"))
        return DemoReply::failure("验证码错误");
    auto& mine = payKitMarks(state, call.user);
    if (DemoJson::string(mine, "codeSentFor") != DemoJson::string(body, "payTal"))
        return DemoReply::failure("请先获取验证码");
    // The instalment payment is the server's own: it confirms the member's order it was opened for.
    auto orderId = DemoJson::string(mine, "instalmentOrder");
    if (auto refusal = orderId.empty() ? std::nullopt : demoPayKitsRefusal(state, call.user, orderId))
        return DemoReply::failure(*refusal);
    if (!orderId.empty())
        demoPayKitsMarkPaid(state, call.user, orderId);
    return DemoReply::json({ { "isSuccess", "Y" } });
}

}

DEMO_STORE_ROUTES(payKits)
{
    store.route("POST", "/mobile/pay/payInfo.jsp", DemoStore::Access::LoggedIn, payKitPayInfo);
    store.route("GET", "/pay/result.html", DemoStore::Access::Anyone, payKitResultPage);
    store.route("GET", "/netpayment/pay", DemoStore::Access::Anyone, payKitBankPage);
    store.route("GET", "/netpayment/pay/confirm", DemoStore::Access::Anyone, payKitBankConfirm);
    store.route("POST", "/mobile/pay/queryInstallmentInfo.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto orderId = DemoFinance::drawOwnOrderNo(state, call.user, DemoJson::string(call.body(), "orderId"));
            if (!payKitHasOrder(call, state, orderId))
                return DemoReply::failure("订单不存在");
            if (DemoOrderList::isCancelled(call, state, orderId))
                return DemoReply::failure(DemoOrderList::cancelledMessage);
            // Instalments are for an order of more than 100 yuan, as the cashier's row for them says.
            auto amount = Decimal::fromString(payKitOrderAmount(call, state, orderId).value_or(""));
            if (amount.isNaN() || !(amount > Decimal::fromInteger(100)))
                return DemoReply::failure("订单金额超过100元才可使用分期付款");
            payKitMarks(state, call.user)["instalmentOrder"] = orderId;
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

std::optional<std::string> demoPayKitsRefusal(
    DemoState& state, const std::string& user, const std::string& asked, const std::string& payTal)
{
    if (user.empty() || asked.empty())
        return std::string("订单不存在");
    auto orderId = DemoFinance::drawOwnOrderNo(state, user, asked);
    if (auto refusal = payKitOrderRefusal(state, user, orderId))
        return refusal;
    auto channel = payTal.empty() ? demoPayKitsChannel(state, user, orderId) : payTal;
    auto trades = payKitMark(state, user, payKitTradesMark, orderId);
    if (trades.is_object() && trades.contains(channel)
        && DemoJson::string(trades[channel], "stage") != payKitStageOf(state, user, orderId))
        return std::string(payKitClosedTrade);
    // A presale balance is paid only while its time is open.
    return DemoPresale::balanceRefusal(state, user, orderId);
}

std::optional<std::string> demoPayKitsRefunded(DemoState& state, const std::string& user, const std::string& orderId)
{
    auto refund = payKitMark(state, user, payKitRefundsMark, orderId);
    auto amount = DemoJson::string(refund, "amount");
    return amount.empty() ? std::nullopt : std::optional<std::string>(amount);
}

std::optional<std::string> demoPayKitsOrderRefusal(
    DemoState& state, const std::string& user, const std::string& orderId)
{
    return payKitOrderRefusal(state, user, orderId);
}

bool demoPayKitsRegisterCheck(DemoPayCheck check)
{
    payKitChecks().push_back(check);
    return true;
}

// The payment provider of a run: the user paid for the order in the other app.
std::optional<std::string> demoPayKitsMarkPaid(
    DemoState& state, const std::string& user, const std::string& asked, const std::string& paidBy)
{
    // Nobody's payment is nobody's order.
    if (user.empty() || asked.empty())
        return std::string("订单不存在");
    // A number every member's draw pages link is the member's own draw order.
    auto orderId = DemoFinance::drawOwnOrderNo(state, user, asked);
    // The money is already taken: a payment the store does not book goes back.
    if (auto refusal = demoPayKitsRefusal(state, user, orderId, paidBy)) {
        payKitRefund(state, user, orderId, paidBy.empty() ? demoPayKitsChannel(state, user, orderId) : paidBy);
        return refusal;
    }
    auto& mine = payKitMarks(state, user);
    // The member may have asked another app since: the order's pages name the one that paid, at its own amount.
    if (!paidBy.empty())
        mine["channel"][orderId] = paidBy;
    // Kept apart from the channel asked, which a presale deposit's payment clears for the balance's: the result page
    // names the app that took the money.
    mine["paidBy"][orderId] = payKitMark(state, user, "channel", orderId);
    auto charge = payKitMark(state, user, "weixinCharge", orderId);
    bool isWeixin = payKitMark(state, user, "channel", orderId) == "102" && charge.is_string();
    // A presale order's first payment is its deposit: the order then asks its balance, a payment of its own.
    auto& orders = state.section("orders")[user];
    if (!orders.is_array())
        orders = Json::array();
    for (auto& order : orders) {
        if (DemoJson::string(order, "orderId") != orderId)
            continue;
        auto charged = isWeixin ? charge.get<std::string>() : DemoJson::string(order, "payAmount");
        if (!DemoPresale::takeDeposit(order, charged))
            continue;
        for (const auto* kept : { "channel", "weixinCharge" }) {
            if (mine[kept].is_object())
                mine[kept].erase(orderId);
        }
        return std::nullopt;
    }
    mine["paid"][orderId] = true;
    // The order's own record says it is paid too, as one its fill order paid in full does.
    for (auto& order : orders)
        if (DemoJson::string(order, "orderId") == orderId)
            order["isPaid"] = true;
    // When, on the app's clock: a paid order moves on from then.
    mine["paidAt"][orderId] = static_cast<long long>(std::floor(Clock::now()));
    if (isWeixin)
        mine["paidAmount"][orderId] = charge;
    return std::nullopt;
}

std::optional<long long> demoPayKitsPaidAt(DemoState& state, const std::string& user, const std::string& orderId)
{
    auto time = payKitMark(state, user, "paidAt", orderId);
    if (!time.is_number())
        return std::nullopt;
    return JsonNumber::integerOr(time, 0LL);
}

std::optional<std::string> demoPayKitsPaidAmount(DemoState& state, const std::string& user, const std::string& orderId)
{
    auto paid = payKitMark(state, user, "paidAmount", orderId);
    if (!paid.is_string())
        return std::nullopt;
    return paid.get<std::string>();
}

std::optional<std::string> demoPayKitsTaken(DemoState& state, const std::string& user, const std::string& orderId)
{
    if (!payKitIsPaid(state, user, orderId))
        return std::nullopt;
    if (auto charged = demoPayKitsPaidAmount(state, user, orderId))
        return charged;
    DemoCall asking;
    asking.user = user;
    return payKitOrderAmount(asking, state, orderId);
}

std::optional<std::string> demoPayKitsPaidBy(DemoState& state, const std::string& user, const std::string& orderId)
{
    auto channel = payKitMark(state, user, "paidBy", orderId);
    if (!channel.is_string())
        return std::nullopt;
    // The names of the cashier's rows.
    static const std::pair<const char*, const char*> payKitChannelNames[] = { { "101", "支付宝" }, { "102", "微信" },
        { "103", "银联在线" }, { "104", "微信代付" }, { "105", "银联分期" }, { "106", "招商一网通" } };
    for (const auto& [payTal, name] : payKitChannelNames)
        if (channel == payTal)
            return std::string(name);
    return std::nullopt;
}

std::string demoPayKitsChannel(DemoState& state, const std::string& user, const std::string& orderId)
{
    auto channel = payKitMark(state, user, "channel", orderId);
    return channel.is_string() ? channel.get<std::string>() : std::string();
}

void demoPayKitsNoteChannel(
    DemoState& state, const std::string& user, const std::string& orderId, const std::string& payTal)
{
    if (user.empty() || orderId.empty())
        return;
    payKitMarks(state, user)["channel"][orderId] = payTal;
}

std::string demoPayKitsPayer(DemoState& state, const std::string& orderId)
{
    auto& payers = payKitSection(state)["payers"];
    return payers.is_object() ? DemoJson::string(payers, orderId.c_str()) : std::string();
}

void demoPayKitsNotePayer(DemoState& state, const std::string& user, const std::string& orderId)
{
    if (user.empty() || orderId.empty())
        return;
    auto& payers = payKitSection(state)["payers"];
    if (!payers.is_object())
        payers = Json::object();
    payers[orderId] = user;
}

namespace DemoWeixinOffer {

namespace {

    constexpr const char* weixinOfferAmount = "2";

}

std::string charge(const std::string& amount)
{
    auto least = Decimal::fromString("0.01");
    auto charged = Decimal::fromString(amount) - Decimal::fromString(weixinOfferAmount);
    return DemoCatalogue::moneyText(charged < least ? least : charged);
}

std::string promise(const std::string& amount)
{
    return std::string("微信支付立减") + weixinOfferAmount + "元，实付¥" + charge(amount);
}

bool holdsFor(DemoState& state, const std::string& user, const std::string& orderId)
{
    return DemoTopUp::cashierOrder(user, orderId, state).is_null();
}

}

bool demoPayKitsIsPaid(DemoState& state, const std::string& user, const std::string& orderId)
{
    return payKitIsPaid(state, user, orderId);
}

std::string demoPayKitsResultAddress(const DemoCall& call, DemoState& state, const std::string& orderId)
{
    return payKitSetting("TLComUtil.host.wap.production") + "/pay/result.html?orderId=" + orderId
        + "&key=" + payKitResultKey(call, state, orderId);
}

// A trade number names the member's order: { "orderId", "user" }. One an earlier run's file kept as the order's
// number alone was the demo member's.
std::string demoPayKitsTradeNumber(DemoState& state, const std::string& user, const std::string& orderId)
{
    auto& trades = payKitSection(state)["trades"];
    if (!trades.is_object())
        trades = Json::object();
    demoPayKitsNotePayer(state, user, orderId);
    for (const auto& [number, trade] : trades.items()) {
        auto owner = trade.is_string() ? std::string(DemoMember::seedOwner) : DemoJson::string(trade, "user");
        auto order = trade.is_string() ? trade.get<std::string>() : DemoJson::string(trade, "orderId");
        if (order == orderId && owner == user)
            return number;
    }
    auto number = std::to_string(201801010000000000LL + static_cast<long long>(trades.size()));
    trades[number] = { { "orderId", orderId }, { "user", user } };
    return number;
}

std::string demoPayKitsOrderOfTrade(DemoState& state, const std::string& number)
{
    auto& trades = payKitSection(state)["trades"];
    auto trade = trades.is_object() ? trades.value(number, Json()) : Json();
    return trade.is_string() ? trade.get<std::string>() : DemoJson::string(trade, "orderId");
}
