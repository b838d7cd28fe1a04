/*
 * Checks the crowdfunding records from search through detail, order and payment to the user's own
 * projects. The tests make a run of calls, then compare the recorded pages and actions in order
 * with literal values. Names and labels are joined with colons, and the tests pin down what a null
 * part does to the joined text and whether its key stays.
 */
#include "src/analytics/tables/TLZCMaiMa.h"

#include "tests/analytics/TrackingRecords.h"

#include <nlohmann/json.hpp>

namespace {

// The three level properties take the same text. The extra data is a copy because merge moves
// entries out of it; it can add keys but doesn't replace one already set above.
AnalyticsData crowdfundingPage(const std::string& levels, const std::string& prop4, const std::string& prop6,
    AnalyticsData extra, const std::string& channel = "途洛众筹")
{
    AnalyticsData data { { "channel", channel }, { "prop1", levels }, { "prop2", levels }, { "prop3", levels },
        { "prop4", prop4 }, { "prop6", prop6 } };
    data.merge(extra);
    return data;
}

}

using TLZCMaiMaTest = TrackingTest;

TEST_F(TLZCMaiMaTest, SearchResultsWithAndWithoutProjects)
{
    // The third argument is the number of results and the fourth the page. Zero results give the
    // no-result label and event2, while 12 results on page 2 give "搜索结果页:2" and event1.
    TLZCMaiMa::ZCSearchResaultPageStateMaiMa("途洛众筹:首页", "手表", 0, 1);
    TLZCMaiMa::ZCSearchResaultPageStateMaiMa("途洛众筹:首页", "手表", 12, 2);
    TLZCMaiMa::ZCSearchResaultPageStateMaiMa(nullptr, "手表", 3, 1);
    TLZCMaiMa::ZCSearchResaultPageActionMaiMa("手表", "智能手表");
    const std::string name = "途洛众筹:搜索结果页:手表";
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { State, name,
                crowdfundingPage(name, "途洛众筹:搜索无结果页:1", "搜索结果列表页",
                    { { "prop27", "途洛众筹:首页" }, { "eVar1", "众筹搜索:手表" }, { "events", "event2" } }) },
            { State, name,
                crowdfundingPage(name, "途洛众筹:搜索结果页:2", "搜索结果列表页",
                    { { "prop27", "途洛众筹:首页" }, { "eVar1", "众筹搜索:手表" }, { "events", "event1" } }) },
            // Unlike the other rows, the search page leaves a null previous page out.
            { State, name,
                crowdfundingPage(name, "途洛众筹:搜索结果页:1", "搜索结果列表页",
                    { { "eVar1", "众筹搜索:手表" }, { "events", "event1" } }) },
            { Action, name, { { "eVar39", "众筹搜索结果页:智能手表" } } },
        }));
}

TEST_F(TLZCMaiMaTest, DetailByClickType)
{
    // Five types yield four records, one page view and three actions, so one of the types must
    // record nothing.
    for (long type = 0; type <= 4; ++type)
        TLZCMaiMa::ZCXiangQingMaiMa("智能手表", true, type, "途洛众筹:首页");
    // With both words null the name ends in a colon, and prop27 and evar7 stay in the record as
    // empty strings, unlike the null previous page of the search.
    TLZCMaiMa::ZCXMXiangQingMaiMa(nullptr, nullptr);
    const std::string name = "途洛众筹:智能手表";
    auto action = [&name](const char* event) {
        // Keys are compared exactly as spelled, and the product key here is evar7 with a small v.
        return TableRecord { Action, name, { { "evar7", "智能手表" }, { "events", event } } };
    };
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { State, name,
                crowdfundingPage(name, "详情页:商品", "众筹商品详情页",
                    { { "prop27", "途洛众筹:首页" }, { "evar7", "智能手表" } }) },
            action("event6"),
            action("event31"),
            action("event28"),
            { State, "途洛众筹:项目详情:",
                crowdfundingPage(
                    "途洛众筹:项目详情:", "详情页:商品", "众筹商品介绍页", { { "prop27", "" }, { "evar7", "" } }) },
        }));
}

TEST_F(TLZCMaiMaTest, OrderAndPayResultPages)
{
    // The count 2 lands in the second field of products, giving ";2;;;;eVar50=众筹".
    TLZCMaiMa::ZCWriteOlderMaiMa("智能手表", "途洛众筹:智能手表", 2);
    // Here the count is passed as text and ends up in the same field; the null order number leaves
    // eVar11 empty.
    TLZCMaiMa::ZCOlderSuccessMaiMa("智能手表", "购物流程:众筹:填写订单", "3", nullptr);
    // Takes just the payment type. The previous page is fixed to the order success page, the very
    // name the call before it recorded.
    TLZCMaiMa::ZCPaySuccessMaiMaWithPayTepy(nullptr);
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { State, "购物流程:众筹:填写订单",
                { { "channel", "购物流程" }, { "prop1", "购物流程:众筹流程" }, { "prop2", "购物流程:填写订单" },
                    { "prop3", "购物流程:众筹流程:填写订单" }, { "prop4", "购物流程" }, { "prop6", "填写订单页" },
                    { "prop27", "途洛众筹:智能手表" }, { "events", "scCheckout" }, { "products", ";2;;;;eVar50=众筹" },
                    { "evar7", "智能手表" } } },
            { State, "购物流程:众筹:订单成功页",
                { { "channel", "购物流程" }, { "prop1", "购物流程:众筹流程" }, { "prop2", "购物流程:订单成功页" },
                    { "prop3", "购物流程:众筹流程:订单成功页" }, { "prop4", "购物流程" }, { "prop6", "订单成功页" },
                    { "prop27", "购物流程:众筹:填写订单" }, { "events", "purchase" },
                    { "products", ";3;;;;eVar50=众筹" }, { "eVar11", "" }, { "evar7", "智能手表" } } },
            { State, "支付流程:众筹:支付成功页",
                { { "channel", "支付流程" }, { "prop1", "支付流程:众筹流程" }, { "prop2", "支付流程:支付成功页" },
                    { "prop3", "支付流程:众筹流程:支付成功页" }, { "prop4", "支付流程" }, { "prop6", "支付成功页" },
                    { "prop27", "购物流程:众筹:订单成功页" }, { "events", "event12" }, { "eVar5", "" } } },
        }));
}

TEST_F(TLZCMaiMaTest, FollowedAndSupportedProjects)
{
    // The flag chooses the kind of record: false gives a page view, true an action with the
    // project's name and an event.
    TLZCMaiMa::ZCMyZCNoticeProject(nullptr, false);
    TLZCMaiMa::ZCMyZCNoticeProject(nullptr, true);
    TLZCMaiMa::ZCMyZCSupportProject("智能手表", false);
    TLZCMaiMa::ZCMyZCSupportProject("智能手表", true);
    // Both lists expect the same page data, so the project name passed with false must not show up
    // in it; the two page views differ in their record name alone.
    auto list
        = crowdfundingPage("途洛众筹:我的众筹", "我的众筹", "我的众筹页面", { { "prop27", "我的途洛:首页:已登录" } });
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { State, "途洛众筹:我的众筹:关注的项目", list },
            { Action, "途洛众筹:我的众筹:关注的项目", { { "evar7", "" }, { "events", "event29" } } },
            { State, "途洛众筹:我的众筹:支持的项目", list },
            { Action, "途洛众筹:我的众筹:支持的项目", { { "evar7", "智能手表" }, { "events", "event30" } } },
        }));
}

TEST_F(TLZCMaiMaTest, HomeTapsName)
{
    // The tapped item is appended to a fixed prefix, so "首焦2" becomes "众筹首页:首焦2" and null leaves
    // the bare prefix with its colon.
    TLZCMaiMa::ZCHomePageActionMaiMa("首焦2");
    TLZCMaiMa::ZCHomePageActionMaiMa(nullptr);
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { Action, "途洛众筹:首页", { { "eVar39", "众筹首页:首焦2" } } },
            { Action, "途洛众筹:首页", { { "eVar39", "众筹首页:" } } },
        }));
}
