/*
 * Calls the static tracking methods of four finance tables and compares the records they leave
 * with hand-built ones. financePage builds a page view, productViewKeys and checkoutKeys supply
 * the event and product keys that some pages add, and financeClick builds a tap whose path sits in
 * eVar39. takeRecords() hands over what was recorded since it was last called, in call order, so
 * expected lists must follow the order of the calls above them.
 */
#include "src/analytics/tables/TLFP2PMaiMa.h"
#include "src/analytics/tables/TLFPJMaiMa.h"
#include "src/analytics/tables/TLGSMaiMa.h"
#include "src/analytics/tables/TLMQHMaiMa.h"

#include "tests/analytics/TrackingRecords.h"

#include <nlohmann/json.hpp>

namespace {

// The parameters jump from prop4 to prop6 because these pages set no prop5. A record is compared
// as a whole, so a key too many fails a test just as a wrong value does.
TableRecord financePage(const std::string& name, const std::string& prop1, const std::string& prop2,
    const std::string& prop3, const std::string& prop4, const std::string& prop6, AnalyticsData extra = {},
    const std::string& channel = "途洛金融")
{
    // prop27 is fixed, so a page compared through this helper must have been tracked with "上一页" as
    // its previous page.
    AnalyticsData data { { "channel", channel }, { "prop1", prop1 }, { "prop2", prop2 }, { "prop3", prop3 },
        { "prop4", prop4 }, { "prop6", prop6 }, { "prop27", "上一页" } };
    // merge() moves entries out of its argument, which is why extra is taken by value and not as a
    // const reference. A key already in data would keep its value; the keys passed in here, events
    // and products, do not clash.
    data.merge(extra);
    return { State, name, data };
}

// Used for product detail pages. Both event names go into one comma-separated string, not into two
// entries.
AnalyticsData productViewKeys(const std::string& products)
{
    return { { "events", "prodView,event3" }, { "products", products } };
}

AnalyticsData checkoutKeys(const std::string& products)
{
    return { { "events", "scCheckout" }, { "products", products } };
}

// The name is the page the tap happened on; the path often starts with a shortened form of it,
// such as "票据首页" for "途洛金融:票据:首页".
TableRecord financeClick(const std::string& name, const std::string& path)
{
    return { Action, name, { { "eVar39", path } } };
}

}

using FinanceProductTracking = TrackingTest;

// Walks four product families through home, detail and order page, twelve records in all. The
// product string depends on the family and not on the product opened: "聚金盒1号" appears in the page
// name, while products still says P2P理财.
TEST_F(FinanceProductTracking, FamilyPagesCarryTheirFixedProducts)
{
    TLFP2PMaiMa::stateP2PShouYeProp27("上一页");
    TLFP2PMaiMa::stateP2PGaiShuProp27("上一页", "聚金盒1号");
    TLFP2PMaiMa::stateP2PFillOrderProp27("上一页", "聚金盒1号");
    TLFPJMaiMa::stateBillHomePageMaiMa("上一页");
    TLFPJMaiMa::stateBillDetailPageMaiMa("上一页", "银票A");
    TLFPJMaiMa::stateBillFillOrderPageMaiMa("上一页", "银票A");
    TLGSMaiMa::stateGuShouShouYeWithProp27("上一页");
    TLGSMaiMa::stateGuShouXiangQingWithProp27("上一页", "固收B");
    TLGSMaiMa::stateGuShouFillOrderWithProp27("上一页");
    TLMQHMaiMa::stateQianHeShouYeProp27("上一页", true);
    TLMQHMaiMa::stateQianHeGoodDetailVCGoodName("千合C", "上一页", "Q9");
    TLMQHMaiMa::stateQianHeFillOrderProductid("Q9", "上一页");

    // These strings are matched to the last character. The first two end in "|", the fixed-income
    // one uses eVar29 in place of eVar50 and has no "|", and the 千合 one ends with the product id
    // "Q9" given to the calls.
    const char* p2p = ";P2P理财;;;;eVar50=P2P理财|";
    const char* bill = ";票据;;;;eVar50=票据|";
    const char* fixedIncome = ";固收理财;;;;eVar29=固收理财";
    const char* qianHe = ";千合;;;;eVar50=千合|eVar27=Q9";
    // For "票据" this gives "途洛金融:票据:首页" as name, prop2, prop3 and prop4, while prop1 stops at
    // "途洛金融:票据".
    auto home = [](const std::string& family) {
        auto name = "途洛金融:" + family + ":首页";
        return financePage(name, "途洛金融:" + family, name, name, name, "途洛金融理财产品首页");
    };
    // For "票据" and "银票A" the name and prop3 are "途洛金融:票据:银票A", and prop2 swaps the product for the
    // word 商品. The fixed-income detail page keeps the product in prop2 and has the family in
    // prop4, so it is written out with financePage below.
    auto detail = [](const std::string& family, const std::string& product, const std::string& products) {
        auto name = "途洛金融:" + family + ":" + product;
        return financePage(name, "途洛金融:" + family, "途洛金融:" + family + ":商品", name, "途洛金融:商品",
            "途洛金融理财产品详情页", productViewKeys(products));
    };
    // Name and prop3 are separate parameters because they differ for P2P理财; the other three
    // families pass the same text twice.
    auto fillOrder = [](const std::string& name, const std::string& family, const std::string& prop3,
                         const std::string& products) {
        return financePage(name, "途洛金融:" + family, "途洛金融:购物流程:" + family, prop3, "途洛金融:购物流程",
            "途洛金融理财产品填写订单页", checkoutKeys(products));
    };
    // The parentheses around the vector are needed: braces do not shield commas from the
    // preprocessor, which would otherwise split the list into several macro arguments.
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            home("P2P理财"),
            detail("P2P理财", "聚金盒1号", p2p),
            // The page name ends in "页", its third level does not; the package name changes nothing.
            fillOrder("途洛金融:购物流程:P2P理财:填写订单页", "P2P理财", "途洛金融:购物流程:P2P理财:填写订单", p2p),
            home("票据"),
            detail("票据", "银票A", bill),
            fillOrder("途洛金融:购物流程:票据:填写订单", "票据", "途洛金融:购物流程:票据:填写订单", bill),
            home("固收理财"),
            financePage("途洛金融:固收理财:固收B", "途洛金融:固收理财", "途洛金融:固收理财:固收B",
                "途洛金融:固收理财:固收B", "途洛金融:固收理财:商品", "途洛金融理财产品详情页",
                productViewKeys(fixedIncome)),
            fillOrder(
                "途洛金融:购物流程:固收理财:填写订单", "固收理财", "途洛金融:购物流程:固收理财:填写订单", fixedIncome),
            home("千合"),
            detail("千合", "千合C", qianHe),
            fillOrder("途洛金融:购物流程:千合:填写订单", "千合", "途洛金融:购物流程:千合:填写订单", qianHe),
        }));
}

// A null name leaves its level empty but keeps the colon before it, and a null previous page
// becomes an empty prop27 instead of a missing key; at() would throw if the key were absent.
TEST_F(FinanceProductTracking, MissingNamesAndPreviousPageAreEmpty)
{
    TLFP2PMaiMa::stateP2PGaiShuProp27(nullptr, nullptr);
    TLMQHMaiMa::stateQianHeFillOrderProductid(nullptr, nullptr);
    auto records = takeRecords();
    // ASSERT stops the test here on a wrong count, so the indexing below cannot run past the end.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, "途洛金融:P2P理财:");
    EXPECT_EQ(records[0].data.at("prop27"), "");
    EXPECT_EQ(records[1].data.at("products"), ";千合;;;;eVar50=千合|eVar27=");
    EXPECT_EQ(records[1].data.at("prop27"), "");
}

// The family word is appended as given to a parent path that differs by method. These pages belong
// to the channel "我的金融", not to "途洛金融".
TEST_F(FinanceProductTracking, MyFinancePagesByFamilyWord)
{
    TLFPJMaiMa::stateMyOrderPageMaiMa("上一页", "票据");
    TLFPJMaiMa::stateMyLiCaiPageMaiMa("上一页", "固收理财");
    TLFPJMaiMa::statOrderDetailPageMaiMa("上一页", "千合");
    // prop4 holds the parent path alone, and prop6 repeats the full name. The empty {} adds no
    // keys; it is there only to reach the channel parameter behind it.
    auto mine = [](const std::string& parent, const std::string& family) {
        auto name = parent + ":" + family;
        return financePage(name, name, name, name, parent, name, {}, "我的金融");
    };
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            mine("我的途洛:我的金融:我的交易", "票据"),
            mine("我的途洛:我的金融:我的理财", "固收理财"),
            mine("我的途洛:我的金融:我的交易:订单详情页", "千合"),
        }));
}

// Index formats differ by area: shortcuts, banners and notices end in the bare number, such as
// "公告:12", while newcomer items add a P, so index 3 ends in "3P". The last two taps take their
// page name from the caller; the 固收理财 one builds it from the family word.
TEST_F(FinanceProductTracking, FinanceHomeAndNewcomerZone)
{
    TLGSMaiMa::stateJinRongShouYeProp27("上一页", false);
    TLGSMaiMa::stateJRVipPageWithJRType("票据", "上一页");
    TLGSMaiMa::actionBiaoQianGuShouJinRongShouYeMaiMaWithIndex(2);
    TLGSMaiMa::actionBannerJinRongShouYeMaiMaWithIndex(1);
    TLGSMaiMa::actionGongGaoJinRongShouYeMaiMaIndex(12);
    TLGSMaiMa::actionJRShouYeVipWithIndex(3);
    TLGSMaiMa::actionJRVipSelectWithJRType("固收理财", 2);
    TLGSMaiMa::actionListJRVipWithIndex(1, "票据", "途洛金融:票据:首页");
    TLGSMaiMa::actionJRVipMoreWithJRType("票据", "途洛金融:票据:首页");
    const std::string home = "途洛金融:首页";
    const std::string zone = "途洛金融:票据:新手专区";
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            financePage(home, home, home, home, home, home),
            financePage(zone, "途洛金融:票据", zone, zone, zone, "途洛金融理财产品新手专区"),
            financeClick(home, "途洛金融首页:快捷入口:2"),
            financeClick(home, "途洛金融首页:首焦:焦点图:1"),
            financeClick(home, "途洛金融首页:公告:12"),
            financeClick(home, "途洛金融首页:新手专区:3P"),
            financeClick("途洛金融:固收理财:新手专区", "固收理财新手专区:项目列表:2P"),
            financeClick("途洛金融:票据:首页", "票据首页:新手专区:1P"),
            financeClick("途洛金融:票据:首页", "票据首页:新手专区:更多"),
        }));
}

// The path starts as "千合首页:首焦" and grows by one level for each optional part present. Index 0
// counts as present and gives "千合首页:首焦:0"; only null leaves the level out.
TEST_F(FinanceProductTracking, QianHeClickPathTakesFloorAndIndexWhenGiven)
{
    struct Case {
        Json floorName;
        Json index;
        const char* path;
    } cases[] = {
        { "焦点图", 2, "千合首页:首焦:焦点图:2" },
        { nullptr, nullptr, "千合首页:首焦" },
        { "", nullptr, "千合首页:首焦" },
        // A floor name that is not text counts as absent; a text index gives its integer value.
        { 7, 3, "千合首页:首焦:3" },
        { "楼层3图", "4", "千合首页:首焦:楼层3图:4" },
        { nullptr, 0, "千合首页:首焦:0" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.path);
        TLMQHMaiMa::actionQianHeHomeVCAllClickEventTemplet(
            "首焦", "千合首页", row.floorName, row.index, "途洛金融:千合:首页");
        // Taking the records inside the loop empties them for each row, so a failure belongs to
        // the row named by SCOPED_TRACE.
        EXPECT_EQ(takeRecords(), std::vector<TableRecord> { financeClick("途洛金融:千合:首页", row.path) });
    }
    TLMQHMaiMa::actionQianHePlayJieDuPageName("途洛金融:千合:首页");
    EXPECT_EQ(takeRecords(), std::vector<TableRecord> { financeClick("途洛金融:千合:首页", "千合首页:玩法解读") });
}
