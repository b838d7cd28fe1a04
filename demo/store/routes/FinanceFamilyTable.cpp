/*
 * Serves the stock, order, trade and holding answers of a finance family, taking what differs
 * between families from the fields of one of the two static tables at the end. A product looked up
 * by number feeds the figure builders and the ordering step; ordering lowers the stock, counts up
 * and stores the order. The trade and holding lists later read those stored orders back and work
 * out their current state through one shared rule. All of this meets in the family's own state
 * section, under the keys "left", "count", "orders" and "seedsAsked". Asking for trades also
 * writes there, because it can turn seeds awaiting payment into orders, and holdings then see
 * them.
 */
#include "demo/store/routes/FinanceFamilyTable.h"
#include "demo/store/routes/DemoPayLimits.h"

#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// Every code but the first three reads as cancelled, an empty or unknown one included, so a new
// state needs its own branch here.
const char* familyStateName(const std::string& stat)
{
    return stat == "B001" ? "待支付" : stat == "B002" ? "还款中" : stat == "B003" ? "已还款" : "已取消";
}

}

Json FinanceFamilyTable::data() const { return DemoFinance::familyData(dataName); }

// Prefers the order as runOrder works it out and falls back to the stored one when that gives
// nothing. Trades and holdings both ask here, so the two lists agree on whether an order is paid.
std::string FinanceFamilyTable::stateOf(DemoState& state, const std::string& orderNo, const Json& order) const
{
    auto stat = DemoJson::string(DemoFinance::runOrder(state, orderNo).value_or(order), "oderStat");
    // With the flag set, an order in the wallet's record counts as paid whatever its own state
    // says: B001 becomes B002. B003 is kept, since replacing it would turn a finished holding back
    // into a running one.
    if (stat != "B003" && isPaidByWalletRecord
        && DemoFinance::walletPaidOrders(state, DemoFinance::orderOwner(order)).contains(orderNo))
        return "B002";
    return stat;
}

Json FinanceFamilyTable::saleFigures(const Json& product, DemoState& state) const
{
    auto packageNo = DemoJson::string(product, "packageNo");
    auto packageStat = DemoJson::string(product, "packageStat");
    // Read once, so that the amount left and the purchase count in the answer rest on the same
    // figure.
    auto stock = left(product, state);
    return { { "packageNo", packageNo }, { "packageNm", product["packageNm"] }, { "packageStat", packageStat },
        { "unitAmount", unit }, { "unitAmountUnit", "元" }, { "limitPerTxn", limit }, { "limitPerTxnUnit", "元" },
        { "buyTime", "募集期内随时购买" }, { "rateDate", "成立次日起息" },
        { "packageIssueVal", DemoFinance::money(Decimal::fromInteger(100000)) }, { "packageIssueValUnit", "元" },
        { "packagePeriod", product["packagePeriod"] }, { "packagePeriodUnit", "天" },
        { "packageRate", product["packageRate"] }, { "packageRateUnit", "%" },
        { "leftAmount", DemoFinance::money(stock) }, { "leftAmountUnit", "元" },
        { "startOverTime", packageStat == "04" ? DemoJson::text(product, "startOverTime") : "0" },
        { "endOverTime", "0" }, { "soldPro", product["soldPro"] }, { "soldProUnit", "%" },
        { "buyCount", DemoFinance::purchaseCount(state, packageNo, stock) }, { "buyCountUnit", "人" },
        { "shareDesc", product["packageNm"] },
        { "shareDetailHref",
            std::string("https://m.tulo.example/finance") + contractFolder + "/" + packageNo + ".html" },
        { "serverTime", DemoFinance::serverTime() } };
}

Json FinanceFamilyTable::stockFigures(const Json& product, DemoState& state) const
{
    return { { "packageStat", DemoJson::string(product, "packageStat") },
        { "leftAmount", DemoFinance::money(left(product, state)) }, { "leftAmountUnit", "元" },
        { "soldPro", product["soldPro"] }, { "soldProUnit", "%" } };
}

Json FinanceFamilyTable::fillOrderFigures(const Json& product, DemoState& state) const
{
    // The amount offered to start with is the family's minimum, "1000" for bills and "100" for
    // fixed income.
    return { { "packageNm", product["packageNm"] }, { "packageRate", product["packageRate"] },
        { "packageRateUnit", "%" }, { "packageLeftAmount", DemoFinance::money(left(product, state)) },
        { "packageLeftAmountUnit", "元" }, { "purchaseAmount", minimum }, { "purchaseAmountUnit", "元" },
        { "limitPerTxn", limit }, { "limitPerTxnUnit", "元" }, { "unitAmount", unit }, { "unitAmountUnit", "元" },
        { "couponAvaliableCount", DemoFinance::couponCountFor(state, packageType) } };
}

Json FinanceFamilyTable::placedFigures(const Json& product, const Placed& placed) const
{
    // The amount shown is what the order pays after any coupon, while the amount left has already
    // dropped by the full order. The state is fixed at B001 because a placed order still waits at
    // the cashier.
    return { { "orderNo", placed.orderNo }, { "packageNo", product["packageNo"] }, { "orderAmount", placed.pay },
        { "orderAmountUnit", "元" }, { "packageLeftAmount", DemoFinance::money(placed.remaining) },
        { "packageLeftAmountUnit", "元" }, { "orderStat", "B001" } };
}

Json FinanceFamilyTable::product(const Json& params, DemoState& state) const
{
    auto product = DemoFinance::familyProductOf(DemoJson::text(params, "packageNo"), state);
    // The lookup is not told which table asks, so the type decides: a "040" product asked of the
    // bill table gives null.
    return DemoJson::string(product, "packageType") == packageType ? product : Json();
}

Decimal FinanceFamilyTable::left(const Json& product, DemoState& state) const
{
    // On a section without "left", operator[] inserts a null there, which is why the next test
    // asks for an object first.
    auto& left = state.section(section)["left"];
    auto packageNo = DemoJson::string(product, "packageNo");
    // An entry wins even when it holds zero. Only a product with no order in the run falls back to
    // its list amount, so a sold-out one does not fill up again.
    if (left.is_object() && left.contains(packageNo))
        return Decimal::fromString(DemoJson::string(left, packageNo.c_str()));
    return Decimal::fromString(DemoJson::string(product, "leftAmount"));
}

// Goes through the refusals first and starts its own writes to stock, count and orders after the
// last of them. A check added later belongs above those writes, or a refused order would still
// take stock.
FinanceFamilyTable::Placed FinanceFamilyTable::placeOrder(
    const Json& product, const Json& params, DemoState& state) const
{
    auto stock = left(product, state);
    Json body { { "packageNo", product["packageNo"] }, { "packageLeftAmount", DemoFinance::money(stock) },
        { "packageLeftAmountUnit", "元" } };
    // A refusal copies the stock as it was before the order and leaves the number and payment
    // empty; a placed order leaves the refusal at its default.
    auto refused = [&](std::string resDesc) { return Placed { .refusal = { .data = body, .resDesc = resDesc } }; };
    auto amount = Decimal::fromString(DemoJson::text(params, "orderAmount"));
    // NaN is tested before any comparison and gets the same words as too small an amount. Both
    // bounds are inclusive: for bills 1000 and 50000 pass, 999 and 50001 do not.
    if (amount.isNaN() || amount.compare(Decimal::fromString(minimum)) < 0)
        return refused(std::string("购买金额不能低于") + minimum + "元");
    if (amount.compare(Decimal::fromString(limit)) > 0)
        return refused(std::string("超过单笔限额") + limit + "元");
    // An amount equal to the stock passes and leaves zero.
    if (amount.compare(stock) > 0)
        return refused("可投金额不足");
    if (auto refusal = DemoFinance::newcomerRefusal(state, product, DemoFinance::callerLoginName()))
        return refused(*refusal);
    // No value here means the coupon cannot be used for this order, and the order is refused
    // rather than placed without it.
    auto pay = DemoFinance::orderPayAmount(state, params, DemoFinance::money(amount), packageType);
    if (!pay)
        return refused("该理财券不满足使用条件");
    auto& run = state.section(section);
    // Stock falls by the order's amount, not by what is paid: 10000 ordered from 50000 leaves
    // 40000, whatever a coupon takes off the payment.
    auto remaining = stock.subtract(amount);
    auto packageNo = DemoJson::string(product, "packageNo");
    run["left"][packageNo] = DemoFinance::money(remaining);
    // One count serves all products of the family and starts at 1. It goes into the order number,
    // so lowering it could make a new order overwrite an old one.
    auto count = DemoJson::integer(run, "count", 0) + 1;
    run["count"] = count;
    auto orderNo = DemoFinance::recordNumber(orderPrefix, count);
    // Paid by the cashier within the pay time, or closed.
    Json order { { "orderMoney", DemoFinance::money(amount) }, { "payMoney", *pay }, { "orderType", orderType },
        { "packageNo", packageNo }, { "packageNm", product["packageNm"] },
        { "buyTime", DemoClock::text("%Y-%m-%d %H:%M:%S") }, { "deadline", DemoClock::now() + paySeconds },
        { payNoteKey, payNote }, { "user", DemoFinance::callerLoginName() } };
    // The order keeps the rate and period its fill order worked the profit out at: its holding earns just that.
    order["packageRate"] = product["packageRate"];
    order["packagePeriod"] = product["packagePeriod"];
    // The key is left out when there is no coupon; holdings reads a missing one as an empty
    // object.
    if (auto coupon = DemoFinance::orderCouponInfo(state, params); !coupon.empty())
        order["couponInfo"] = coupon;
    DemoFinance::recordOffers(order, product);
    // The state receives a copy, so whatever the order has to record must be added above this
    // line.
    run["orders"][orderNo] = order;
    DemoFinance::spendOrderCoupon(state, params, orderNo);
    return { .orderNo = orderNo, .pay = *pay, .remaining = remaining };
}

Json FinanceFamilyTable::trades(DemoState& state, const std::string& user) const
{
    auto& run = state.section(section);
    bool ownsSeeds = DemoFinance::ownsSeeds(state, user);
    auto seeds
        = ownsSeeds ? DemoFinance::ownedSeeds(data().value("trades", Json::array()), state, user) : Json::array();
    auto now = DemoClock::now();
    // Each owner's seeds awaiting payment become its orders on its own first ask.
    auto& asked = run["seedsAsked"];
    if (!asked.is_object())
        asked = Json::object();
    // The mark is kept per user and set even when no seed is pending. Without it, each request for
    // the list would run the adoption again with a later clock.
    if (ownsSeeds && !asked.contains(user)) {
        asked[user] = now;
        for (auto& seed : seeds) {
            if (!seed.contains("leftSeconds") || !seed["leftSeconds"].is_number())
                continue;
            Json order { { "orderType", orderType }, { "payLimitNote", seedPayLimitNote } };
            // Fixed income puts a rate and period on the order here, so holdings can work from the
            // order itself. Bills add nothing, and holdings then reads those terms from the
            // product.
            order.update(seedOrderFields);
            // With now at 10000, a seeds' age of 100 and 600 seconds left, the deadline is 10500.
            DemoFinance::adoptPendingSeed(run["orders"], seed, user,
                now - DemoFinance::seedsAge() + seed["leftSeconds"].get<double>(), paySeconds, order);
        }
    }
    Json trades = Json::array();
    // This is a copy, so the loop stays valid whatever runOrder and stateOf do to the state they
    // are handed.
    auto orders = run.value("orders", Json::object());
    for (auto& [orderNo, order] : orders.items()) {
        if (DemoFinance::orderOwner(order) != user)
            continue;
        // The remaining time is taken from this result, since a stored order holds a deadline
        // instead. It is shown only while the order is B001.
        auto placed = DemoFinance::runOrder(state, orderNo).value_or(order);
        auto stat = stateOf(state, orderNo, order);
        Json trade { { "orderNo", orderNo }, { "orderStat", stat }, { "orderStatNm", familyStateName(stat) },
            { "packageNm", DemoJson::string(order, "packageNm") },
            { "packageNo", DemoJson::string(order, "packageNo") },
            { "orderAmount", DemoJson::string(order, "payMoney") }, { "orderAmountUnit", "元" },
            { "buyTime", DemoJson::string(order, "buyTime") },
            { "leftTime", stat == "B001" ? DemoJson::string(placed, "leftTime") : std::string("0") },
            { "isYuyueOrder", "010" } };
        trade.update(tradeFields);
        // Inserting in front reverses the key order, and the stable sort keeps that for equal
        // times: of two orders bought in the same second, the later key comes first. The sort
        // compares text, so every buyTime must keep the same zero-padded layout, year first.
        trades.insert(trades.begin(), trade);
    }
    // Newest first by the time each was placed: an adopted seed's number no longer sorts it below the run's own.
    std::stable_sort(trades.begin(), trades.end(),
        [](const Json& a, const Json& b) { return DemoJson::string(a, "buyTime") > DemoJson::string(b, "buyTime"); });
    // A seed with seconds left is passed over because, once adopted, it is already listed as an
    // order and would appear twice.
    for (auto& trade : seeds)
        if (!trade.contains("leftSeconds"))
            trades.push_back(trade);
    return trades;
}

Json FinanceFamilyTable::holdings(DemoState& state, const std::string& user) const
{
    Json holdings = Json::array();
    auto orders = state.section(section).value("orders", Json::object());
    for (auto& [orderNo, order] : orders.items()) {
        auto stat = stateOf(state, orderNo, order);
        // Orders awaiting payment or cancelled are not holdings; only paid and finished ones go
        // on.
        if (DemoFinance::orderOwner(order) != user || (stat != "B002" && stat != "B003"))
            continue;
        // The earnings the order's own rate and term make, on what it lent (the order's amount); an order of an
        // earlier state file that kept no terms reads its product's.
        auto terms = order.contains("packageRate")
            ? order
            : DemoFinance::familyProductOf(DemoJson::string(order, "packageNo"), state);
        auto rate = DemoJson::string(terms, "packageRate");
        auto period = DemoJson::string(terms, "packagePeriod");
        auto profit = DemoFinance::tradeFigures(DemoFinance::moneyOf(DemoJson::string(order, "orderMoney")), rate,
            period, order.value("couponInfo", Json::object()))
                          .interest;
        // The holding's orderMoney is the order's payMoney, while the profit above was worked out
        // on the order's own orderMoney. An order of 10000 paid with 9950 shows 9950 but earns on
        // 10000.
        Json holding { { "orderNo", orderNo }, { "packageNo", DemoJson::string(order, "packageNo") },
            { "packageNm", DemoJson::string(order, "packageNm") }, { "packageRate", rate }, { "packageRateUnit", "%" },
            { "orderMoney", DemoJson::string(order, "payMoney") }, { "orderMoneyUnit", "元" },
            { "userProfit", DemoFinance::money(profit) }, { "userProfitUnit", "元" },
            { "packageStat", stat == "B003" ? "02" : "01" }, { "packageStatNm", stat == "B003" ? "已到期" : "持有中" },
            { "contractUrlWap", contractFolder }, { "contractUrl", "/contract.html?orderNo=" + orderNo },
            { "isYuyueOrder", "010" } };
        // Has to come before the insert, which stores a copy of the holding.
        DemoFinance::setHoldingMaturity(holding, order, period);
        holdings.insert(holdings.begin(), holding);
    }
    if (DemoFinance::ownsSeeds(state, user))
        for (auto& holding : DemoFinance::ownedSeeds(data().value("holdings", Json::array()), state, user))
            holdings.push_back(holding);
    return holdings;
}

// Stores a pending seed as an ordinary order and returns its number, whether it was added now or
// already there. The passed order brings the family's extra fields; the seed's own values replace
// any of the same name.
std::string DemoFinance::adoptPendingSeed(
    Json& orders, const Json& seed, const std::string& user, double deadline, double paySeconds, Json order)
{
    // It was placed when its pay time began: the countdown and the time it was bought tell one story.
    auto placedAt = deadline - paySeconds;
    // The number depends on the time of placing: a deadline of 10500 with 900 seconds to pay gives
    // 9600.
    auto orderNo = seedNumberOn(DemoJson::string(seed, "orderNo"), placedAt);
    // An order already under this number is left untouched, so its recorded progress is not reset.
    if (orders.is_object() && orders.contains(orderNo))
        return orderNo;
    // Both amounts come from the seed's one figure, so an adopted order carries no discount.
    order.update({ { "orderMoney", seed["orderAmount"] }, { "payMoney", seed["orderAmount"] },
        { "packageNo", seed["packageNo"] }, { "packageNm", seed["packageNm"] },
        { "buyTime", DemoClock::fullTime(placedAt) }, { "deadline", deadline }, { "seed", true }, { "user", user } });
    orders[orderNo] = std::move(order);
    return orderNo;
}

namespace DemoFinance {

// Built on the first call and kept for the life of the program, so callers may hold the reference.
const FinanceFamilyTable& billTable()
{
    // Designated initialisers must follow the order in which the struct declares its fields. The
    // minutes in the note texts are written out by hand, so a change to the pay time has to be
    // made there too.
    static const FinanceFamilyTable table { .section = "financeBill",
        .dataName = "bill",
        .packageType = "010",
        .orderPrefix = "PJO",
        .orderType = "26",
        .minimum = "1000",
        .limit = "50000",
        .unit = "1000",
        .paySeconds = DemoPayLimits::seconds(DemoPayLimits::Kind::FinanceBill),
        .payNoteKey = "payNote",
        .payNote = "温馨提示：票据理财到期后本金和收益将自动转入您的稳钱袋",
        .seedPayLimitNote = "请在30分钟内完成支付",
        .maturityNote = "温馨提示：票据理财到期后本金和收益将自动转入您的稳钱袋",
        .seedOrderFields = Json::object(),
        .contractFolder = "/pj",
        .tradeFields = Json::object(),
        .isPaidByWalletRecord = false };
    return table;
}

const FinanceFamilyTable& fixedIncomeTable()
{
    // Unlike bills, a placed order keeps its note under the same key as an adopted seed's, and the
    // wallet's record is consulted for its state.
    static const FinanceFamilyTable table { .section = "financeFixedIncome",
        .dataName = "fixedincome",
        .packageType = "040",
        .orderPrefix = "GSO",
        .orderType = "37",
        .minimum = "100",
        .limit = "50000",
        .unit = "100",
        .paySeconds = DemoPayLimits::seconds(DemoPayLimits::Kind::FinanceFixedIncome),
        .payNoteKey = "payLimitNote",
        .payNote = "请在15分钟内完成支付",
        .seedPayLimitNote = "请在15分钟内完成支付",
        .maturityNote = "温馨提示：固收理财到期后本金和收益将自动转入您的稳钱袋",
        .seedOrderFields = { { "packageRate", "7.2" }, { "packagePeriod", "180" } },
        .contractFolder = "/gs",
        .tradeFields = { { "note", "" } },
        .isPaidByWalletRecord = true };
    return table;
}

const FinanceFamilyTable* familyTableOfOrderType(const std::string& orderType)
{
    // Compares the text of the codes, so "37" finds fixed income. A new family is found only once
    // its table is added to this list.
    for (const auto* table : { &billTable(), &fixedIncomeTable() })
        if (orderType == table->orderType)
            return table;
    return nullptr;
}

}
