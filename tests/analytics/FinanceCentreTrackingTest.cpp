/*
 * Checks the finance page views and actions recorded by two table classes, including the order and
 * payment pages that both of them produce. Shared builders hold the common shape of a page, an
 * order success page and a payment success page, so the expected lists show what varies. The
 * product family word runs through the names, the levels and the products string, which makes it
 * the main input to follow. Null, empty and non-string arguments are covered because callers pass
 * JSON values.
 */
#include "src/analytics/tables/TLFYBPMaiMa.h"
#include "src/analytics/tables/TLMJinRongMaiMa.h"

#include "tests/analytics/TrackingRecords.h"

#include <nlohmann/json.hpp>

namespace {

// Builds the seven keys shared by the expected pages; channel and previous page have defaults
// because few cases change them.
AnalyticsData centrePage(const std::string& prop1, const std::string& prop2, const std::string& prop3,
    const std::string& prop4, const std::string& prop6, const std::string& channel = "途洛金融",
    const std::string& prop27 = "上一页")
{
    return { { "channel", channel }, { "prop1", prop1 }, { "prop2", prop2 }, { "prop3", prop3 }, { "prop4", prop4 },
        { "prop6", prop6 }, { "prop27", prop27 } };
}

TableRecord financeOrderSuccess(
    const std::string& family, const std::string& products, const std::string& orderId, const std::string& prop27)
{
    auto name = "途洛金融:购物流程:" + family + ":订单成功页";
    auto data = centrePage("途洛金融:" + family, "途洛金融:购物流程:" + family, name, "途洛金融:购物流程",
        "途洛金融理财产品订单成功页", "途洛金融", prop27);
    // The order id is expected under three keys, which all have to agree. The merge just adds
    // keys, as none of these occur in the page data.
    data.merge(AnalyticsData { { "events", "purchase" }, { "products", products }, { "eVar11", orderId },
        { "Transaction ID", orderId }, { "purchase ID", orderId } });
    return { State, name, data };
}

// The payment page shares the layout of the order page but has no products or order id, just the
// payment way in eVar5.
TableRecord financePaySuccess(const std::string& family, const std::string& payWay)
{
    auto name = "途洛金融:支付流程:" + family + ":支付成功页";
    auto data = centrePage(
        "途洛金融:" + family, "途洛金融:支付流程:" + family, name, "途洛金融:支付流程", "途洛金融理财产品支付成功页");
    data.emplace("eVar5", payWay);
    return { State, name, data };
}

}

using FinanceCentreTracking = TrackingTest;

TEST_F(FinanceCentreTracking, CentreTabsAndListPages)
{
    // One call per page, in the order of the expected list. They share the same previous page, so
    // the differences lie in names, levels and channels.
    TLMJinRongMaiMa::stateJinRongHomeProp27("上一页", true);
    TLMJinRongMaiMa::stateJinRongLiCaiProp27("上一页");
    TLMJinRongMaiMa::stateJROneWinningMainViewName("duro", "上一页");
    TLMJinRongMaiMa::stateMyJinRongPageMaiMa("上一页");
    TLMJinRongMaiMa::ZCHomePageStateMaiMa("上一页");
    TLMJinRongMaiMa::stateJRVipShouYeName("票据", "上一页");
    TLMJinRongMaiMa::stateJinRongBookPageMaiMa("上一页");
    TLMJinRongMaiMa::stateMyJRBookOrdersPageMaiMa("上一页");
    // For pages that repeat their name in prop1, prop2, prop3, prop4 and prop6; the remaining
    // pages are written out because at least one of those differs.
    auto flat = [](const std::string& name, const std::string& channel = "途洛金融") {
        return TableRecord { State, name, centrePage(name, name, name, name, name, channel) };
    };
    const std::string list = "途洛金融:理财列表页";
    const std::string draw = "途洛金融:duro:首页";
    const std::string crowdfunding = "途洛众筹:首页";
    const std::string bills = "途洛金融:票据:首页";
    const std::string booking = "途洛金融:预约理财:首页";
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            flat("途洛金融:首页"),
            { State, list, centrePage(list, list, list, list, "途洛金融理财产品列表页") },
            { State, draw, centrePage("途洛金融:duro", draw, draw, draw, "途洛金融理财产品首页") },
            flat("我的途洛:我的金融", "我的金融"),
            { State, crowdfunding,
                centrePage(crowdfunding, crowdfunding, crowdfunding, "众筹首页", "众筹首页", "途洛众筹") },
            { State, bills, centrePage("途洛金融:票据理财", bills, bills, bills, "途洛金融理财产品首页") },
            { State, booking, centrePage(booking, booking, booking, booking, "途洛金融:预约理财") },
            flat("我的途洛:我的预约", "我的金融"),
        }));
}

TEST_F(FinanceCentreTracking, OrderSuccessProductsAndOrderKeys)
{
    // The ids are JSON values so that one table can hold text, a number and null.
    struct Case {
        const char* label;
        Json productID;
        Json orderID;
        const char* products;
        const char* orderKeys;
    } cases[] = {
        { "booking", nullptr, "B1", ";预约众筹;;1000;;eVar50=预约金融", "B1" },
        { "product id", "P7", "O1", ";预约众筹;;1000;;eVar50=预约金融|eVar27=P7", "O1" },
        { "empty product id", "", "O1", ";预约众筹;;1000;;eVar50=预约金融", "O1" },
        { "number product id", 7, "O1", ";预约众筹;;1000;;eVar50=预约金融", "O1" },
        { "null order id", nullptr, nullptr, ";预约众筹;;1000;;eVar50=预约金融", "" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.label);
        TLMJinRongMaiMa::stateJinRongOrderSuccessPageMaiMa(
            "上一页", "预约众筹", row.productID, "1000", row.orderID, "预约金融");
        // Records are taken inside the loop, so a row is compared with exactly the one record it
        // caused.
        EXPECT_EQ(takeRecords(),
            std::vector<TableRecord> { financeOrderSuccess("预约众筹", row.products, row.orderKeys, "上一页") });
    }
    // Every booked package family shares the booking's eVar50 word.
    for (auto family : { "预约票据理财", "预约聚金盒理财", "预约众筹", "预约固收理财", "预约不限产品" }) {
        SCOPED_TRACE(family);
        // An empty amount keeps its place: the products string still has all its semicolons, with
        // nothing between the last four.
        TLMJinRongMaiMa::stateJinRongOrderSuccessPageMaiMa("上一页", family, nullptr, "", "B2", "预约金融");
        EXPECT_EQ(takeRecords(),
            std::vector<TableRecord> {
                financeOrderSuccess(family, ";" + std::string(family) + ";;;;eVar50=预约金融", "B2", "上一页") });
    }
    // With everything null a record is still sent. The separators survive as ";;;;;eVar50=", and
    // the name keeps two colons in a row where the family would stand.
    TLMJinRongMaiMa::stateJinRongOrderSuccessPageMaiMa(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(takeRecords(), std::vector<TableRecord> { financeOrderSuccess("", ";;;;;eVar50=", "", "") });
}

TEST_F(FinanceCentreTracking, CashierPagesUseTheFamilyWord)
{
    // This products string ends in a bare "|" after the family word, and the package id PKG1
    // appears nowhere in the record.
    TLFYBPMaiMa::stateYBPOrderPayWithOrderType("千合理财", "上一页", "PKG1", "O9", "500.00");
    TLFYBPMaiMa::stateYBPOrderPayWithOrderType("", "上一页", "PKG1", nullptr, "500.00");
    // The family word becomes the channel and part of prop1 and prop3, while prop2 stays without
    // it.
    TLFYBPMaiMa::stateYBPQuickPayPageWithProp27("上一页", "聚金盒理财");
    TLFYBPMaiMa::stateYBPAddBankCardPageWithProp27("上一页");
    TLFYBPMaiMa::stateYBPHolderInfPageWithProp27("上一页");
    // This call puts "快捷支付:" in front of the bank text, whereas the next one, of the same name in
    // the other class, passes the payment way on as given.
    TLFYBPMaiMa::stateYBPPaySuccessWithProp27("上一页", "票据理财", "招商银行(1234)");
    TLMJinRongMaiMa::stateYBPPaySuccessWithProp27("上一页", "duro", "余额支付");
    const std::string quickPay = "支付流程:聚金盒理财:快捷支付";
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            // The QianHe cashier order names its family "千合理财": no product id part.
            financeOrderSuccess("千合理财", ";千合理财;;500.00;;eVar50=千合理财|", "O9", "上一页"),
            financeOrderSuccess("", ";;;500.00;;eVar50=|", "", "上一页"),
            { State, quickPay,
                centrePage(
                    "支付流程:聚金盒理财", "支付流程:快捷支付", quickPay, "支付流程", "快捷支付", "聚金盒理财") },
            { State, "支付流程:添加银行卡",
                centrePage("支付流程:添加银行卡", "支付流程:添加银行卡", "支付流程:添加银行卡", "支付流程",
                    "添加银行卡", "支付流程") },
            { State, "支付流程:持卡人信息",
                centrePage("支付流程:持卡人信息", "支付流程:持卡人信息", "支付流程:持卡人信息", "支付流程",
                    "持卡人信息", "支付流程") },
            financePaySuccess("票据理财", "快捷支付:招商银行(1234)"),
            financePaySuccess("duro", "余额支付"),
        }));
}

TEST_F(FinanceCentreTracking, ClickPathsAndTheGoldEntrance)
{
    // The first two arguments are joined in reverse: the page label leads, then the block, the
    // element and the index, giving "票据首页:首焦:焦点图:1".
    TLMJinRongMaiMa::actionJRVipHomeVCAllClickEventTemplet("首焦", "票据首页", "焦点图", 1, "途洛金融:票据:首页");
    // An array and a null are left out along with their colons, so the path ends after the block.
    // The null page name gives an action with an empty name.
    TLMJinRongMaiMa::actionJRVipHomeVCAllClickEventTemplet("首焦", "票据首页", Json::array(), nullptr, nullptr);
    // The key of this action is spelled evar39 with a small v, unlike the click path above, and
    // the match is case-sensitive. A null path, as in the next call, keeps the key with an empty
    // value.
    TLMJinRongMaiMa::actionJRGoldMaiMaPageName("途洛金融:首页", "金融首页:快捷入口:途洛黄金");
    TLMJinRongMaiMa::actionJRGoldMaiMaPageName("途洛金融:首页", nullptr);
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { Action, "途洛金融:票据:首页", { { "eVar39", "票据首页:首焦:焦点图:1" } } },
            { Action, "", { { "eVar39", "票据首页:首焦" } } },
            { Action, "途洛金融:首页", { { "evar39", "金融首页:快捷入口:途洛黄金" } } },
            { Action, "途洛金融:首页", { { "evar39", "" } } },
        }));
}
