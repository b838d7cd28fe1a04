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

#include "demo/store/routes/FinanceFamilyTable.h"

#include "demo/store/routes/DemoCatalogue.h"

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"

#include "platform/core/Decimal.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace {

const FinanceFamilyTable& billTable() { return DemoFinance::billTable(); }

Json billProduct(const Json& params, DemoState& state) { return billTable().product(params, state); }


Json billDetail(const Json& product, DemoState& state)
{
    auto detail = billTable().saleFigures(product, state);
    detail.update({ { "packageTypeNm", "银行承兑汇票" }, { "supplierNm", "途洛票据服务" },
        { "accOrgNm", product["accOrgNm"] }, { "rePayDate", "到期后1个工作日内" }, { "returnType", "到期一次还本付息" },
        { "ensureType", "银行承兑，到期兑付" }, { "buyRule", "1000元起投，按1000元递增，单笔限额50000元" } });
    DemoFinance::addSaleTagsAndCampaign(
        detail, product, "票据理财返现送券", "https://m.tulo.example/finance/pj_activity.html");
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
    auto answer = billTable().stockFigures(product, state);
    if (packageStat == "06")
        answer["resDesc"] = "该产品已抢光";
    else if (packageStat == "04")
        answer["resDesc"] = "该产品尚未开始销售";
    else if (packageStat != "05" && packageStat != "A1")
        answer["resDesc"] = "该产品暂不可购买";
    else if (auto refusal = DemoFinance::newcomerRefusal(state, product, DemoFinance::callerLoginName()))
        answer["resDesc"] = *refusal;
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
    return { .data = { { "userProfit", DemoFinance::money(profit) } } };
}

// The day a bill product matures: its own, else its period (days) after today.
std::string billStopDay(const Json& product)
{
    auto stop = DemoJson::text(product, "packageStopDt");
    if (!stop.empty())
        return stop;
    return DemoClock::day(std::atof(DemoJson::text(product, "packagePeriod").c_str()));
}

// The fill-order data of a bill product.
DEMO_FINANCE_FAMILY_REQUEST(P500000002, 010)
{
    auto product = billProduct(params, state);
    if (product.is_null())
        return { .resDesc = "产品不存在" };
    auto figures = billTable().fillOrderFigures(product, state);
    figures.update({ { "packageIssueAmount", "100000" }, { "packageIssueAmountUnit", "元" },
        { "investPeriod", product["packagePeriod"] }, { "investPeriodUnit", "天" },
        { "packageStopDt", billStopDay(product) } });
    return { .data = figures };
}

// An order: checked against the minimum, the limit and what is left, then taken from what is left.
DEMO_FINANCE_REQUEST(P100000005)
{
    auto product = billProduct(params, state);
    if (product.is_null())
        return { .resDesc = "产品不存在" };
    auto placed = billTable().placeOrder(product, params, state);
    if (placed.orderNo.empty())
        return placed.refusal;
    auto figures = billTable().placedFigures(product, placed);
    figures["leftPayTime"] = std::to_string(static_cast<int>(billTable().paySeconds));
    return { .data = figures };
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

// The member's trades, ten a page, with the states to filter on and the server's clock.
DEMO_FINANCE_REQUEST(P100000012)
{
    auto trades = DemoFinance::rowsInState(
        billTable().trades(state, DemoFinance::callerLoginName()), "orderStat", DemoJson::text(params, "orderStat"));
    auto page = DemoFinance::listPage(trades, params);
    page["orderStatList"] = billTable().data().value("tradeStates", Json::array());
    page["serverTime"] = DemoFinance::serverTime();
    return { .data = page };
}

// One trade's detail: the trade, the common terms and the trade's own totals, bank and coupons.
DEMO_FINANCE_REQUEST(P100000007)
{
    auto orderNo = DemoJson::text(params, "orderNo");
    auto orders = state.section("financeBill").value("orders", Json());
    auto placed = orders.is_object() ? orders.value(orderNo, Json()) : Json();
    auto detail = DemoFinance::tradeDetail(billTable().trades(state, DemoFinance::callerLoginName()), orderNo,
        DemoFinance::ownedSeeds(billTable().data(), state, DemoFinance::callerLoginName()), placed);
    if (!detail)
        return { .resDesc = "订单不存在" };
    return { .data = *detail };
}

// The member's holdings with the totals, ten a page.
DEMO_FINANCE_REQUEST(P100000010)
{
    return { .data = DemoFinance::holdingsPage(billTable().holdings(state, DemoFinance::callerLoginName()), params,
                 billTable().data().value("holdingStates", Json::array())) };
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
