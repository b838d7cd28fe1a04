// The demo finance service's bill products: the detail of every product of the family's list ("P100000003"), the
// purchase verification ("P100000008"), the expected profit ("P100000009": amount × rate / 100 × days / 365 to two
// places, in decimal), the fill-order data ("P500000002" for "010") and the order submit ("P100000005"), with the
// purchase agreement page. Orders lower the amount left of their product for the run (state "financeBill") and
// wait 30 minutes for their payment; an amount under the minimum, over the limit or over what is left is refused
// in the service's words with the amount left. A product on sale shows two notices (one linked), five promotion
// entries (one with a badge too wide to stand beside its text) and three tags; the one about to start begins in
// 3725 seconds. The member's trades ("P100000012"), a trade's detail ("P100000007") and the holdings ("P100000010")
// are the run's orders before the seeds of demo/data/finance/bill.json: an order of the run awaits payment ("B001")
// on the run's clock, is repaying ("B002") once the cashier has paid it and closed ("B004") when its time is up; the
// holdings' totals are summed from the holdings in decimal, paid orders of the run included. The trade list's
// server time travels inside the sealed reply.

#include "demo/store/routes/FinanceRoutes.h"

#include "demo/store/routes/DemoCatalogue.h"

#include "demo/store/DemoStore.h"

#include "platform/core/Decimal.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace {

constexpr const char* billMinimum = "1000";
constexpr const char* billLimit = "50000";
constexpr int billPayMinutes = 30;

Json billProduct(const Json& params, DemoState& state)
{
    auto product = DemoFinance::familyProductOf(DemoJson::text(params, "packageNo"), state);
    return DemoJson::string(product, "packageType") == "010" ? product : Json();
}

Decimal billLeft(const Json& product, DemoState& state)
{
    auto& left = state.section("financeBill")["left"];
    auto packageNo = DemoJson::string(product, "packageNo");
    if (left.is_object() && left.contains(packageNo))
        return Decimal::fromString(DemoJson::string(left, packageNo.c_str()));
    return Decimal::fromString(DemoJson::string(product, "leftAmount"));
}

std::string billMoney(const Decimal& amount) { return DemoCatalogue::moneyText(amount); }

// The run's clock as the trades show their order time.
std::string billClock()
{
    NSDateFormatter format;
    format.setDateFormat("yyyy-MM-dd HH:mm:ss");
    return format.stringFromDate(NSDate::date());
}

Json billDetail(const Json& product, DemoState& state)
{
    auto packageStat = DemoJson::string(product, "packageStat");
    auto packageNo = DemoJson::string(product, "packageNo");
    Json detail { { "packageNo", packageNo }, { "packageNm", product["packageNm"] }, { "packageStat", packageStat },
        { "packageTypeNm", "银行承兑汇票" }, { "supplierNm", "途洛票据服务" }, { "accOrgNm", product["accOrgNm"] },
        { "unitAmount", "1000" }, { "unitAmountUnit", "元" }, { "limitPerTxn", billLimit }, { "limitPerTxnUnit", "元" },
        { "buyTime", "募集期内随时购买" }, { "rateDate", "成立次日起息" }, { "rePayDate", "到期后1个工作日内" },
        { "returnType", "到期一次还本付息" }, { "ensureType", "银行承兑，到期兑付" },
        { "buyRule", "1000元起投，按1000元递增，单笔限额50000元" }, { "packagePeriod", product["packagePeriod"] },
        { "packagePeriodUnit", "天" }, { "packageRate", product["packageRate"] }, { "packageRateUnit", "%" },
        { "packageIssueVal", "100000" }, { "packageIssueValUnit", "元" },
        { "leftAmount", billMoney(billLeft(product, state)) }, { "leftAmountUnit", "元" },
        { "startOverTime", packageStat == "04" ? "3725" : "0" }, { "endOverTime", "0" },
        { "soldPro", product["soldPro"] }, { "soldProUnit", "%" }, { "buyCount", "86" }, { "buyCountUnit", "人" },
        { "shareDesc", product["packageNm"] },
        { "shareDetailHref", "https://m.tulo.example/finance/pj/" + packageNo + ".html" },
        { "serverTime", DemoFinance::serverTime() } };
    if (packageStat == "05") {
        detail["packageAttr"] = Json::array({ "银行承兑", "短期", "新手" });
        detail["packageActivityExplain"]
            = Json::array({ { { "aeName", "notice1" }, { "aeShortName", "票据理财新客首投加息1%" },
                                { "linkSite", "https://m.tulo.example/finance/pj_activity.html" } },
                { { "aeName", "notice2" }, { "aeShortName", "每周三票据理财日" } } });
        detail["activityPackageTitle"] = Json::array({
            { { "atName", "投资满1000元返现10元" }, { "atShortName", "返现" }, { "atColor", "#FF9900" } },
            { { "atName", "首次投资加息1%" }, { "atShortName", "加息" }, { "atColor", "#FF5E5E" } },
            { { "atName", "投资满5000元送50元理财券" }, { "atShortName", "送券" }, { "atColor", "#3399FF" } },
            { { "atName", "邀请好友投资各得20元" }, { "atShortName", "邀请" }, { "atColor", "#33AA66" } },
            { { "atName", "活动期间累计投资满10000元，赠送100积分" }, { "atShortName", "积分好礼限时加赠百分百" },
                { "atColor", "#9966CC" } },
        });
    }
    return detail;
}

}

// The detail of a product of the family's list.
DEMO_FINANCE_REQUEST(P100000003)
{
    auto product = billProduct(params, state);
    if (product.is_null())
        return { .resDesc = "产品不存在" };
    return { .data = billDetail(product, state) };
}

// The purchase verification: it answers for every product, and only one on sale may be bought; the others say why
// in the answer itself, with the stock as it is now.
DEMO_FINANCE_REQUEST(P100000008)
{
    auto product = billProduct(params, state);
    if (product.is_null())
        return { .resDesc = "产品不存在" };
    auto packageStat = DemoJson::string(product, "packageStat");
    Json answer { { "packageStat", packageStat }, { "leftAmount", billMoney(billLeft(product, state)) },
        { "leftAmountUnit", "元" }, { "soldPro", product["soldPro"] }, { "soldProUnit", "%" } };
    if (packageStat == "06")
        answer["resDesc"] = "该产品已抢光";
    else if (packageStat == "04")
        answer["resDesc"] = "该产品尚未开始销售";
    else if (packageStat != "05" && packageStat != "A1")
        answer["resDesc"] = "该产品暂不可购买";
    return { .data = answer };
}

// The expected profit of an amount at a rate for a number of days, with or without a product.
DEMO_FINANCE_REQUEST(P100000009)
{
    auto amount = Decimal::fromString(DemoJson::text(params, "orderAmount"));
    auto rate = Decimal::fromString(DemoJson::text(params, "packageRate"));
    auto days = Decimal::fromString(DemoJson::text(params, "investPeriod"));
    if (amount.isNaN() || rate.isNaN() || days.isNaN())
        return { .resDesc = "请输入正确的计算参数" };
    auto profit = amount.multiply(rate)
                      .divide(Decimal::fromInteger(100))
                      .multiply(days)
                      .divide(Decimal::fromInteger(365))
                      .roundedToScale(2, RoundingMode::Plain);
    return { .data = { { "userProfit", billMoney(profit) } } };
}

// The fill-order data of a bill product.
DEMO_FINANCE_FAMILY_REQUEST(P500000002, 010)
{
    auto product = billProduct(params, state);
    if (product.is_null())
        return { .resDesc = "产品不存在" };
    return { .data = { { "packageNm", product["packageNm"] }, { "packageRate", product["packageRate"] },
                 { "packageRateUnit", "%" }, { "packageIssueAmount", "100000" }, { "packageIssueAmountUnit", "元" },
                 { "investPeriod", product["packagePeriod"] }, { "investPeriodUnit", "天" },
                 { "packageStopDt", "2027-03-19" }, { "packageLeftAmount", billMoney(billLeft(product, state)) },
                 { "packageLeftAmountUnit", "元" }, { "purchaseAmount", billMinimum }, { "purchaseAmountUnit", "元" },
                 { "limitPerTxn", billLimit }, { "limitPerTxnUnit", "元" }, { "unitAmount", "1000" },
                 { "unitAmountUnit", "元" },
                 { "couponAvaliableCount", DemoJson::text(params, "userNo").empty() ? "0" : "2" } } };
}

// An order: checked against the minimum, the limit and what is left, then taken from what is left.
DEMO_FINANCE_REQUEST(P100000005)
{
    auto product = billProduct(params, state);
    if (product.is_null())
        return { .resDesc = "产品不存在" };
    auto left = billLeft(product, state);
    Json body { { "packageNo", product["packageNo"] }, { "packageLeftAmount", billMoney(left) },
        { "packageLeftAmountUnit", "元" } };
    auto amount = Decimal::fromString(DemoJson::text(params, "orderAmount"));
    if (amount.isNaN() || amount.compare(Decimal::fromString(billMinimum)) < 0)
        return { .data = body, .resDesc = std::string("购买金额不能低于") + billMinimum + "元" };
    if (amount.compare(Decimal::fromString(billLimit)) > 0)
        return { .data = body, .resDesc = std::string("超过单笔限额") + billLimit + "元" };
    if (amount.compare(left) > 0)
        return { .data = body, .resDesc = "可投金额不足" };
    auto pay = DemoFinance::orderPayAmount(state, params, billMoney(amount));
    if (!pay)
        return { .data = body, .resDesc = "该理财券不满足使用条件" };
    auto& run = state.section("financeBill");
    auto remaining = left.subtract(amount);
    auto packageNo = DemoJson::string(product, "packageNo");
    run["left"][packageNo] = billMoney(remaining);
    auto count = DemoJson::integer(run, "count", 0) + 1;
    run["count"] = count;
    char orderNo[32];
    std::snprintf(orderNo, sizeof orderNo, "PJO2026%06d", count);
    auto money = billMoney(amount);
    run["orders"][orderNo] = { { "orderMoney", money }, { "payMoney", *pay }, { "orderType", "26" },
        { "packageNo", packageNo }, { "packageNm", product["packageNm"] }, { "buyTime", billClock() },
        { "deadline", NSDate::date().timeIntervalSince1970() + billPayMinutes * 60.0 },
        { "payNote", "温馨提示：票据理财到期后本金和收益将自动转入您的稳钱袋" } };
    return { .data
        = { { "orderNo", orderNo }, { "packageNo", packageNo }, { "orderAmount", *pay }, { "orderAmountUnit", "元" },
            { "packageLeftAmount", billMoney(remaining) }, { "packageLeftAmountUnit", "元" }, { "orderStat", "B001" },
            { "leftPayTime", std::to_string(billPayMinutes * 60) } } };
}

// The purchase agreement the detail and the fill order open.
DEMO_STORE_ROUTES(billAgreement)
{
    store.route("GET", "/bill_user_agreement.html", DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) {
        return DemoReply { .contentType = "text/html; charset=utf-8",
            .body = "<html><head><meta charset=\"utf-8\"><title>票据理财用户协议</title></head><body>"
                    "<h1>票据理财产品购买协议</h1><p>投资有风险，购买需谨慎。</p></body></html>" };
    });
}

namespace {

const char* billStateName(const std::string& stat)
{
    return stat == "B001" ? "待支付" : stat == "B002" ? "还款中" : stat == "B003" ? "已还款" : "已取消";
}

// The member's trades, newest first: the run's orders, then the seeds. A seed awaiting payment becomes an order of
// the run the first time the list is asked for, its seconds left counted from then, so that the cashier can pay it.
Json billTrades(DemoState& state)
{
    auto& run = state.section("financeBill");
    auto seeds = DemoFinance::familyData("bill").value("trades", Json::array());
    auto now = NSDate::date().timeIntervalSince1970();
    if (!run.contains("tradesAsked")) {
        run["tradesAsked"] = now;
        for (auto& seed : seeds)
            if (seed.contains("leftSeconds") && seed["leftSeconds"].is_number())
                run["orders"][DemoJson::string(seed, "orderNo")]
                    = { { "orderMoney", seed["orderAmount"] }, { "payMoney", seed["orderAmount"] },
                          { "orderType", "26" }, { "packageNo", seed["packageNo"] }, { "packageNm", seed["packageNm"] },
                          { "buyTime", seed["buyTime"] }, { "deadline", now + seed["leftSeconds"].get<double>() },
                          { "payLimitNote", "请在30分钟内完成支付" } };
    }
    Json trades = Json::array();
    auto orders = run.value("orders", Json::object());
    for (auto& [orderNo, order] : orders.items()) {
        auto placed = DemoFinance::runOrder(state, orderNo).value_or(order);
        auto stat = DemoJson::string(placed, "oderStat");
        trades.insert(trades.begin(),
            Json { { "orderNo", orderNo }, { "orderStat", stat }, { "orderStatNm", billStateName(stat) },
                { "packageNm", DemoJson::string(order, "packageNm") },
                { "packageNo", DemoJson::string(order, "packageNo") },
                { "orderAmount", DemoJson::string(order, "payMoney") }, { "orderAmountUnit", "元" },
                { "buyTime", DemoJson::string(order, "buyTime") },
                { "leftTime", stat == "B001" ? DemoJson::string(placed, "leftTime") : std::string("0") },
                { "isYuyueOrder", "010" } });
    }
    for (auto& trade : seeds)
        if (!trade.contains("leftSeconds"))
            trades.push_back(trade);
    return trades;
}

// The holdings: the run's paid orders, then the seeds.
Json billHoldings(DemoState& state)
{
    Json holdings = Json::array();
    auto orders = state.section("financeBill").value("orders", Json::object());
    for (auto& [orderNo, order] : orders.items()) {
        if (DemoJson::string(DemoFinance::runOrder(state, orderNo).value_or(order), "oderStat") != "B002")
            continue;
        holdings.insert(holdings.begin(),
            Json { { "orderNo", orderNo }, { "packageNo", DemoJson::string(order, "packageNo") },
                { "packageNm", DemoJson::string(order, "packageNm") }, { "packageRate", "6.5" },
                { "packageRateUnit", "%" }, { "orderMoney", DemoJson::string(order, "payMoney") },
                { "orderMoneyUnit", "元" }, { "userProfit", "0.00" }, { "userProfitUnit", "元" },
                { "packageStopTm", "" }, { "packageStat", "01" }, { "packageStatNm", "持有中" },
                { "contractUrlWap", "/pj" }, { "contractUrl", "/contract.html?orderNo=" + orderNo },
                { "isYuyueOrder", "010" } });
    }
    for (auto& holding : DemoFinance::familyData("bill").value("holdings", Json::array()))
        holdings.push_back(holding);
    return holdings;
}

}

// The member's trades, ten a page, with the states to filter on and the server's clock.
DEMO_FINANCE_REQUEST(P100000012)
{
    auto trades = DemoFinance::rowsInState(billTrades(state), "orderStat", DemoJson::text(params, "orderStat"));
    auto page = DemoFinance::listPage(trades, params);
    page["orderStatList"] = DemoFinance::familyData("bill").value("tradeStates", Json::array());
    page["serverTime"] = DemoFinance::serverTime();
    return { .data = page };
}

// One trade's detail: the trade, the common terms and the trade's own totals, bank and coupons.
DEMO_FINANCE_REQUEST(P100000007)
{
    auto orderNo = DemoJson::text(params, "orderNo");
    auto placed = state.section("financeBill").value("orders", Json::object()).value(orderNo, Json());
    auto detail = DemoFinance::tradeDetail(billTrades(state), orderNo, DemoFinance::familyData("bill"), placed, {});
    if (!detail)
        return { .resDesc = "订单不存在" };
    return { .data = *detail };
}

// The member's holdings with the totals, ten a page.
DEMO_FINANCE_REQUEST(P100000010)
{
    return { .data = DemoFinance::holdingsPage(
                 billHoldings(state), params, DemoFinance::familyData("bill").value("holdingStates", Json::array())) };
}

// The contract page of a holding, on the finance web host.
DEMO_STORE_ROUTES(billContract)
{
    store.route("GET", "/pj/contract.html", DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) {
        return DemoReply { .contentType = "text/html; charset=utf-8",
            .body = "<html><head><meta charset=\"utf-8\"><title>票据理财产品合同</title></head><body>"
                    "<h1>票据理财产品合同</h1><p>甲方通过途洛金融购买银行承兑汇票类理财产品，到期兑付本息。</p>"
                    "</body></html>" };
    });
}
