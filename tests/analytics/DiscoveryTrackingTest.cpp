/*
 * Feeds a run of type numbers to two feed tracking functions and compares the resulting records in
 * order. The type decides whether a call gives a page view, an action or nothing, and for the
 * second feed a data object supplies the variable parts.
 */
#include "src/analytics/tables/TLFJXPDMaiMa.h"

#include "tests/analytics/TrackingRecords.h"

#include <nlohmann/json.hpp>

using TLFJXPDMaiMaTest = TrackingTest;

TEST_F(TLFJXPDMaiMaTest, SharedOrdersFeedByType)
{
    // Five types but four expected records: one page view, three actions, and one type that must
    // leave no trace.
    for (unsigned long type : { 0, 1, 2, 3, 4 })
        TLFJXPDMaiMa::JingXiDZSMaiMaClickType(type);
    const char* name = "惊喜:都在晒:商品列表";
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { State, name,
                {
                    { "channel", "惊喜" },
                    { "prop1", "惊喜:商品列表" },
                    { "prop2", name },
                    { "prop3", name },
                    { "prop4", "列表:商品" },
                    { "prop6", "推荐商品列表页" },
                    { "prop27", "主页:底部导航" },
                } },
            { Action, name, { { "eVar39", "惊喜:都在晒:赞" } } },
            { Action, name, { { "eVar39", "惊喜:都在晒:评论" } } },
            { Action, name, { { "eVar39", "惊喜:都在晒:我也想买" } } },
        }));
}

TEST_F(TLFJXPDMaiMaTest, TrendShopFeedByType)
{
    // The page number ends prop4, giving "潮电:商品列表:2". Without pageNum in the next call the colon
    // stays and nothing follows it.
    TLFJXPDMaiMa::JingXiChaoDianMaiMaType(0, { { "pageNum", "2" }, { "prop27", "主页" } });
    TLFJXPDMaiMa::JingXiChaoDianMaiMaType(0, { { "prop27", "主页" } });
    TLFJXPDMaiMa::JingXiChaoDianMaiMaType(1, { { "goodsNum", "G1" } });
    // A null data object is treated like one without goodsNum: the action is still sent, with
    // "潮电:" in prop17.
    TLFJXPDMaiMa::JingXiChaoDianMaiMaType(1, nullptr);
    TLFJXPDMaiMa::JingXiChaoDianMaiMaType(2, nullptr);
    TLFJXPDMaiMa::JingXiChaoDianMaiMaType(3, nullptr);
    // Seven calls give six records. This unlisted type carries a page number, so falling through
    // to the page view would show up as an extra record.
    TLFJXPDMaiMa::JingXiChaoDianMaiMaType(4, { { "pageNum", "2" } });

    // prop4 is the one value that differs between the two expected page views.
    auto page = [](const char* prop4) {
        return TableRecord { State, "潮电:商品列表",
            {
                { "channel", "潮电" },
                { "prop1", "潮电" },
                { "prop2", "潮电:商品列表" },
                { "prop3", "潮电:商品列表" },
                { "prop4", prop4 },
                { "prop6", "推荐商品列表页" },
                { "prop27", "主页" },
            } };
    };
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            page("潮电:商品列表:2"),
            page("潮电:商品列表:"),
            { Action, "潮电:商品列表", { { "prop17", "潮电:G1" } } },
            { Action, "潮电:商品列表", { { "prop17", "潮电:" } } },
            { Action, "潮电:商品列表", { { "eVar39", "潮电:评论" } } },
            { Action, "潮电:商品列表", { { "eVar39", "潮电:赞" } } },
        }));
}
