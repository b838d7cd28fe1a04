// The demo finance service's fixed-income products: the overview of every product of the family's list
// ("P300000003"), the buy check ("P300000005"), the fill-order data ("P500000002" for "040") and the order submit
// ("P300000007"), with the purchase agreement page. Orders lower the amount left of their product for the run (state
// "financeFixedIncome", in decimal); an amount under the minimum, over the limit or over what is left is refused in
// the service's words with the amount left. A product on sale shows two notices (one linked), three activities and
// three tags; the one about to start begins in 3725 seconds. The member's trades ("P300000010"), a trade's detail
// ("P300000011") and the holdings ("P300000009") are the run's orders before the seeds of
// demo/data/finance/fixedincome.json: an order of the run awaits payment ("B001") for 15 minutes on the run's clock,
// is repaying ("B002") once the cashier has paid it and closed ("B004") when its time is up; the holdings' totals
// are summed from the holdings in decimal, paid orders of the run included.

#include "demo/store/routes/FinanceRoutes.h"

#include "demo/store/routes/FinanceFamilyTable.h"

#include "demo/store/routes/DemoCatalogue.h"

#include "demo/store/DemoStore.h"

#include "platform/core/Decimal.h"

#include <nlohmann/json.hpp>

namespace {

const FinanceFamilyTable& fixedIncomeTable() { return DemoFinance::fixedIncomeTable(); }

Json fixedIncomeProduct(const Json& params, DemoState& state) { return fixedIncomeTable().product(params, state); }


Json fixedIncomeOverview(const Json& product, DemoState& state)
{
    auto overview = fixedIncomeTable().saleFigures(product, state);
    overview.update({ { "packageType", "固定收益" }, { "coopPartner", product["coopPartner"] },
        { "coopPartnerDesc", "专业资产管理机构" }, { "packageExc", "期限短，收益稳定" },
        { "pacakgeInfo", "由途洛资管发行的固定收益类理财产品。" }, { "note", "到期后3个工作日内" },
        { "payType", "到期还本付息" }, { "buyRule", "100元起投，按100元递增" }, { "purpose", "补充流动资金" },
        { "totalAmount",
            DemoFinance::issueRepayment(
                DemoJson::string(product, "packageRate"), DemoJson::string(product, "packagePeriod")) },
        { "totalAmountUnit", "元" }, { "packageAttr", product.value("packageAttr", Json::array()) } });
    DemoFinance::addSaleTagsAndCampaign(
        overview, product, "固收理财到期返现", "https://m.tulo.example/finance/gs_activity.html");
    return overview;
}

}

// The overview of a product of the family's list.
DEMO_FINANCE_REQUEST(P300000003)
{
    auto product = fixedIncomeProduct(params, state);
    if (product.is_null())
        return { .resDesc = "产品不存在" };
    return { .data = fixedIncomeOverview(product, state) };
}

// The buy check: only a product on sale may be bought; a refusal still tells the state and amounts.
DEMO_FINANCE_REQUEST(P300000005)
{
    auto product = fixedIncomeProduct(params, state);
    if (product.is_null())
        return { .resDesc = "产品不存在" };
    auto packageStat = DemoJson::string(product, "packageStat");
    auto answer = fixedIncomeTable().stockFigures(product, state);
    if (packageStat != "05")
        return { .data = answer, .resDesc = packageStat == "06" ? "该产品已投满" : "该产品暂不可购买" };
    if (auto refusal = DemoFinance::newcomerRefusal(state, product, DemoFinance::callerLoginName()))
        return { .data = answer, .resDesc = *refusal };
    return { .data = answer };
}

// The fill-order data of a fixed-income product.
DEMO_FINANCE_FAMILY_REQUEST(P500000002, 040)
{
    auto product = fixedIncomeProduct(params, state);
    if (product.is_null())
        return { .resDesc = "产品不存在" };
    auto figures = fixedIncomeTable().fillOrderFigures(product, state);
    figures.update({ { "packageNo", product["packageNo"] },
        { "packageIssueVal", DemoFinance::money(Decimal::fromInteger(100000)) }, { "packageIssueValUnit", "元" },
        { "packagePeriod", product["packagePeriod"] }, { "packagePeriodUnit", "天" }, { "payBackNote", "到期还本付息" },
        { "serverTime", DemoFinance::serverTime() } });
    return { .data = figures };
}

// An order: checked against the minimum, the limit and what is left, then taken from what is left.
DEMO_FINANCE_REQUEST(P300000007)
{
    auto product = fixedIncomeProduct(params, state);
    if (product.is_null())
        return { .resDesc = "产品不存在" };
    auto placed = fixedIncomeTable().placeOrder(product, params, state);
    if (placed.orderNo.empty())
        return placed.refusal;
    auto figures = fixedIncomeTable().placedFigures(product, placed);
    figures.update({ { "leftTime", std::to_string(static_cast<int>(fixedIncomeTable().paySeconds)) },
        { "serverTime", DemoFinance::serverTime() } });
    return { .data = figures };
}

// The member's trades, ten a page, with the states to filter on.
DEMO_FINANCE_REQUEST(P300000010)
{
    auto trades = DemoFinance::rowsInState(fixedIncomeTable().trades(state, DemoFinance::callerLoginName()),
        "orderStat", DemoJson::text(params, "orderStat"));
    auto page = DemoFinance::listPage(trades, params);
    page["orderStatList"] = fixedIncomeTable().data().value("tradeStates", Json::array());
    return { .data = page };
}

// One trade's detail: the trade, the common terms and the trade's own repayments, totals and coupons.
DEMO_FINANCE_REQUEST(P300000011)
{
    auto orderNo = DemoJson::text(params, "orderNo");
    auto orders = state.section("financeFixedIncome").value("orders", Json());
    auto placed = orders.is_object() ? orders.value(orderNo, Json()) : Json();
    auto detail = DemoFinance::tradeDetail(fixedIncomeTable().trades(state, DemoFinance::callerLoginName()), orderNo,
        DemoFinance::ownedSeeds(fixedIncomeTable().data(), state, DemoFinance::callerLoginName()), placed);
    if (!detail)
        return { .resDesc = "订单不存在" };
    return { .data = *detail };
}

// The member's holdings with the totals, ten a page.
DEMO_FINANCE_REQUEST(P300000009)
{
    return { .data = DemoFinance::holdingsPage(fixedIncomeTable().holdings(state, DemoFinance::callerLoginName()),
                 params, fixedIncomeTable().data().value("holdingStates", Json::array())) };
}

// The contract page of a holding, on the finance web host.
DEMO_STORE_ROUTES(fixedIncomeContract)
{
    store.route("GET", "/gs/contract.html", DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) {
        return DemoReply { .contentType = "text/html; charset=utf-8",
            .body
            = "<html><head><meta charset=\"utf-8\"><title>固收理财产品合同</title></head><body>"
              "<h1>固收理财产品合同</h1><p>甲方通过途洛金融购买固定收益类理财产品，到期还本付息。</p></body></html>" };
    });
}

// The purchase agreement the overview and the fill order open.
DEMO_STORE_ROUTES(fixedIncomeAgreement)
{
    store.route("GET", "/fixedgain_user_agreement.html", DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) {
        return DemoReply { .contentType = "text/html; charset=utf-8",
            .body = "<html><head><meta charset=\"utf-8\"><title>固收理财用户协议</title></head><body>"
                    "<h1>固收理财产品购买协议</h1><p>投资有风险，购买需谨慎。</p></body></html>" };
    });
}
