/*
 * Tests the records and dictionaries for the category pages. The tracking calls send a record at
 * once, whereas the two goods-list functions only return a dictionary for the caller to use. Null
 * names become empty texts, so the colons around them remain.
 */
#include "src/analytics/tables/TL_FL_BCL.h"

#include "tests/analytics/TrackingRecords.h"

#include <nlohmann/json.hpp>

using TL_FL_BCLTest = TrackingTest;

TEST_F(TL_FL_BCLTest, NavigationPageNamesTheHomeEntryOnlyWhenOpenedFromHome)
{
    // The flag adds eVar3 and eVar38 for a page opened from home. Without it the two keys are
    // absent rather than empty, while prop27 is still sent, as an empty text for null.
    TL_FL_BCL::trackStateWithYiJiName("手机", true, "主页");
    TL_FL_BCL::trackStateWithYiJiName("手机", false, nullptr);

    AnalyticsData navigation {
        { "channel", "商品列表" },
        { "prop1", "商品列表" },
        { "prop2", "商品列表:分类浏览" },
        { "prop3", "商品列表:分类浏览:手机" },
        { "prop4", "列表:商品" },
        { "prop6", "商品列表导航页" },
        { "prop27", "" },
    };
    auto fromHome = navigation;
    fromHome["prop27"] = "主页";
    fromHome["eVar3"] = "首页:底部导航:商品列表";
    fromHome["eVar38"] = "首页:底部导航:商品列表";
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { State, "商品列表:分类浏览:手机", fromHome },
            { State, "商品列表:分类浏览:手机", navigation },
        }));
}

TEST_F(TL_FL_BCLTest, FirstLevelPageAndVoiceSearch)
{
    // The overload without the flag describes another page: its name leaves out 分类浏览, and prop1 to
    // prop3 all repeat that name.
    TL_FL_BCL::trackStateWithYiJiName("家电", "商品列表:分类浏览:家电");
    TL_FL_BCL::yuYinShouSuoActionBCLWithYiJiName(nullptr);
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { State, "商品列表:家电",
                {
                    { "channel", "商品列表" },
                    { "prop1", "商品列表:家电" },
                    { "prop2", "商品列表:家电" },
                    { "prop3", "商品列表:家电" },
                    { "prop4", "列表:商品" },
                    { "prop6", "一级列表页" },
                    { "prop27", "商品列表:分类浏览:家电" },
                } },
            { Action, "商品列表:分类浏览:", { { "eVar39", "分类浏览:语音搜索" } } },
        }));
}

TEST_F(TL_FL_BCLTest, GoodsListDictionariesEndTheirPathWithAColon)
{
    // prop3 is the page name plus a final colon, so the two texts must not be treated as equal.
    EXPECT_EQ(TL_FL_BCL::trackStateBCLLeiBiaoYePinPanWithYiJiName("手机", "B"),
        (Json {
            { "pageName", "商品列表:手机:推荐品牌:B" },
            { "channel", "商品列表" },
            { "prop1", "商品列表:手机" },
            { "prop2", "商品列表:手机:推荐品牌" },
            { "prop3", "商品列表:手机:推荐品牌:B:" },
            { "prop4", "列表:商品" },
            { "prop6", "三级列表页" },
        }));
    // The null middle name leaves its level empty, which gives "::" in pageName and prop3 and a
    // trailing colon in prop2.
    EXPECT_EQ(TL_FL_BCL::trackStateBCLLeiBiaoYeShangPinWithYiJiName("手机", nullptr, "智能手机"),
        (Json {
            { "pageName", "商品列表:手机::智能手机" },
            { "channel", "商品列表" },
            { "prop1", "商品列表:手机" },
            { "prop2", "商品列表:手机:" },
            { "prop3", "商品列表:手机::智能手机:" },
            { "prop4", "列表:商品" },
            { "prop6", "三级列表页" },
        }));
    // Confirms that building both dictionaries recorded nothing.
    EXPECT_TRUE(takeRecords().empty());
}
