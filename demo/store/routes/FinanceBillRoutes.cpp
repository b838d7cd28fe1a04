// The demo finance service's bill products: the detail of every product of the family's list ("P100000003"), the
// purchase verification ("P100000008"), the expected profit ("P100000009": amount × rate / 100 × days / 365 to two
// places, in decimal), the fill-order data ("P500000002" for "010") and the order submit ("P100000005"), with the
// purchase agreement page. Orders lower the amount left of their product for the run (state "financeBill") and
// wait 30 minutes for their payment; an amount under the minimum, over the limit or over what is left is refused
// in the service's words with the amount left. A product on sale shows two notices (one linked), five promotion
// entries (one with a badge too wide to stand beside its text) and three tags; the one about to start begins in
// 3725 seconds.

#include "demo/store/routes/FinanceRoutes.h"

#include "demo/store/routes/DemoCatalogue.h"

#include "demo/store/DemoStore.h"

#include "platform/core/Decimal.h"
#include "platform/core/NSDate.h"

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
    auto& run = state.section("financeBill");
    auto remaining = left.subtract(amount);
    auto packageNo = DemoJson::string(product, "packageNo");
    run["left"][packageNo] = billMoney(remaining);
    auto count = run.value("count", 0) + 1;
    run["count"] = count;
    char orderNo[32];
    std::snprintf(orderNo, sizeof orderNo, "PJO2026%06d", count);
    auto money = billMoney(amount);
    run["orders"][orderNo] = { { "orderMoney", money }, { "payMoney", money }, { "orderType", "26" },
        { "packageNo", packageNo }, { "packageNm", product["packageNm"] },
        { "deadline", NSDate::date().timeIntervalSince1970() + billPayMinutes * 60.0 },
        { "payNote", "温馨提示：票据理财到期后本金和收益将自动转入您的稳钱袋" } };
    return { .data
        = { { "orderNo", orderNo }, { "packageNo", packageNo }, { "orderAmount", money }, { "orderAmountUnit", "元" },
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
