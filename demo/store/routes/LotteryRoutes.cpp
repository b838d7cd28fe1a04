// The lottery pages of the store's mobile web site: the hall, the number picking of one lottery, its betting page
// and the order result link that the app opens natively. Each page is chosen by the "act" of "/index.php".

#include "demo/store/routes/LotteryRoutes.h"
#include "demo/store/routes/ScanRoutes.h"

#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/FinanceRoutes.h"
#include "demo/store/routes/OrderListData.h"
#include "demo/store/routes/PayKitRoutes.h"

#include "demo/store/DemoClock.h"
#include "demo/store/DemoOrderStates.h"
#include "demo/store/DemoStore.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace {

// The betting page's bet: the one line of 双色球 numbers the pick page offers, one bet of 2 yuan; the member's balance
// pays 1 yuan of it, the rest is paid on the payment page.
constexpr int lotteryDemoBets = 1;
constexpr const char* lotteryDemoBetPrice = "2.00";
constexpr const char* lotteryDemoBalancePart = "1.00";
// What a bet kept by an earlier run without a count was placed for: four bets.
constexpr int lotteryDemoKeptBets = 4;

// What a bet of that many costs: each bet at the lottery's one price.
Decimal lotteryDemoPriceOf(int bets) { return Decimal::fromString(lotteryDemoBetPrice) * Decimal::fromInteger(bets); }

// The bets an order was placed for.
int lotteryDemoBetsOf(const Json& order) { return DemoJson::integer(order, "bets", lotteryDemoKeptBets); }

// What the order costs as it was placed: what was left to pay and what the balance paid of it.
std::string lotteryDemoWholeOf(const Json& order)
{
    return DemoCatalogue::moneyText(Decimal::fromString(DemoJson::string(order, "payAmount"))
        + Decimal::fromString(DemoJson::string(order, "balancePaid")));
}

// A draw of the lottery: each Tuesday, Thursday and Sunday at 21:15 in the store's zone, its sales closing at 20:00
// that day, numbered by its place among its year's draws ("2026001" for the first of 2026).
struct LotteryDemoDraw {
    std::string issue;
    double drawAt { 0 };
};
constexpr double lotteryDemoSalesCloseSeconds = 20 * 3600;
constexpr double lotteryDemoDrawSeconds = 21 * 3600 + 15 * 60;

bool lotteryDemoIsDrawDay(double dayStart)
{
    auto weekday = DemoClock::textAt(dayStart, "%w");
    return weekday == "0" || weekday == "2" || weekday == "4";
}

LotteryDemoDraw lotteryDemoDrawOf(double dayStart)
{
    auto year = DemoClock::textAt(dayStart, "%Y");
    int place = 0;
    for (double day = DemoClock::dayStartOf(year + "-01-01"); day <= dayStart; day += DemoClock::daySeconds)
        place += lotteryDemoIsDrawDay(day) ? 1 : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%s%03d", year.c_str(), place);
    return { text, dayStart + lotteryDemoDrawSeconds };
}

double lotteryDemoDayStartAt(double at) { return DemoClock::dayStartOf(DemoClock::textAt(at, "%Y-%m-%d")); }

// The draw a bet placed at `at` is for: the next one whose sales are still open.
LotteryDemoDraw lotteryDemoDrawOnSale(double at)
{
    auto day = lotteryDemoDayStartAt(at);
    while (!lotteryDemoIsDrawDay(day) || at >= day + lotteryDemoSalesCloseSeconds)
        day += DemoClock::daySeconds;
    return lotteryDemoDrawOf(day);
}

// The latest draw made by `at`.
LotteryDemoDraw lotteryDemoLastDraw(double at)
{
    auto day = lotteryDemoDayStartAt(at);
    while (!lotteryDemoIsDrawDay(day) || at < day + lotteryDemoDrawSeconds)
        day -= DemoClock::daySeconds;
    return lotteryDemoDrawOf(day);
}

// The issue now on sale, on the app's clock.
std::string lotteryDemoIssue() { return lotteryDemoDrawOnSale(DemoClock::now()).issue; }

// The numbers the pick page offers, every bet's.
constexpr int lotteryDemoPickedReds[] = { 3, 8, 15, 21, 27, 33 };
constexpr int lotteryDemoPickedBlue = 9;

std::string lotteryDemoBallText(int ball)
{
    char text[4];
    std::snprintf(text, sizeof text, "%02d", ball);
    return text;
}

// The draw's numbers, the same every time for an issue: six red balls of 1-33 and a blue one of 1-16, drawn among
// the balls the pick page does not offer, so that a bet of the demo wins no prize the store would owe.
std::string lotteryDemoDrawnNumbers(const std::string& issue)
{
    unsigned long long seed = std::strtoull(issue.c_str(), nullptr, 10) * 2654435761ULL + 97;
    auto next = [&seed](int below) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((seed >> 33) % static_cast<unsigned long long>(below));
    };
    std::vector<int> reds;
    for (int ball = 1; ball <= 33; ++ball)
        if (std::find(std::begin(lotteryDemoPickedReds), std::end(lotteryDemoPickedReds), ball)
            == std::end(lotteryDemoPickedReds))
            reds.push_back(ball);
    std::vector<int> drawn;
    while (drawn.size() < 6) {
        auto at = reds.begin() + next(static_cast<int>(reds.size()));
        drawn.push_back(*at);
        reds.erase(at);
    }
    std::sort(drawn.begin(), drawn.end());
    auto blue = 1 + next(15);
    blue += blue >= lotteryDemoPickedBlue ? 1 : 0;
    std::string text = "红球";
    for (auto ball : drawn)
        text += " " + lotteryDemoBallText(ball);
    return text + " 蓝球 " + lotteryDemoBallText(blue);
}

// The draw the order's bets are for, as it recorded it.
LotteryDemoDraw lotteryDemoDrawOfOrder(const Json& order)
{
    return { DemoJson::string(order, "issue"), order.value("drawAt", 0.0) };
}

std::string lotteryDemoPickText()
{
    std::string text = "红球";
    for (auto ball : lotteryDemoPickedReds)
        text += " " + lotteryDemoBallText(ball);
    return text + " 蓝球 " + lotteryDemoBallText(lotteryDemoPickedBlue);
}

std::string lotteryDemoPickLink()
{
    return "/index.php?ctl=lottery&act=pick&lott_id=1001&issue=" + lotteryDemoIssue()
        + "&AppTitle=%E5%8F%8C%E8%89%B2%E7%90%83";
}

std::string lotteryDemoPage(const std::string& title, const std::string& body)
{
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head>\n<body>" + body
        + "</body></html>\n";
}

// The number an earlier run gave the bet of that count, before orders were numbered by the day they were placed (for
// the migration of its file).
std::string lotteryDemoKeptOrderId(long long number)
{
    auto digits = std::to_string(number);
    return "CP20261217" + std::string(5 - std::min<size_t>(5, digits.size()), '0') + digits;
}

// Whole yuan as the betting page writes them ("8", "2", "0"); other amounts as they are.
std::string lotteryDemoWholeYuan(const std::string& amount)
{
    auto whole = amount.substr(0, amount.find('.'));
    return amount.ends_with(".00") ? whole : amount;
}

// Whether the order is paid: by the provider before its deadline.
bool lotteryDemoIsPaid(DemoState& state, const std::string& user, const std::string& orderId, const Json& order)
{
    if (!demoPayKitsIsPaid(state, user, orderId))
        return false;
    auto paidAt = demoPayKitsPaidAt(state, user, orderId);
    return !paidAt || *paidAt < DemoJson::integer(order, "deadline", 0LL);
}

// Unpaid at its deadline, the order is cancelled.
bool lotteryDemoHasLapsed(DemoState& state, const std::string& user, const std::string& orderId, const Json& order)
{
    return !lotteryDemoIsPaid(state, user, orderId, order)
        && static_cast<long long>(Clock::now()) >= DemoJson::integer(order, "deadline", 0LL);
}

// The issue on sale and the last three draws' numbers, newest first.
std::string lotteryDemoRecentDraws()
{
    auto now = DemoClock::now();
    std::string rows = "<p>第" + lotteryDemoIssue() + "期 每周二、四、日20:00截止销售，21:15开奖</p>";
    auto at = now;
    for (int count = 0; count < 3; ++count) {
        auto draw = lotteryDemoLastDraw(at);
        rows += "<p>第" + draw.issue + "期 " + DemoClock::textAt(draw.drawAt, "%Y-%m-%d") + " "
            + lotteryDemoDrawnNumbers(draw.issue) + "</p>";
        at = draw.drawAt - 1;
    }
    return rows;
}

// When the issue on sale closes and is drawn, on its day ("2026-01-01 20:00截止销售，21:15开奖").
std::string lotteryDemoSaleTimes()
{
    auto draw = lotteryDemoDrawOnSale(DemoClock::now());
    return DemoClock::textAt(draw.drawAt, "%Y-%m-%d") + " 20:00截止销售，21:15开奖";
}

// The hall: the lottery on sale with its issue, when its sales close, the last draw and the price of a bet.
std::string lotteryDemoHall()
{
    auto last = lotteryDemoLastDraw(DemoClock::now());
    return "<h1>彩票大厅</h1><h2>正在销售</h2><a href=\"" + lotteryDemoPickLink() + "\">双色球</a><p>第"
        + lotteryDemoIssue() + "期 " + lotteryDemoSaleTimes() + "</p><p>每周二、四、日开奖，2元一注</p>"
        + "<p class=\"note\">上期第" + last.issue + "期开奖号码：" + lotteryDemoDrawnNumbers(last.issue) + "</p>";
}

// The number picking: the rule of a bet, the numbers picked, when the issue closes, and the way on to the bet.
std::string lotteryDemoPicking()
{
    return "<h1>双色球 第" + lotteryDemoIssue() + "期</h1><p>选6个红球（01-33）和1个蓝球（01-16）为一注，每注2元。</p>"
        + "<h2>已选号码</h2><p class=\"figure\">" + lotteryDemoPickText() + "</p><p class=\"note\">"
        + lotteryDemoSaleTimes() + "</p><a class=\"btn\" href=\"/index.php?ctl=lottery&act=betting&lott_id=1001&issue="
        + lotteryDemoIssue() + "&nlg=1\">去投注</a>";
}

// How the lottery is played: a bet, the draws and the prizes by what a bet matches.
std::string lotteryDemoRules()
{
    return "<h1>双色球玩法介绍</h1><p>第" + lotteryDemoIssue()
        + "期</p><p>每注由6个红球号码和1个蓝球号码组成：红球从01-33中选6个，蓝球从01-16中选1个，每注2元。</p>"
          "<p>每周二、四、日21:15开奖，当日20:00截止销售。</p><h2>奖级</h2>"
          "<p>一等奖：6个红球+蓝球，奖金浮动</p><p>二等奖：6个红球，奖金浮动</p><p>三等奖：5个红球+蓝球，3000元</p>"
          "<p>四等奖：5个红球，或4个红球+蓝球，200元</p><p>五等奖：4个红球，或3个红球+蓝球，10元</p>"
          "<p>六等奖：2个以下红球+蓝球，5元</p><p class=\"note\">奖金在开奖后派发到账户。</p>";
}

// The member's bets of the run, newest first: paid ones wait for the draw at the whole price, the others for payment
// of what the balance left until their deadline, then are cancelled.
std::string lotteryDemoOrdersOf(DemoState& state, const std::string& user)
{
    std::string rows;
    auto orders = state.section("lottery").value("orders", Json::object());
    for (const auto& [orderId, order] : orders.items()) {
        if (user.empty() || DemoJson::string(order, "user") != user)
            continue;
        auto draw = lotteryDemoDrawOfOrder(order);
        auto row = lotteryDemoIsPaid(state, user, orderId, order)
            ? "已付金额 ¥" + lotteryDemoWholeOf(order) + " 第" + draw.issue + "期 "
                + (DemoClock::now() >= draw.drawAt ? "已开奖 " + lotteryDemoDrawnNumbers(draw.issue) + " 未中奖"
                                                   : std::string("待开奖"))
            : lotteryDemoHasLapsed(state, user, orderId, order)
            ? "应付金额 ¥" + DemoJson::string(order, "payAmount") + " 已取消"
            : "应付金额 ¥" + DemoJson::string(order, "payAmount") + " 待支付";
        rows = "<p>" + orderId + " 双色球 " + std::to_string(lotteryDemoBetsOf(order)) + "注 " + row + "</p>" + rows;
    }
    return rows.empty() ? "<p>暂无投注记录</p>" : rows;
}

// The order result link of the betting page: what the balance paid, what is still to pay, and the user's lottery
// orders as the escaped return address. A paid order's link says it is paid (gopay 2), so a confirmation sent again
// for it opens no payment.
std::string lotteryDemoOrderLink(const std::string& host, DemoState& state, const std::string& orderId)
{
    auto& order = state.section("lottery")["orders"][orderId];
    auto money = lotteryDemoWholeYuan;
    auto returnURL = "https://" + host + "/index.php?ctl=lottery&act=myLottery";
    static const auto valueAllowed = Text::AllowedCharacters::alphanumerics().adding("-._~");
    bool isPaid = lotteryDemoIsPaid(state, DemoJson::string(order, "user"), orderId, order);
    return std::string("/order_success.html?skipType=2&") + (isPaid ? "gopay=2" : "gopay=1&pfrom=1")
        + "&orderId=" + orderId
        + "&lotteryType="
          "%E5%8F%8C%E8%89%B2%E7%90%83&num="
        + std::to_string(lotteryDemoBetsOf(order)) + "&times=1&payType=%E5%9C%A8%E7%BA%BF%E6%94%AF%E4%BB%98&pay="
        + money(DemoJson::string(order, "payAmount")) + "&paied=" + money(DemoJson::string(order, "balancePaid"))
        + "&ReturnURL=" + Text::percentEscape(returnURL, valueAllowed);
}

// The betting page's confirmation, naming the order it is to place: the run's next one.
std::string lotteryDemoBetLink(DemoState& state)
{
    auto next = DemoJson::integer(state.section("lottery"), "orderCount", 0LL) + 1;
    return "/index.php?ctl=lottery&act=placeBet&lott_id=1001&issue=" + lotteryDemoIssue()
        + "&bet=" + std::to_string(next);
}

// The order a confirmation places. A confirmation sent again (a reload, a second tap) names a bet already placed
// for the member: it answers that order and places no other.
std::string lotteryDemoPlacedBet(DemoState& state, const std::string& user, const std::string& bet)
{
    auto& section = state.section("lottery");
    auto number = std::atoll(bet.c_str());
    if (number >= 1 && number <= DemoJson::integer(section, "orderCount", 0LL)) {
        auto orderId = DemoJson::string(section.value("bets", Json::object()), std::to_string(number).c_str());
        auto order = section.value("orders", Json::object()).value(orderId, Json());
        if (order.is_object() && DemoJson::string(order, "user") == user)
            return orderId;
    }
    return demoLotteryPlaceOrder(state, user);
}

// The state of the member's bet as the store has it: "paid" only once the payment provider has paid it before its
// deadline, whatever a pay app told the app; a walk's `orderstate lottery` answers as it says.
DemoReply lotteryDemoOrderState(const DemoCall& call, DemoState& state)
{
    auto orderId = DemoJson::string(call.body(), "orderId");
    auto orders = state.section("lottery").value("orders", Json::object());
    auto found = orders.find(orderId);
    if (orderId.empty() || found == orders.end() || DemoJson::string(*found, "user") != call.user)
        return DemoReply::failure("订单不存在");
    std::string payState = lotteryDemoIsPaid(state, call.user, orderId, *found) ? "paid"
        : lotteryDemoHasLapsed(state, call.user, orderId, *found)               ? "cancelled"
                                                                                : "unpaid";
    switch (DemoOrderStates::of(state, "lottery")) {
    case DemoOrderStates::State::AsStored:
        break;
    case DemoOrderStates::State::Paid:
        payState = "paid";
        break;
    case DemoOrderStates::State::Unpaid:
        payState = "unpaid";
        break;
    case DemoOrderStates::State::Expired:
        payState = "expired";
        break;
    case DemoOrderStates::State::Cancelled:
        payState = "cancelled";
        break;
    }
    return DemoReply::json({ { "isSuccess", "Y" }, { "orderId", orderId }, { "payState", payState } });
}
}

DEMO_STORE_ROUTES(lottery)
{
    store.route("POST", "/mobile/lottery/queryOrderPayState.jsp", DemoStore::Access::LoggedIn, lotteryDemoOrderState);
    store.route("GET", "/index.php", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
        if (call.field("ctl") == "guaguacard")
            return demoScratchCardPage(call);
        auto act = call.field("act").value_or("");
        std::string page;
        if (act == "index") {
            page = lotteryDemoPage("彩票大厅", lotteryDemoHall());
        } else if (act == "pick") {
            page = call.field("pt") ? (call.field("pt") == "1"
                           ? lotteryDemoPage("近期开奖", "<h1>双色球 近期开奖</h1>" + lotteryDemoRecentDraws())
                           : lotteryDemoPage("玩法介绍", lotteryDemoRules()))
                                    : lotteryDemoPage("双色球选号", lotteryDemoPicking());
        } else if ((act == "betting" || act == "placeBet") && call.user.empty()) {
            // A bet is paid from the person's balance: a guest places no order.
            page = lotteryDemoPage("投注确认", "<h1>投注确认</h1><p>请先登录后再投注</p>");
        } else if (act == "betting") {
            // Showing the bet places nothing: its confirmation does. The bet's price is the one its order records and
            // its payment asks.
            page = lotteryDemoPage("投注确认",
                "<h1>投注确认</h1><p>双色球 第" + lotteryDemoIssue() + "期</p><p class=\"figure\">"
                    + lotteryDemoPickText() + "</p><p>" + std::to_string(lotteryDemoBets) + "注 共"
                    + lotteryDemoWholeYuan(DemoCatalogue::moneyText(lotteryDemoPriceOf(lotteryDemoBets)))
                    + "元</p><p class=\"note\">账户余额先行抵扣" + lotteryDemoWholeYuan(lotteryDemoBalancePart)
                    + "元（每单最多抵扣" + lotteryDemoWholeYuan(lotteryDemoBalancePart) + "元），余下的"
                    + lotteryDemoWholeYuan(DemoCatalogue::moneyText(
                        lotteryDemoPriceOf(lotteryDemoBets) - Decimal::fromString(lotteryDemoBalancePart)))
                    + "元在支付页支付。</p><a class=\"btn\" href=\""
                    + lotteryDemoBetLink(state) + "\">确认投注</a>");
        } else if (act == "placeBet") {
            // The confirmation places the bet and leads on to its order, which the app opens natively.
            auto orderId = lotteryDemoPlacedBet(state, call.user, call.field("bet").value_or(""));
            return DemoReply { .status = 302,
                .contentType = "text/html; charset=utf-8",
                .headers = { { "Location", lotteryDemoOrderLink(call.host, state, orderId) } } };
        } else if (act == "myLottery") {
            // A web page is not pulled to refresh: its own link reads the bets again, a drawn one with its numbers.
            page = lotteryDemoPage("我的彩票",
                "<h1>我的彩票</h1>" + lotteryDemoOrdersOf(state, call.user)
                    + "<a class=\"btn\" href=\"/index.php?ctl=lottery&act=myLottery\">刷新</a>");
        } else {
            page = lotteryDemoPage("彩票", "<h1>途洛彩票</h1><p>页面不存在，请返回彩票大厅。</p>");
        }
        return DemoReply { .contentType = "text/html; charset=utf-8", .body = page };
    });
}

// Each confirmed bet places the run's next order.
std::string demoLotteryPlaceOrder(DemoState& state, const std::string& user)
{
    auto& section = state.section("lottery");
    auto number = DemoJson::integer(section, "orderCount", 0LL) + 1;
    section["orderCount"] = number;
    // Numbered by the app's day, as every other order of the store is; the confirmation that placed it finds it by its
    // count.
    auto orderId = DemoFinance::recordNumber("CP", number, 5);
    section["bets"][std::to_string(number)] = orderId;
    // The balance's part is taken when the bet is placed, as the betting page says it was.
    auto fromBalance = Decimal::fromString(lotteryDemoBalancePart);
    bool isBalancePaid = user.empty() || DemoMember::spend(state, user, fromBalance, 0, orderId);
    auto price = lotteryDemoPriceOf(lotteryDemoBets);
    section["orders"][orderId]
        = { { "payAmount", DemoCatalogue::moneyText(isBalancePaid ? price - fromBalance : price) },
              { "bets", lotteryDemoBets },
              { "balancePaid", isBalancePaid ? std::string(lotteryDemoBalancePart) : std::string("0.00") },
              { "user", user }, { "deadline", DemoOrderList::payDeadline() } };
    auto draw = lotteryDemoDrawOnSale(DemoClock::now());
    section["orders"][orderId]["issue"] = draw.issue;
    section["orders"][orderId]["drawAt"] = draw.drawAt;
    // What a cancellation gives back.
    if (isBalancePaid && !user.empty())
        section["orders"][orderId]["took"] = DemoMember::Taken { .balance = fromBalance }.record();
    return orderId;
}

bool demoLotteryOrderIsCancelled(DemoState& state, const std::string& orderId, const std::string& user)
{
    if (user.empty() || !demoLotteryIsOrder(state, orderId))
        return false;
    const auto& order = state.section("lottery")["orders"][orderId];
    return DemoJson::string(order, "user") == user && lotteryDemoHasLapsed(state, user, orderId, order);
}

// The bets of a file of an earlier run, in the shape the pages read now:
// - a bet kept before bets had a deadline never ran out of time: it gets the deadline a bet placed now gets, and
//   notes what the balance paid of it, for its cancellation to give back;
// - a bet that recorded no count was of four, and one that recorded no draw is for the draw on sale when it was
//   placed, an hour to pay before its deadline;
// - a bet numbered before orders were numbered by the day they were placed keeps the number it was given then.
DEMO_STATE_MIGRATION(lottery, 1)
{
    auto* found = state.keptObject("lottery");
    if (!found || !found->contains("orders") || !(*found)["orders"].is_object())
        return;
    auto& section = *found;
    for (auto& [orderId, order] : section["orders"].items()) {
        if (!order.is_object())
            continue;
        if (!order.contains("deadline")) {
            order["deadline"] = DemoOrderList::payDeadline();
            auto paid = Decimal::fromString(DemoJson::string(order, "balancePaid"));
            if (!DemoJson::string(order, "user").empty() && !paid.isNaN() && !paid.isZero())
                order["took"] = DemoMember::Taken { .balance = paid }.record();
        }
        if (!order.contains("bets"))
            order["bets"] = lotteryDemoKeptBets;
        if (DemoJson::string(order, "issue").empty()) {
            auto draw = lotteryDemoDrawOnSale(
                static_cast<double>(DemoJson::integer(order, "deadline", 0LL) - DemoOrderList::paySeconds));
            order["issue"] = draw.issue;
            order["drawAt"] = draw.drawAt;
        }
    }
    auto& numbered = section["bets"];
    if (!numbered.is_object())
        numbered = Json::object();
    // Those numbers had five digits.
    auto counted = std::min(DemoJson::integer(section, "orderCount", 0LL), 99999LL);
    for (long long number = 1; number <= counted; ++number) {
        auto key = std::to_string(number);
        if (DemoJson::string(numbered, key.c_str()).empty()
            && section["orders"].contains(lotteryDemoKeptOrderId(number)))
            numbered[key] = lotteryDemoKeptOrderId(number);
    }
    if (numbered.empty())
        section.erase("bets");
}

// A bet unpaid at its deadline gives back what the balance paid of it, once, dated by the deadline; a paid one keeps
// it.
DEMO_CLOCK_SETTLEMENT(lotteryOrders)
{
    auto& orders = state.section("lottery")["orders"];
    if (!orders.is_object())
        return;
    for (auto& [orderId, order] : orders.items()) {
        if (DemoJson::string(order, "user") != user || order.value("isSettled", false) || !DemoMember::tookAny(order))
            continue;
        if (lotteryDemoIsPaid(state, user, orderId, order)) {
            order["isSettled"] = true;
        } else if (lotteryDemoHasLapsed(state, user, orderId, order)) {
            order["isSettled"] = true;
            DemoMember::giveBack(
                state, user, orderId, order, static_cast<double>(DemoJson::integer(order, "deadline", 0LL)));
        }
    }
}

bool demoLotteryIsOrder(DemoState& state, const std::string& orderId)
{
    auto& orders = state.section("lottery")["orders"];
    return orders.is_object() && orders.contains(orderId);
}

std::optional<std::string> demoLotteryOrderAmount(DemoState& state, const std::string& orderId, const std::string& user)
{
    if (user.empty() || !demoLotteryIsOrder(state, orderId))
        return std::nullopt;
    auto& order = state.section("lottery")["orders"][orderId];
    if (DemoJson::string(order, "user") != user)
        return std::nullopt;
    return order.value("payAmount", std::string());
}

std::string demoLotteryCancelledWords(DemoState& state, const std::string& orderId)
{
    const auto& order = state.section("lottery")["orders"][orderId];
    auto back = DemoOrderList::ownMoneyBack(Json { { "payBalance", DemoJson::string(order, "balancePaid") } });
    return std::string(DemoOrderList::cancelledMessage) + (back.empty() ? "" : "，" + back);
}

// A bet unpaid at its deadline is cancelled, and its payment is refused from then on.
DEMO_PAY_CHECK(lotteryOrders)
{
    if (demoLotteryOrderIsCancelled(state, orderId, user))
        return demoLotteryCancelledWords(state, orderId);
    return std::nullopt;
}
