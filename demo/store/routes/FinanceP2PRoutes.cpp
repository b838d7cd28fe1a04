// The demo finance service's P2P lending: a package's overview ("P200000002"), details ("P200000003"), invest check
// ("P200000005"), fill-order figures ("P500000002") and the order ("P200000007"), from demo/data/finance/p2p.json.
// Every P2P package of the lists has an overview; a few have their own: one open with activities and messages, one
// with a last chance that is full by the time it is checked, one full, one repaying and one that starts selling when
// its list says (125 seconds after it is first asked for). An order needs 100 to 50,000 within the amount still open,
// which falls with each order of the run; it may use one of the member's coupons and is to be paid within its kind's
// limit on the run's clock (state "financeP2P"). The member's trades ("P200000010", with a trade's detail "P200000011"
// and pay figures "P200000012") are the run's orders before twelve seeds; the holdings ("P200000009") are three seeds
// with the totals, one with a contract page on this host.

#include "demo/store/routes/FinanceRoutes.h"

#include "demo/store/routes/FinanceFamilyTable.h"

#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoPayLimits.h"
#include "demo/store/routes/OrderListData.h"

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"

#include "platform/core/Decimal.h"
#include "platform/core/NSFileManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

Json p2pData() { return DemoFinance::dataFile("p2p"); }

// The note of an order awaiting its payment: the time it has, as the store enforces it.
std::string p2pPayLimitNote()
{
    return "请在" + DemoOrderList::payWindowText(DemoPayLimits::seconds(DemoPayLimits::Kind::FinanceP2P))
        + "内完成支付";
}

Json p2pSection(const Json& data, const char* key)
{
    auto section = data.value(key, Json::object());
    return section.is_object() ? section : Json::object();
}

// The fields of `extra` over those of `base`.
Json p2pMerged(Json base, const Json& extra)
{
    if (extra.is_object())
        for (auto& [key, value] : extra.items())
            base[key] = value;
    return base;
}

double p2pNow() { return DemoClock::now(); }

// Seconds until a package that opens during the run starts selling; nothing for one without a start.
// The package's number in its family's list ("P2P20260012" → 12); 0 for another.
int p2pNumber(const std::string& packageNo)
{
    int number = 0;
    return std::sscanf(packageNo.c_str(), "P2P2026%4d", &number) == 1 ? number : 0;
}

Decimal p2pOpenAmount(const std::string& packageNo, DemoState& state);

Json p2pOverview(const std::string& packageNo, DemoState& state)
{
    auto data = p2pData();
    auto overview = p2pSection(data, "overview");
    overview["packageNo"] = packageNo;
    overview["packageNm"] = "聚金盒" + std::to_string(p2pNumber(packageNo)) + "期";
    overview["packageStat"] = "05";
    overview["startOverTime"] = "0";
    overview = p2pMerged(overview, p2pSection(data, "packages").value(packageNo, Json::object()));
    // The amount left and the part sold are the package's own, as its list shows them and the fill order takes.
    auto open = p2pOpenAmount(packageNo, state);
    auto issued = Decimal::fromString("100000");
    overview["leftAmount"] = DemoFinance::money(open);
    overview["buyCount"] = DemoFinance::purchaseCount(state, packageNo, open);
    overview["soldPro"]
        = (issued.subtract(open) * Decimal::fromInteger(100) / issued).roundedToScale(0, RoundingMode::Down).toString();
    // A package about to start counts down to the one start its list counts down to, and opens with it.
    auto listed = DemoFinance::familyProductOf(packageNo, state);
    auto own = p2pSection(data, "packages").value(packageNo, Json::object());
    // Its name is the one its list row gives it ("聚金盒新手1期"), unless the package names itself.
    if (listed.is_object() && !own.contains("packageNm"))
        overview["packageNm"] = listed["packageNm"];
    // What the package promises is its campaign's, as its list row tags it and its orders keep it.
    if (listed.is_object() && DemoFinance::inCampaign(listed)) {
        auto titles = DemoFinance::offerTitles(listed);
        for (auto& title : overview.value("activityPackageTitle", Json::array()))
            titles.push_back(title);
        overview["activityPackageTitle"] = titles;
    }
    // Its tags are its list row's, as every family's detail shows them.
    if (listed.is_object())
        overview["packageAttr"] = DemoFinance::detailTags(listed);
    if (listed.is_object() && DemoJson::string(own, "packageStat") == "04") {
        overview["packageStat"] = listed["packageStat"];
        overview["startOverTime"] = listed["startOverTime"];
    }
    return overview;
}

Decimal p2pOpenAmount(const std::string& packageNo, DemoState& state)
{
    // A package of the family's list is open for what the list shows of it, the run's orders already taken off;
    // the detail's own package for the fill order's figure less the run's orders.
    auto product = DemoFinance::familyProductOf(packageNo, state);
    auto listed = product.is_object() ? DemoJson::text(product, "leftAmount") : std::string();
    if (!listed.empty())
        return Decimal::fromString(listed);
    auto open = Decimal::fromString(DemoJson::string(p2pSection(p2pData(), "fillOrder"), "openAmount"));
    return open.subtract(DemoFinance::p2pTaken(state, packageNo));
}

DemoFinance::Answer p2pRefusal(const std::string& resDesc, const std::string& packageNo, DemoState& state)
{
    return { .data
        = { { "packageNo", packageNo }, { "packageLeftAmount", DemoFinance::money(p2pOpenAmount(packageNo, state)) },
            { "packageLeftAmountUnit", "元" } },
        .resDesc = resDesc };
}

}

std::optional<Json> DemoFinance::runOrder(DemoState& state, const std::string& orderNo)
{
    // The P2P, bill, fixed-income and QianHe orders of the run, each family's under its own state, paid within their
    // deadline.
    Json order;
    for (auto* family : { "financeP2P", "financeBill", "financeFixedIncome", "financeQianHe" }) {
        // Read without adding: a family's section names "orders" only once it has some.
        const auto& run = state.section(family);
        auto orders = run.contains("orders") ? run["orders"] : Json();
        if (orders.is_object() && orders.contains(orderNo))
            order = orders[orderNo];
    }
    if (order.is_null())
        return std::nullopt;
    if (order.value("paid", false)) {
        // Paid: no longer payable, whatever its pay time says.
        order.update({ { "leftTime", "0" }, { "failType", "3" },
            { "oderStat", order.contains("maturedAt") ? "B003" : "B002" }, { "note", "订单已支付" } });
        return order;
    }
    auto left = std::max(0.0, order.value("deadline", 0.0) - p2pNow());
    order["leftTime"] = std::to_string(static_cast<long long>(left));
    order["failType"] = left > 0 ? "1" : "2";
    order["oderStat"] = left > 0 ? "B001" : "B004";
    // Its limit as the store keeps it: the time it has left, as the goods' cashier words it, not the whole limit.
    order["note"] = left > 0
        ? "请在" + DemoOrderList::payWindowText(static_cast<long long>(std::ceil(left))) + "内完成支付"
        : "订单已超过支付时限";
    return order;
}

bool DemoFinance::investedBefore(DemoState& state, const std::string& user)
{
    if (user.empty())
        return false;
    if (ownsSeeds(state, user))
        return true;
    // An order paid or still waiting for payment invested; one that lapsed unpaid invested nothing.
    struct Family {
        const char* section;
        const FinanceFamilyTable* table; // Null for P2P, whose orders tell their own state.
    };
    for (auto family : { Family { "financeP2P", nullptr }, Family { "financeBill", &billTable() },
             Family { "financeFixedIncome", &fixedIncomeTable() } }) {
        auto orders = state.section(family.section).value("orders", Json::object());
        if (!orders.is_object())
            continue;
        for (const auto& [orderNo, order] : orders.items()) {
            if (orderOwner(order) != user)
                continue;
            auto stat = family.table ? family.table->stateOf(state, orderNo, order)
                                     : DemoJson::string(runOrder(state, orderNo).value_or(Json::object()), "oderStat");
            if (stat == "B001" || stat == "B002" || stat == "B003")
                return true;
        }
    }
    return false;
}

std::optional<std::string> DemoFinance::newcomerRefusal(DemoState& state, const Json& product, const std::string& user)
{
    if (isNewcomerProduct(product) && investedBefore(state, user))
        return "新手专享产品仅限首次投资的用户购买";
    return std::nullopt;
}

Decimal DemoFinance::firstLendingOff(DemoState& state, const std::string& packageNo, const std::string& user)
{
    // The cut is a first investment's: of a member with no investment of any family before.
    if (user.empty() || investedBefore(state, user))
        return Decimal::zero();
    auto off = Decimal::zero();
    for (const auto& explain : p2pOverview(packageNo, state).value("packageActivityExplain", Json::array()))
        if (DemoJson::string(explain, "aeName") == "新用户首投立减")
            off = Decimal::fromString(DemoJson::text(explain, "reduce"));
    if (off.isNaN() || off.isZero())
        return Decimal::zero();
    return off;
}

std::optional<Json> DemoFinance::membersRunOrder(DemoState& state, const std::string& orderNo, const std::string& user)
{
    auto order = runOrder(state, orderNo);
    if (!order || user.empty() || orderOwner(*order) != user)
        return std::nullopt;
    return order;
}

void DemoFinance::closeLapsedOrders(DemoState& state)
{
    // What each family's stock keeps of a placed order: P2P counts what its orders took, bills and fixed income what
    // is left.
    struct Stock {
        const char* family;
        const char* key;
        int sign;
    };
    auto now = p2pNow();
    for (auto stock : { Stock { "financeP2P", "taken", -1 }, Stock { "financeBill", "left", 1 },
             Stock { "financeFixedIncome", "left", 1 } }) {
        auto& run = state.section(stock.family);
        if (!run.contains("orders") || !run["orders"].is_object())
            continue;
        for (auto& [orderNo, order] : run["orders"].items()) {
            // A seed adopted at its owner's first look took no stock, nor did an order of a file that named no member.
            if (order.value("paid", false) || order.value("closed", false) || order.value("deadline", 0.0) > now
                || !order.contains("user") || order.value("seed", false))
                continue;
            order["closed"] = true;
            auto packageNo = DemoJson::string(order, "packageNo");
            auto& figures = run[stock.key];
            if (!figures.is_object() || !figures.contains(packageNo) || !figures[packageNo].is_string())
                continue;
            auto figure = Decimal::fromString(figures[packageNo].get<std::string>());
            auto amount = moneyOf(DemoJson::string(order, "orderMoney"));
            if (figure.isNaN() || amount.isNaN())
                continue;
            figures[packageNo] = DemoFinance::money(stock.sign > 0 ? figure.add(amount) : figure.subtract(amount));
        }
    }
}

void DemoFinance::matureRunOrders(DemoState& state)
{
    auto now = p2pNow();
    for (auto* family : { "financeP2P", "financeBill", "financeFixedIncome" }) {
        auto& run = state.section(family);
        if (!run.contains("orders") || !run["orders"].is_object())
            continue;
        for (auto& [orderNo, order] : run["orders"].items()) {
            if (!order.value("paid", false) || order.contains("maturedAt"))
                continue;
            // An order of an earlier state file that kept no terms reads its product's, as its holding does.
            auto terms = order;
            if (DemoJson::text(terms, "packageRate").empty() || DemoJson::text(terms, "packagePeriod").empty()) {
                auto packageNo = DemoJson::string(order, "packageNo");
                auto product = std::string(family) == "financeP2P" ? p2pOverview(packageNo, state)
                                                                   : familyProductOf(packageNo, state);
                for (auto key : { "packageRate", "packagePeriod" })
                    if (DemoJson::text(terms, key).empty() && product.is_object())
                        terms[key] = DemoJson::text(product, key);
            }
            auto stop = maturityDay(terms, DemoJson::text(terms, "packagePeriod"));
            auto at = stop.empty() ? -1 : DemoClock::dayStartOf(stop);
            if (at < 0 || at > now)
                continue;
            auto owner = orderOwner(order);
            auto repaid = maturityRepayment(terms);
            order["maturedAt"] = at;
            order["repaidAmount"] = money(repaid);
            // The days before the repayment paid their income on the balance without it, with the caller's seeds
            // repaid before it.
            if (owner == callerLoginName())
                matureSeeds(state, owner, at);
            settleWalletIncome(state, owner, at);
            auto balance = order.contains("repaidTo") ? std::nullopt : recordedWalletBalance(state, owner);
            if (balance) {
                setWalletBalance(state, owner, money(moneyOf(*balance).add(repaid)));
                addWalletTrade(state, owner,
                    { .typeCode = "2",
                        .typeName = "到期回款",
                        .amount = repaid,
                        .belongsTo = DemoJson::string(order, "packageNm"),
                        .at = at });
            } else if (!order.contains("repaidTo")) {
                // No wallet to take it: back on what paid.
                auto channel = DemoJson::string(order, "payChannel");
                order["repaidTo"] = channel.empty() ? std::string("支付银行卡") : channel;
            }
        }
    }
}

void DemoFinance::markRunOrderPaid(
    DemoState& state, const std::string& orderNo, const std::string& payer, const std::string& channel)
{
    for (auto* family : { "financeP2P", "financeBill", "financeFixedIncome", "financeQianHe" }) {
        auto& run = state.section(family);
        if (!run.contains("orders") || !run["orders"].is_object() || !run["orders"].contains(orderNo))
            continue;
        auto& order = run["orders"][orderNo];
        if (!order.value("paid", false))
            giveOfferCoupon(state, orderNo, order);
        if (!order.value("paid", false) && !payer.empty())
            order["paidBy"] = payer;
        if (!order.value("paid", false) && !channel.empty())
            order["payChannel"] = channel;
        // A payer without a wallet has the money back on what paid, when the order matures.
        if (!order.value("paid", false) && !payer.empty() && !recordedWalletBalance(state, payer))
            order["repaidTo"] = channel.empty() ? std::string("支付银行卡") : channel;
        order["paid"] = true;
    }
}

DEMO_FINANCE_REQUEST(P200000002) { return { .data = p2pOverview(DemoJson::text(params, "packageNo"), state) }; }

DEMO_FINANCE_REQUEST(P200000003)
{
    auto data = p2pData();
    auto packageNo = DemoJson::text(params, "packageNo");
    auto overview = p2pOverview(packageNo, state);
    auto details
        = p2pMerged(p2pSection(data, "details"), p2pSection(data, "detailsOf").value(packageNo, Json::object()));
    details["packageNo"] = packageNo;
    details["packageNm"] = overview.value("packageNm", Json(""));
    details["packageStat"] = overview.value("packageStat", Json(""));
    return { .data = details };
}

// The invest check: the package's figures now; anything but an open package refuses with its state.
DEMO_FINANCE_REQUEST(P200000005)
{
    auto packageNo = DemoJson::text(params, "packageNo");
    auto overview = p2pOverview(packageNo, state);
    Json figures { { "packageStat", overview.value("packageStat", Json("")) },
        { "leftAmount", overview.value("leftAmount", Json("")) }, { "leftAmountUnit", "元" },
        { "soldPro", overview.value("soldPro", Json("")) }, { "soldProUnit", "%" } };
    auto checks = p2pSection(p2pData(), "investCheck");
    if (checks.contains(packageNo)) {
        auto check = checks[packageNo];
        return { .data = p2pMerged(figures, check.value("data", Json::object())),
            .resDesc = DemoJson::string(check, "resDesc") };
    }
    auto stat = DemoJson::string(figures, "packageStat");
    if (stat == "05" || stat == "A1") {
        figures["packageStat"] = "05";
        if (auto refusal
            = DemoFinance::newcomerRefusal(state, Json { { "packageNo", packageNo } }, DemoFinance::callerLoginName()))
            return { .data = figures, .resDesc = *refusal };
        return { .data = figures };
    }
    return { .data = figures, .resDesc = stat == "04" ? "该产品尚未开始销售" : "该产品当前不可购买" };
}

DEMO_FINANCE_FAMILY_REQUEST(P500000002, 020)
{
    auto packageNo = DemoJson::text(params, "packageNo");
    auto overview = p2pOverview(packageNo, state);
    auto info = p2pSection(p2pData(), "fillOrder");
    info.erase("openAmount");
    for (auto key : { "packageNm", "packageRate", "packageRateUnit", "packageIssueVal", "packageIssueValUnit",
             "packagePeriod", "packagePeriodUnit" })
        info[key] = overview.value(key, Json(""));
    info["packageNo"] = packageNo;
    info["packageLeftAmount"] = DemoFinance::money(p2pOpenAmount(packageNo, state));
    info["packageLeftAmountUnit"] = "元";
    info["couponAvaliableCount"] = DemoFinance::couponCountFor(state, "020");
    return { .data = info };
}

// The order: within the minimum, the limit and the amount still open, with at most one coupon.
DEMO_FINANCE_REQUEST(P200000007)
{
    auto data = p2pData();
    auto rules = p2pSection(data, "fillOrder");
    auto packageNo = DemoJson::text(params, "packageNo");
    auto amount = Decimal::fromString(DemoJson::text(params, "orderAmount"));
    auto minimum = Decimal::fromString(DemoJson::string(rules, "purchaseAmount"));
    auto limit = Decimal::fromString(DemoJson::string(rules, "limitPerTxn"));
    auto open = p2pOpenAmount(packageNo, state);
    if (amount.isNaN() || amount.compare(minimum) < 0)
        return p2pRefusal("购买金额不能低于" + DemoJson::string(rules, "purchaseAmount") + "元", packageNo, state);
    if (amount.compare(limit) > 0)
        return p2pRefusal("单笔购买金额不能超过" + DemoJson::string(rules, "limitPerTxn") + "元", packageNo, state);
    if (amount.compare(open) > 0)
        return p2pRefusal("可投金额不足", packageNo, state);
    if (auto refusal
        = DemoFinance::newcomerRefusal(state, Json { { "packageNo", packageNo } }, DemoFinance::callerLoginName()))
        return p2pRefusal(*refusal, packageNo, state);
    auto withCoupon = DemoFinance::orderPayAmount(state, params, DemoFinance::money(amount), "020");
    if (!withCoupon)
        return p2pRefusal("该理财券不满足使用条件", packageNo, state);
    // A new member's first lending is cut as the package's activity promises, on top of any coupon.
    auto firstOff = DemoFinance::firstLendingOff(state, packageNo, DemoFinance::callerLoginName());
    auto pay = DemoFinance::money(Decimal::fromString(*withCoupon).subtract(firstOff));
    auto& run = state.section("financeP2P");
    auto& taken = run["taken"];
    auto already = taken.is_object() && taken.contains(packageNo) && taken[packageNo].is_string()
        ? Decimal::fromString(taken[packageNo].get<std::string>())
        : Decimal::zero();
    taken[packageNo] = already.add(amount).toString();
    auto count = DemoJson::integer(run, "count", 0) + 1;
    run["count"] = count;
    auto orderNo = DemoFinance::recordNumber("JR", 8000 + count);
    auto payMinutes = DemoPayLimits::seconds(DemoPayLimits::Kind::FinanceP2P) / 60;
    run["orders"][orderNo] = { { "orderMoney", DemoFinance::money(amount) }, { "payMoney", pay }, { "orderType", "31" },
        { "packageNo", packageNo }, { "packageNm", p2pOverview(packageNo, state).value("packageNm", Json("")) },
        { "buyTime", DemoClock::text("%Y-%m-%d %H:%M:%S") }, { "deadline", p2pNow() + payMinutes * 60.0 },
        { "payNote", "温馨提示：聚金盒到期后本金和收益将自动转入您的稳钱袋" },
        { "packageRate", p2pOverview(packageNo, state).value("packageRate", Json("8.5")) },
        { "packagePeriod", p2pOverview(packageNo, state).value("packagePeriod", Json("")) },
        { "user", DemoFinance::callerLoginName() } };
    if (auto coupon = DemoFinance::orderCouponInfo(state, params); !coupon.empty())
        run["orders"][orderNo]["couponInfo"] = coupon;
    DemoFinance::recordOffers(run["orders"][orderNo], DemoFinance::familyProductOf(packageNo, state));
    DemoFinance::spendOrderCoupon(state, params, orderNo);
    return { .data = { { "orderNo", orderNo }, { "packageNo", packageNo }, { "orderAmount", pay },
                 { "orderAmountUnit", "元" }, { "packageLeftAmount", DemoFinance::money(open.subtract(amount)) },
                 { "packageLeftAmountUnit", "元" }, { "leftTime", std::to_string(payMinutes * 60) } } };
}

namespace {

// The member's trades, newest first: the member's orders placed in the run, then the seeds the member owns. An
// unpaid seed has its seconds left counted from the first time its owner asked for the list; a run's order is paid
// once the run marks it so.
Json p2pTrades(DemoState& state, const std::string& user)
{
    auto& run = state.section("financeP2P");
    if (DemoFinance::ownsSeeds(state, user)) {
        // Each owner's unpaid seeds count down from its own first ask, and are its orders of the run from then on, so
        // that the cashier pays them. A state file whose seeds were asked for but not yet made orders makes them now,
        // on the same countdown.
        auto& seedsAsked = run["seedsAsked"];
        if (!seedsAsked.is_object())
            seedsAsked = Json::object();
        if (!seedsAsked.contains(user) || !seedsAsked[user].is_number())
            seedsAsked[user] = p2pNow() - DemoFinance::seedsAge();
        auto asked = seedsAsked[user].get<double>();
        auto paySeconds = static_cast<double>(DemoPayLimits::seconds(DemoPayLimits::Kind::FinanceP2P));
        for (const auto& seed : DemoFinance::ownedSeeds(p2pData().value("trades", Json::array()), state, user)) {
            if (!seed.contains("leftSeconds") || !seed["leftSeconds"].is_number())
                continue;
            auto overview = p2pOverview(DemoJson::string(seed, "packageNo"), state);
            Json order { { "orderType", "31" }, { "payLimitNote", p2pPayLimitNote() },
                { "payNote", "温馨提示：聚金盒到期后本金和收益将自动转入您的稳钱袋" },
                { "packageRate", overview.value("packageRate", Json("8.5")) },
                { "packagePeriod", overview.value("packagePeriod", Json("")) } };
            DemoFinance::adoptPendingSeed(
                run["orders"], seed, user, asked + seed["leftSeconds"].get<double>(), paySeconds, order);
        }
    }
    Json trades = Json::array();
    auto orders = run.value("orders", Json::object());
    for (auto& [orderNo, order] : orders.items()) {
        if (DemoFinance::orderOwner(order) != user)
            continue;
        auto placed = DemoFinance::runOrder(state, orderNo).value_or(order);
        auto paid = order.value("paid", false);
        auto stat = DemoJson::string(placed, "oderStat");
        trades.insert(trades.begin(),
            Json { { "orderNo", orderNo }, { "orderStat", stat },
                { "orderStatNm",
                    stat == "B001"       ? "待支付"
                        : stat == "B002" ? "还款中"
                        : stat == "B003" ? "已还款"
                                         : "已取消" },
                { "packageNm", DemoJson::string(order, "packageNm") },
                { "packageNo", DemoJson::string(order, "packageNo") },
                { "orderAmount", DemoJson::string(order, "payMoney") }, { "orderAmountUnit", "元" },
                { "buyTime", DemoJson::string(order, "buyTime") },
                { "leftTime", paid ? "0" : DemoJson::string(placed, "leftTime") }, { "isYuyueOrder", "010" } });
    }
    // Newest first by the time each was placed: an adopted seed's number does not sort it among the run's own.
    std::stable_sort(trades.begin(), trades.end(),
        [](const Json& a, const Json& b) { return DemoJson::string(a, "buyTime") > DemoJson::string(b, "buyTime"); });
    if (!DemoFinance::ownsSeeds(state, user))
        return trades;
    for (const auto& trade : DemoFinance::ownedSeeds(p2pData().value("trades", Json::array()), state, user))
        if (!trade.contains("leftSeconds"))
            trades.push_back(trade);
    return trades;
}

// One of the calling member's trades.
std::optional<Json> p2pTrade(DemoState& state, const std::string& orderNo)
{
    for (auto& trade : p2pTrades(state, DemoFinance::callerLoginName()))
        if (DemoJson::string(trade, "orderNo") == orderNo)
            return trade;
    return std::nullopt;
}

}

Json DemoFinance::p2pHoldings(DemoState& state, const std::string& user)
{
    // A paid order of the run is the member's holding from then on, for what it paid, before the seeds; it earns
    // what its package's rate and term make on what it lent.
    Json holdings = Json::array();
    auto orders = state.section("financeP2P").value("orders", Json::object());
    for (auto& [orderNo, order] : orders.items()) {
        if (!order.value("paid", false) || orderOwner(order) != user)
            continue;
        auto rate
            = DemoJson::text(order, "packageRate").empty() ? std::string("8.5") : DemoJson::text(order, "packageRate");
        auto period = DemoJson::text(order, "packagePeriod").empty()
            ? DemoJson::text(p2pOverview(DemoJson::string(order, "packageNo"), state), "packagePeriod")
            : DemoJson::text(order, "packagePeriod");
        auto profit = tradeFigures(
            moneyOf(DemoJson::string(order, "orderMoney")), rate, period, order.value("couponInfo", Json::object()))
                          .interest;
        Json holding { { "orderNo", orderNo }, { "packageNo", DemoJson::string(order, "packageNo") },
            { "packageNm", DemoJson::string(order, "packageNm") }, { "packageRate", rate }, { "packageRateUnit", "%" },
            { "orderMoney", DemoJson::string(order, "payMoney") }, { "orderMoneyUnit", "元" },
            { "userProfit", DemoFinance::money(profit) }, { "userProfitUnit", "元" },
            { "packageStat", order.contains("maturedAt") ? "02" : "01" },
            { "packageStatNm", order.contains("maturedAt") ? "已到期" : "持有中" }, { "contractUrlWap", "/p2p" },
            { "contractUrl", "/contract.html?orderNo=" + orderNo } };
        setHoldingMaturity(holding, order, period);
        holdings.insert(holdings.begin(), holding);
    }
    if (ownsSeeds(state, user))
        for (auto& holding : ownedSeeds(p2pData().value("holdings", Json::array()), state, user))
            holdings.push_back(holding);
    return holdings;
}

// The member's holdings with the totals, ten a page: the amount held is what the held ones add up to.
DEMO_FINANCE_REQUEST(P200000009)
{
    auto data = p2pData();
    auto all = DemoFinance::p2pHoldings(state, DemoFinance::callerLoginName());
    auto holdings = DemoFinance::rowsInState(all, "packageStat", DemoJson::text(params, "orderStat"));
    auto page = p2pMerged(DemoFinance::listPage(holdings, params), data.value("holdingTotals", Json::object()));
    // The totals are the member's holdings added up: what is still held, the earnings the ended ones paid and those
    // the held ones are still to pay, as the finance summary counts them.
    auto held = Decimal::zero();
    for (auto& holding : all)
        if (DemoJson::string(holding, "packageStat") == "01")
            held = held.add(DemoFinance::moneyOf(DemoJson::string(holding, "orderMoney")));
    DemoFinance::Earnings earnings;
    DemoFinance::addEarnings(all, earnings);
    page["totalAmount"] = DemoFinance::money(held);
    page["totalProfit"] = DemoFinance::money(earnings.received);
    page["totalPrematurityProfit"] = DemoFinance::money(earnings.expected);
    page["statList"] = data.value("holdingStates", Json::array());
    return { .data = page };
}

// The member's trades, ten a page.
DEMO_FINANCE_REQUEST(P200000010)
{
    auto trades = DemoFinance::rowsInState(
        p2pTrades(state, DemoFinance::callerLoginName()), "orderStat", DemoJson::text(params, "orderStat"));
    auto page = DemoFinance::listPage(trades, params);
    page["orderStatList"] = p2pData().value("tradeStates", Json::array());
    return { .data = page };
}

// One trade's detail: the trade, the common terms and the trade's own repayments and coupons.
DEMO_FINANCE_REQUEST(P200000011)
{
    auto orderNo = DemoJson::text(params, "orderNo");
    auto trade = p2pTrade(state, orderNo);
    if (!trade)
        return { .resDesc = "订单不存在" };
    auto data = DemoFinance::ownedSeeds(p2pData(), state, DemoFinance::callerLoginName());
    auto detail = p2pMerged(data.value("tradeDetail", Json::object()), *trade);
    detail = p2pMerged(detail, p2pSection(data, "tradeDetailsOf").value(orderNo, Json::object()));
    auto orders = state.section("financeP2P").value("orders", Json());
    auto placed = orders.is_object() ? orders.value(orderNo, Json()) : Json();
    if (placed.is_object())
        DemoFinance::placedOrderTerms(detail, placed, DemoJson::string(*trade, "orderStat") != "B001");
    if (!detail.contains("totalAmount")) {
        detail["totalAmount"] = DemoJson::string(*trade, "orderAmount");
        detail["totalAmountUnit"] = "元";
    }
    detail.erase("buyTime");
    return { .data = detail };
}

// What is left to pay of a trade.
DEMO_FINANCE_REQUEST(P200000012)
{
    auto trade = p2pTrade(state, DemoJson::text(params, "orderNo"));
    if (!trade)
        return { .resDesc = "订单不存在" };
    Json pay = Json::object();
    for (auto key :
        { "orderNo", "packageNo", "orderAmount", "orderAmountUnit", "leftTime", "orderStat", "orderStatNm" })
        pay[key] = trade->value(key, Json(""));
    pay["note"] = p2pPayLimitNote();
    return { .data = pay };
}

// The contract page of a holding.
// An earlier state file asked for the finance families' seeded trades once for the whole store ("tradesAsked"): that
// ask was the demo member's.
DEMO_STATE_MIGRATION(financeSeedsAsked, 1)
{
    auto& sections = state.keptSections();
    for (const auto* family : { "financeP2P", "financeBill", "financeFixedIncome" }) {
        auto found = sections.find(family);
        if (found == sections.end() || !found->second.is_object() || !found->second.contains("tradesAsked"))
            continue;
        auto& run = found->second;
        // The P2P trades took only a moment for it.
        if (std::string(family) == "financeP2P" && !run["tradesAsked"].is_number())
            continue;
        auto& asked = run["seedsAsked"];
        if (!asked.is_object())
            asked = Json::object();
        if (!asked.contains(DemoMember::seedOwner))
            asked[DemoMember::seedOwner] = run["tradesAsked"];
    }
}

DEMO_STORE_ROUTES(financeP2PContract)
{
    store.route("GET", "/p2p/contract.html", DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) {
        return DemoReply { .contentType = "text/html; charset=utf-8",
            .body = "<html><head><meta charset=\"utf-8\"><title>借款合同</title></head><body>"
                    "<h1>借款合同</h1><p>出借人通过途洛金融聚金盒出借资金，到期还本付息。</p></body></html>" };
    });
}

Decimal DemoFinance::productLeft(DemoState& state, const std::string& packageNo)
{
    return p2pOpenAmount(packageNo, state);
}
