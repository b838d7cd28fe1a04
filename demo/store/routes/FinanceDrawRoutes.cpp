// The demo finance service's one-yuan draws ("P1000000001", "P1000000008", "P1000000011", "P1000000015",
// "P1000000016"): twelve draws in four categories, three orderings, one draw sold out and counting down for an
// hour, one revealing its lucky number five seconds after it was first listed (state "financeDraws"); a purchase
// check that refuses more chances than are left; the confirmation of a paid draw order only once the payment
// provider marked it paid (one order waiting for payment is seeded for the demo member, and the cashier finds it
// through drawCashierOrder); and the order's trace on the app's clock.

#include "platform/core/NSBundle.h"
#include "platform/core/Saturating.h"

#include "demo/store/routes/FinanceRoutes.h"

#include "demo/store/DemoClock.h"
#include "demo/store/DemoOrderStates.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoPayLimits.h"
#include "demo/store/routes/OrderListData.h"
#include "demo/store/routes/PayKitRoutes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// The draw order's number before numbers were dated: a state file that recorded draws then keeps it, and a plug-in
// installed then still links it.
constexpr const char* drawFixedOrderNo = "DB20261219001";
constexpr const char* drawRevealing = "DB002";
// The finance site's page confirming the member's draw order before it is paid.
constexpr const char* drawConfirmationPath = "/duobao/order_confirm.html";
constexpr const char* drawRecordsPath = "/duobao/my_records.html";
constexpr double drawRevealSeconds = 5;
constexpr long long drawPageSize = 10;
// Each draw's prize has a picture of its own, named by the draw's number.
constexpr const char* drawPictures = "https://mobile.tulo.example/pictures/finance/draws/";

struct DemoDraw {
    const char* packageNo;
    const char* name;
    const char* category;
    const char* totalNum;
    const char* leftNum;
    const char* state;
    const char* leftPublishedTime;
    const char* luckyNum;
};

constexpr DemoDraw demoDraws[] = {
    { "DB001", "手机一部", "01", "5000", "1800", "020", "", "" },
    { "DB002", "平板电脑", "02", "3000", "0", "030", "", "10000186" },
    { "DB003", "蓝牙耳机", "01", "800", "0", "040", "", "10000521" },
    { "DB004", "笔记本电脑", "02", "8000", "6000", "020", "", "" },
    { "DB005", "智能手表", "01", "2000", "50", "020", "", "" },
    { "DB006", "电饭煲", "03", "600", "420", "020", "", "" },
    { "DB007", "空气净化器", "03", "1500", "1500", "020", "", "" },
    { "DB008", "保温杯", "04", "100", "12", "020", "", "" },
    { "DB009", "行李箱", "04", "500", "0", "030", "3600", "" },
    { "DB010", "扫地机器人", "03", "2500", "900", "020", "", "" },
    { "DB011", "运动手环", "01", "300", "120", "020", "", "" },
    { "DB012", "台灯", "04", "200", "200", "020", "", "" },
};

Json drawCategories()
{
    return Json::array(
        { { { "attrNo", "01" }, { "title", "手机数码" } }, { { "attrNo", "02" }, { "title", "电脑办公" } },
            { { "attrNo", "03" }, { "title", "家用电器" } }, { { "attrNo", "04" }, { "title", "生活百货" } } });
}

Json drawOrderings()
{
    return Json::array({ { { "statusNa", "人气" }, { "statusCode", "1" } },
        { { "statusNa", "最新" }, { "statusCode", "2" } }, { { "statusNa", "剩余人次" }, { "statusCode", "3" } } });
}

double drawNow() { return DemoClock::now(); }

// When the revealing draw shows its number: five seconds after the run first listed it.
double drawRevealAt(DemoState& state)
{
    auto& run = state.section("financeDraws");
    if (!run.contains("revealAt"))
        run["revealAt"] = drawNow() + drawRevealSeconds;
    return run["revealAt"].get<double>();
}

Json drawOrderOf(DemoState& state, const std::string& user);

// Whether the member's draw order was paid, under its own number or a number the plug-in links.
bool drawOrderPaid(DemoState& state, const std::string& user)
{
    return demoPayKitsIsPaid(state, user, DemoFinance::drawOrderNoOf(state, user))
        || demoPayKitsIsPaid(state, user, DemoFinance::drawOrderNo(state))
        || demoPayKitsIsPaid(state, user, drawFixedOrderNo);
}

// The payment provider's first mark of the member's draw order, under any of its numbers.
std::optional<long long> drawOrderPaidAt(DemoState& state, const std::string& user)
{
    for (const auto& number :
        { DemoFinance::drawOrderNoOf(state, user), DemoFinance::drawOrderNo(state), std::string(drawFixedOrderNo) })
        if (auto paidAt = demoPayKitsPaidAt(state, user, number))
            return paidAt;
    return std::nullopt;
}

// Whether the number names the draw order of a member: its own, or one the plug-in's pages link for every member.
bool drawNumberNames(DemoState& state, const std::string& user, const std::string& orderNo)
{
    return !orderNo.empty()
        && (orderNo == DemoFinance::drawOrderNoOf(state, user) || orderNo == DemoFinance::drawOrderNo(state)
            || orderNo == drawFixedOrderNo);
}

// A new number for a member's first draw order: dated on the app's clock, none the run gave before.
std::string drawNewOrderNo(DemoState& state)
{
    std::vector<std::string> taken { DemoFinance::drawOrderNo(state), drawFixedOrderNo };
    if (auto orders = state.section("financeDraws").value("orders", Json()); orders.is_object())
        for (const auto& [user, order] : orders.items())
            taken.push_back(DemoJson::string(order, "orderNo"));
    auto day = "DB" + DemoClock::day(0, "%Y%m%d");
    for (int sequence = 2;; ++sequence) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%03d", sequence);
        if (std::find(taken.begin(), taken.end(), day + suffix) == taken.end())
            return day + suffix;
    }
}

// The chances left of a draw: its own count less the chances of every member's paid draw order of it.
long long drawLeft(const DemoDraw& draw, DemoState& state)
{
    auto left = std::atoll(draw.leftNum);
    auto orders = state.section("financeDraws").value("orders", Json::object());
    std::vector<std::string> members;
    if (orders.is_object())
        for (const auto& [user, order] : orders.items())
            members.push_back(user);
    if (std::find(members.begin(), members.end(), DemoMember::seedOwner) == members.end())
        members.emplace_back(DemoMember::seedOwner);
    for (const auto& user : members) {
        auto order = drawOrderOf(state, user);
        if (order.is_object() && DemoJson::string(order, "packageNo") == draw.packageNo && drawOrderPaid(state, user))
            left = saturatingSubtract(left, std::strtoll(DemoJson::string(order, "times").c_str(), nullptr, 10));
    }
    return std::max(0LL, left);
}

Json drawOf(const DemoDraw& draw, DemoState& state)
{
    auto total = std::atoll(draw.totalNum);
    auto left = drawLeft(draw, state);
    char rate[16];
    std::snprintf(rate, sizeof rate, "%.2f", total > 0 ? static_cast<double>(total - left) / total : 0.0);
    Json goods { { "packageNo", draw.packageNo }, { "packageShowNm", draw.name }, { "packageNm", draw.name },
        { "imgPath", std::string(drawPictures) + draw.packageNo + ".png" }, { "totalNum", draw.totalNum },
        { "leftNum", std::to_string(left) }, { "finishRate", rate }, { "yygoGradeAmount", "1" },
        { "apiPackageStat", draw.state } };
    if (std::string(draw.packageNo) == drawRevealing) {
        auto rest = drawRevealAt(state) - drawNow();
        goods["apiPackageStat"] = rest > 0 ? "030" : "040";
        goods["leftPublishedTime"] = std::to_string(static_cast<long long>(std::ceil(std::max(0.0, rest))));
    } else if (*draw.leftPublishedTime) {
        goods["leftPublishedTime"] = draw.leftPublishedTime;
    }
    if (goods["apiPackageStat"] == "040")
        goods["lotteryInfo"]
            = { { "luckyNum", draw.luckyNum }, { "orderTime", DemoClock::day(-1, "%Y-%m-%d 10:00:00") } };
    return goods;
}

const DemoDraw* drawNumbered(const std::string& packageNo)
{
    for (const auto& draw : demoDraws)
        if (packageNo == draw.packageNo)
            return &draw;
    return nullptr;
}

// The member's draw order waiting at the cashier under the number the draw pages link: the draw, the chances and
// the amount its fill order (the buy pop-up) showed. The demo member's is seeded (twelve chances of the first draw);
// another member has one once its own fill order went through. Null when the member has none.
Json drawOrderOf(DemoState& state, const std::string& user)
{
    if (user.empty())
        return Json();
    auto orders = state.section("financeDraws").value("orders", Json::object());
    if (orders.is_object() && orders.contains(user))
        return orders[user];
    if (DemoFinance::ownsSeeds(state, user)) {
        // The seeded order was placed when the run first showed it, and has the hour of every draw order from then.
        auto& run = state.section("financeDraws");
        if (!run.value("seedAt", Json()).is_number())
            run["seedAt"] = drawNow();
        return { { "packageNo", demoDraws[0].packageNo }, { "times", "12" }, { "amount", "12.00" },
            { "at", run["seedAt"] } };
    }
    return Json();
}

// The moment by which the member's draw order must be paid (seconds since 1970): the hour its cashier states from
// when it was confirmed. An order recorded before orders kept that moment is taken as confirmed when first asked.
long long drawOrderDeadline(DemoState& state, const std::string& user, Json& order)
{
    if (!order.value("at", Json()).is_number()) {
        order["at"] = drawNow();
        auto& orders = state.section("financeDraws")["orders"];
        if (orders.is_object() && orders.contains(user))
            orders[user]["at"] = order["at"];
    }
    return static_cast<long long>(std::floor(order["at"].get<double>()))
        + DemoPayLimits::seconds(DemoPayLimits::Kind::Draw);
}

// Whether the member's unpaid draw order ran out of its time to pay: it is closed, and takes no payment.
bool drawOrderLapsed(DemoState& state, const std::string& user)
{
    auto order = drawOrderOf(state, user);
    return order.is_object() && !drawOrderPaid(state, user)
        && static_cast<long long>(std::floor(drawNow())) >= drawOrderDeadline(state, user, order);
}

constexpr const char* drawLapsedMessage = "订单已超时关闭";

bool drawOrderIsTheMembers(DemoState& state, const std::string& orderNo)
{
    auto user = DemoFinance::callerLoginName();
    return drawNumberNames(state, user, orderNo) && !drawOrderOf(state, user).is_null();
}

}

namespace DemoFinance {

std::string drawOrderNo(DemoState& state)
{
    auto& run = state.section("financeDraws");
    if (!run.value("orderNo", Json()).is_string()) {
        // A state whose payment records name the fixed number keeps it, so that its paid order keeps its number.
        std::vector<std::string> members { DemoMember::seedOwner };
        if (auto orders = run.value("orders", Json()); orders.is_object())
            for (const auto& [user, order] : orders.items())
                members.push_back(user);
        bool paidBefore = std::any_of(members.begin(), members.end(),
            [&](const std::string& user) { return demoPayKitsIsPaid(state, user, drawFixedOrderNo); });
        run["orderNo"] = paidBefore ? std::string(drawFixedOrderNo) : "DB" + DemoClock::day(-1, "%Y%m%d") + "001";
    }
    return run["orderNo"].get<std::string>();
}

std::string drawConfirmationAddress()
{
    auto host = NSBundle::mainBundle()->setting("TLFSchemeData.host.finance.production");
    return (host.is_string() ? host.get<std::string>() : std::string()) + drawConfirmationPath;
}

std::string drawRecordsAddress()
{
    auto host = NSBundle::mainBundle()->setting("TLFSchemeData.host.finance.production");
    return (host.is_string() ? host.get<std::string>() : std::string()) + drawRecordsPath;
}

std::string drawOrderNoOf(DemoState& state, const std::string& user)
{
    if (user.empty())
        return {};
    // The demo member's seeded order, and an order recorded before each had its own number, keep the run's.
    auto orders = state.section("financeDraws").value("orders", Json::object());
    auto number = orders.is_object() && orders.contains(user) ? DemoJson::string(orders[user], "orderNo") : "";
    return number.empty() ? drawOrderNo(state) : number;
}

std::string drawOwnOrderNo(DemoState& state, const std::string& user, const std::string& orderId)
{
    // Only a member with a number of its own has one to map to; the run's number is asked for no sooner than needed,
    // as a state whose marks name the fixed number keeps that one.
    auto orders = state.section("financeDraws").value("orders", Json::object());
    auto own = orders.is_object() && orders.contains(user) ? DemoJson::string(orders[user], "orderNo") : "";
    if (!own.empty() && (orderId == drawOrderNo(state) || orderId == drawFixedOrderNo))
        return own;
    return orderId;
}

Json drawCashierOrder(DemoState& state, const std::string& user, const std::string& orderId)
{
    auto order = drawOrderOf(state, user);
    if (!drawNumberNames(state, user, orderId) || order.is_null())
        return Json();
    // Paid, it is confirmed at the desk and asks nothing more; unpaid past its hour, it is closed.
    return { { "orderId", drawOrderNoOf(state, user) }, { "payAmount", order["amount"] }, { "orderType", "5" },
        { "paymentMethodDesc", "在线支付" }, { "isPaid", drawOrderPaid(state, user) },
        { "deadline", drawOrderDeadline(state, user, order) }, { "isCancelled", drawOrderLapsed(state, user) },
        { "closedMessage", drawLapsedMessage } };
}

}

DEMO_FINANCE_REQUEST(P1000000001)
{
    auto category = DemoJson::string(params, "raiseAttrs");
    auto ordering = DemoJson::string(params, "orderType");
    Json goods = Json::array();
    for (const auto& draw : demoDraws)
        if (category.empty() || category == draw.category)
            goods.push_back(drawOf(draw, state));
    auto leftOf = [](const Json& item) { return std::atoll(DemoJson::string(item, "leftNum").c_str()); };
    if (ordering == "2")
        std::reverse(goods.begin(), goods.end());
    else if (ordering == "3")
        std::stable_sort(
            goods.begin(), goods.end(), [&](const Json& a, const Json& b) { return leftOf(a) < leftOf(b); });
    auto page = std::max(1LL, std::atoll(DemoJson::string(params, "curPage").c_str()));
    auto total = static_cast<long long>(goods.size());
    Json pageGoods = Json::array();
    for (auto index = (page - 1) * drawPageSize; index < std::min(total, page * drawPageSize); ++index)
        pageGoods.push_back(goods[static_cast<size_t>(index)]);
    return { .data = { { "packageList", pageGoods }, { "commodityCategoryList", drawCategories() },
                 { "statusList", drawOrderings() }, { "curPage", std::to_string(page) },
                 { "totalPage", std::to_string(std::max(1LL, (total + drawPageSize - 1) / drawPageSize)) },
                 { "totalCount", std::to_string(total) }, { "serverTime", DemoFinance::serverTime() } } };
}

DEMO_FINANCE_REQUEST(P1000000008)
{
    auto* draw = drawNumbered(DemoJson::string(params, "packageNo"));
    if (!draw)
        return { .resDesc = "商品不存在" };
    auto goods = drawOf(*draw, state);
    auto left = std::atoll(DemoJson::string(goods, "leftNum").c_str());
    if (DemoJson::string(goods, "apiPackageStat") != "020" || left <= 0)
        return { .data = { { "enablePlaceOrder", "0" }, { "packageInfo", goods } }, .resDesc = "本期已售罄" };
    // Without chances the call only asks whether the draw still sells; with them, they are a whole number of at least
    // one, and no more than are left.
    auto count = DemoJson::string(params, "buyLotteryTimes");
    auto asked = count.empty() ? std::optional<long long>(0) : DemoJson::wholeCount(count);
    if (!asked || (!count.empty() && *asked < 1))
        return { .data = { { "enablePlaceOrder", "0" }, { "packageInfo", goods } }, .resDesc = "参与人次有误" };
    auto times = *asked;
    if (times > left)
        return { .data = { { "enablePlaceOrder", "0" }, { "packageInfo", goods } }, .resDesc = "剩余人次不足" };
    // The chances the pop-up sent make the member's order waiting at the cashier, at one yuan a chance whatever
    // amount the call carries. A member holds one draw order: once it is paid, a confirmation is refused rather than
    // sent on to a cashier that would show the paid order in its place.
    auto user = DemoFinance::callerLoginName();
    if (times > 0 && user.empty())
        return { .data = { { "enablePlaceOrder", "0" }, { "packageInfo", goods } }, .resDesc = "请先登录" };
    if (times > 0 && drawOrderPaid(state, user))
        return { .data = { { "enablePlaceOrder", "0" }, { "packageInfo", goods } },
            .resDesc = "您有一笔已支付的夺宝订单，请等待揭晓后再参与" };
    if (times > 0) {
        // Each member's order has its own number, kept when an unpaid order is confirmed again: the payment
        // provider knows an order by its number alone. The demo member's seeded order keeps the run's. An order
        // closed when its hour ran out keeps its number and its state: a new one is a new order.
        auto number = DemoFinance::drawOrderNoOf(state, user);
        if ((user != DemoMember::seedOwner && number == DemoFinance::drawOrderNo(state))
            || drawOrderLapsed(state, user))
            number = drawNewOrderNo(state);
        Json order { { "packageNo", draw->packageNo }, { "times", std::to_string(times) },
            { "amount", DemoFinance::money(Decimal::fromInteger(times)) }, { "at", DemoClock::now() } };
        if (number != DemoFinance::drawOrderNo(state))
            order["orderNo"] = number;
        state.section("financeDraws")["orders"][user] = order;
    }
    return { .data = { { "enablePlaceOrder", "1" }, { "enableComputation", "1" }, { "titleDesc", "参与人次" },
                 { "markDesc", "每人次1元，人次越多获得几率越高" },
                 { "lotteryNumList",
                     Json::array({ { { "lotteryNumNa", "5人次" }, { "lotteryNum", "5" } },
                         { { "lotteryNumNa", "10人次" }, { "lotteryNum", "10" } },
                         { { "lotteryNumNa", "20人次" }, { "lotteryNum", "20" } },
                         { { "lotteryNumNa", "包尾" }, { "lotteryNum", goods["leftNum"] } } }) },
                 { "packageInfo", goods }, { "serverTime", DemoFinance::serverTime() } } };
}

DEMO_FINANCE_REQUEST(P1000000011)
{
    auto* draw = drawNumbered(DemoJson::string(params, "packageNo"));
    if (!draw)
        return { .resDesc = "商品不存在" };
    return { .data = { { "packageInfo", drawOf(*draw, state) } } };
}

DEMO_FINANCE_REQUEST(P1000000016)
{
    auto orderNo = DemoJson::string(params, "orderNo");
    if (!drawOrderIsTheMembers(state, orderNo))
        return { .resDesc = "订单不存在" };
    // A walk's switch answers the order as it says.
    switch (DemoOrderStates::of(state, "draws")) {
    case DemoOrderStates::State::AsStored:
        if (drawOrderLapsed(state, DemoFinance::callerLoginName()))
            return { .resDesc = drawLapsedMessage };
        if (!drawOrderPaid(state, DemoFinance::callerLoginName()))
            return { .resDesc = "订单尚未支付" };
        break;
    case DemoOrderStates::State::Paid:
        break;
    case DemoOrderStates::State::Unpaid:
        return { .resDesc = "订单尚未支付" };
    case DemoOrderStates::State::Expired:
        return { .resDesc = "订单已超时关闭" };
    case DemoOrderStates::State::Cancelled:
        return { .resDesc = "订单已取消" };
    }
    auto order = drawOrderOf(state, DemoFinance::callerLoginName());
    const auto* draw = drawNumbered(DemoJson::string(order, "packageNo"));
    if (!draw)
        draw = &demoDraws[0];
    auto goods = drawOf(*draw, state);
    auto times = DemoJson::string(order, "times");
    // The order's time is when it was paid, as the pay provider told the store.
    auto paidAt = drawOrderPaidAt(state, DemoFinance::callerLoginName());
    auto orderTime = paidAt ? DemoClock::fullTime(static_cast<double>(*paidAt)) : DemoClock::text("%Y-%m-%d %H:%M:%S");
    goods["lotteryInfo"] = { { "orderNo", DemoFinance::drawOrderNoOf(state, DemoFinance::callerLoginName()) },
        { "totalBuyLotteryTimes", times }, { "orderTime", orderTime } };
    // What the payment took, under whichever of the order's numbers it was paid, in the words the page shows.
    std::string taken;
    for (const auto& number : { DemoFinance::drawOrderNoOf(state, DemoFinance::callerLoginName()),
             DemoFinance::drawOrderNo(state), std::string(drawFixedOrderNo) })
        if (auto amount
            = taken.empty() ? demoPayKitsTaken(state, DemoFinance::callerLoginName(), number) : std::nullopt)
            taken = *amount;
    return { .data = { { "desc",
                           std::string("您已成功参与") + draw->name + "的夺宝，共" + times + "人次，"
                               + (taken.empty() ? std::string() : "实付¥" + taken + "，") + "请耐心等待揭晓" },
                 { "packageInfo", goods } } };
}

// The order's way on the app's clock: placed (the seeded one at 10:00 of the day its number names), then paid when
// the pay provider said so, waiting for the draw's lucky number. A draw still selling has shipped nothing.
DEMO_FINANCE_REQUEST(P1000000015)
{
    auto orderNo = DemoJson::string(params, "orderNo");
    if (!drawOrderIsTheMembers(state, orderNo))
        return { .resDesc = "订单不存在" };
    auto user = DemoFinance::callerLoginName();
    auto order = drawOrderOf(state, user);
    auto times = DemoJson::string(order, "times");
    Json steps = Json::array();
    std::string placed;
    auto deadline = drawOrderDeadline(state, user, order);
    placed = DemoClock::minuteTime(order.value("at", 0.0));
    steps.push_back({ { "statusDate", placed }, { "desc", "订单已提交，共" + times + "人次，等待支付" } });
    auto paidAt = drawOrderPaidAt(state, user);
    if (paidAt)
        steps.push_back({ { "statusDate", DemoClock::minuteTime(static_cast<double>(*paidAt)) },
            { "desc", "支付成功，等待揭晓" } });
    else if (drawOrderLapsed(state, user))
        steps.push_back({ { "statusDate", DemoClock::minuteTime(static_cast<double>(deadline)) },
            { "desc",
                "订单未在" + DemoOrderList::payWindowText(DemoPayLimits::seconds(DemoPayLimits::Kind::Draw))
                    + "内支付，已超时关闭" } });
    return { .data = { { "statInfo", steps } } };
}

// The confirmation of the caller's draw order waiting for its payment, as the buy pop-up's check booked it: the goods,
// the chances and the amount, and 立即支付 to the order's cashier, which asks that amount. A paid order says so and
// offers no payment; without a member or an order there is nothing to confirm.
DEMO_STORE_ROUTES(financeDrawPages)
{
    store.route("GET", drawConfirmationPath, DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
        auto page = [](const std::string& body) {
            return DemoReply { .contentType = "text/html; charset=utf-8",
                .body = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>确认订单</title></head><body>"
                        "<h1>确认订单</h1>"
                    + body + "</body></html>\n" };
        };
        auto order = drawOrderOf(state, call.user);
        const auto* draw = order.is_object() ? drawNumbered(DemoJson::string(order, "packageNo")) : nullptr;
        if (!draw)
            return page("<p>暂无待支付的夺宝订单</p>");
        auto cashier
            = "https://m.tulo.example/duobao_cashierdesk-" + DemoFinance::drawOrderNoOf(state, call.user) + "-5.html";
        auto lines = "<p>商品：" + std::string(draw->name) + "</p><p>参与人次：" + DemoJson::string(order, "times")
            + "人次</p><p>应付金额：¥" + DemoJson::string(order, "amount") + "</p>";
        if (drawOrderPaid(state, call.user))
            return page(lines + "<p>订单已支付，请耐心等待揭晓</p>");
        if (drawOrderLapsed(state, call.user))
            return page(lines + "<p>" + drawLapsedMessage + "，请重新参与</p>");
        return page(lines + "<p><a class=\"btn\" href=\"" + cashier + "\">立即支付</a></p>");
    });
    // The member's draw records: each draw order with its goods, chances and amount, and where it stands (paid and
    // waiting for the draw, waiting for its payment, or closed unpaid). Only an order waiting for its payment links
    // its cashier: a paid one's desk would lead 查看订单 to the goods orders, which hold no draw.
    store.route("GET", drawRecordsPath, DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
        auto order = drawOrderOf(state, call.user);
        const auto* draw = order.is_object() ? drawNumbered(DemoJson::string(order, "packageNo")) : nullptr;
        std::string body;
        if (!draw) {
            body = "<p>暂无夺宝记录</p>";
        } else {
            auto orderNo = DemoFinance::drawOrderNoOf(state, call.user);
            auto cashier = "https://m.tulo.example/duobao_cashierdesk-" + orderNo + "-5.html";
            auto paidAt = demoPayKitsPaidAt(state, call.user, orderNo);
            bool isWaiting = !drawOrderPaid(state, call.user) && !drawOrderLapsed(state, call.user);
            auto standing = drawOrderPaid(state, call.user)
                ? "已支付，等待揭晓" + (paidAt ? "（" + DemoClock::fullTime(static_cast<double>(*paidAt)) + "）" : "")
                : drawOrderLapsed(state, call.user) ? std::string(drawLapsedMessage)
                                                    : std::string("待支付");
            body = (isWaiting ? "<p><a href=\"" + cashier + "\">查看夺宝订单</a></p>" : std::string())
                + "<h2>夺宝记录</h2><p>订单号：" + orderNo + "</p><p>商品：" + draw->name + "</p><p>参与人次："
                + DemoJson::string(order, "times") + "人次</p><p>金额：¥" + DemoJson::string(order, "amount")
                + "</p><p>状态：" + standing + "</p>";
        }
        return DemoReply { .contentType = "text/html; charset=utf-8",
            .body = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>我的夺宝</title></head><body>"
                    "<h1>我的夺宝</h1>"
                + body + "</body></html>\n" };
    });
}

// A draw order takes no payment once its hour ran out, whatever the pay app's cashier still showed.
DEMO_PAY_CHECK(drawOrders)
{
    // Asked of every module's payments, the check fixes no number of the run's: one not yet given has named no order
    // a payment could be for (a state that paid the fixed number before keeps that one, as drawOrderNo tells).
    const auto& run = state.section("financeDraws");
    if (!run.value("orderNo", Json()).is_string() || !drawNumberNames(state, user, orderId)
        || drawOrderOf(state, user).is_null())
        return std::nullopt;
    if (drawOrderLapsed(state, user))
        return std::string(drawLapsedMessage);
    return std::nullopt;
}
