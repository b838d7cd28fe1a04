/*
 * Compares the tracking records of the promotion pages and the shop pages with complete expected
 * records. Each test makes several calls in a row and then takes all records at once, so the
 * expected list follows the order of the calls. The cases centre on the entry path handed over by
 * the opening page, and on null or non-text arguments, which must come out as empty texts or leave
 * keys out.
 */
#include "src/analytics/tables/TLActivityMaiMa.h"
#include "src/analytics/tables/TLDianPuBCL.h"

#include "tests/analytics/TrackingRecords.h"

#include <nlohmann/json.hpp>

namespace {

// Only the source page and the two entry values vary between the activity records. The page number
// 2 appears in `prop3` alone.
TableRecord activityList(const char* prop27, const char* eVar3, const char* eVar38)
{
    return { State, "促销专区:年货节",
        {
            { "channel", "促销专区" },
            { "prop1", "促销专区:促销专区列表页" },
            { "prop2", "促销专区:年货节" },
            { "prop3", "促销专区:年货节:2" },
            { "prop4", "列表:商品" },
            { "prop6", "促销活动页" },
            { "prop27", prop27 },
            { "eVar3", eVar3 },
            { "eVar38", eVar38 },
        } };
}

// The record of a shop opened without an entry path: it has neither `eVar3` nor `eVar38`, and a
// test that expects them adds them itself.
AnalyticsData shopHome(const char* prop27)
{
    return {
        { "channel", "店铺" },
        { "prop1", "店铺:优品店" },
        { "prop2", "店铺:优品店" },
        { "prop3", "店铺:优品店" },
        { "prop4", "店铺" },
        { "prop6", "店铺首页" },
        { "prop27", prop27 },
        { "prop28", "S9" },
    };
}

}

using TLActivityMaiMaTest = TrackingTest;

TEST_F(TLActivityMaiMaTest, ActivityListTakesTheEntryPathOfItsOpener)
{
    auto tracker = TLActivityMaiMa::sendActivityBCLWithDic(
        { { "eVar3", "首页:楼层" }, { "eVar38", "首页:楼层:1" } }, "年货节", "2", "主页");
    EXPECT_EQ(tracker->pageName, "促销专区:年货节");
    // The tracker's own method returns the same tracker, and a page number given as 2 is written
    // like the text "2". The null dictionary and null source still produce the keys, with empty
    // values.
    EXPECT_EQ(tracker->sendActivityBCLWithDicNamePageNumProp27(nullptr, "年货节", 2, nullptr), tracker);
    // A number is not accepted as an entry text: `eVar3` of 5 is recorded as empty, not as "5".
    TLActivityMaiMa::sendActivityBCLWithDic({ { "eVar3", 5 }, { "eVar38", "" } }, "年货节", "2", "主页");

    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            activityList("主页", "首页:楼层", "首页:楼层:1"),
            activityList("", "", ""),
            activityList("主页", "", ""),
        }));
}

using TLDianPuBCLTest = TrackingTest;

TEST_F(TLDianPuBCLTest, ShopHomeFromTheHomePageCarriesTheOpenersEntry)
{
    // The opener's `eVar3` is a decoy. Both entry keys of the shop record are filled from its
    // `eVar38`.
    Json opener { { "eVar3", "ignored" }, { "eVar38", "首页:店铺楼层" } };
    TLDianPuBCL::shopHomeBCLWithShopName("优品店", opener, "S9", "主页");
    // Same opener, but the source is not 主页, so the entry keys stay out of the record.
    TLDianPuBCL::shopHomeBCLWithShopName("优品店", opener, "S9", "商品:普通商品:红色");
    // Coming from 主页 is not enough either: without `eVar38`, or without any opener, the plain
    // record is expected.
    TLDianPuBCL::shopHomeBCLWithShopName("优品店", { { "eVar3", "x" } }, "S9", "主页");
    TLDianPuBCL::shopHomeBCLWithShopName("优品店", nullptr, "S9", "主页");

    auto fromHome = shopHome("主页");
    fromHome["eVar3"] = "首页:店铺楼层";
    fromHome["eVar38"] = "首页:店铺楼层";
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { State, "店铺:优品店:首页", fromHome },
            { State, "店铺:优品店:首页", shopHome("商品:普通商品:红色") },
            { State, "店铺:优品店:首页", shopHome("主页") },
            { State, "店铺:优品店:首页", shopHome("主页") },
        }));
}

TEST_F(TLDianPuBCLTest, CategoryListAndSearchWriteAbsentTextsEmpty)
{
    TLDianPuBCL::shopGoodsCategoryListBCLWithShopName("优品店", "S9", "手机", "3", "店铺:优品店:首页");
    // Null arguments leave their places empty while the separators remain, which gives page names
    // such as 店铺::商品列表页: and a `prop3` ending in two colons.
    TLDianPuBCL::shopGoodsCategoryListBCLWithShopName(nullptr, nullptr, nullptr, nullptr, nullptr);
    TLDianPuBCL::shopGoodsSearchListBCLWithKeyword("耳机", "有结果", "1", "店铺:优品店:首页", "销量");
    // The result text selects the event: 有结果 is recorded with event1, 无结果 with event2.
    TLDianPuBCL::shopGoodsSearchListBCLWithKeyword(nullptr, "无结果", nullptr, nullptr, nullptr);

    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { State, "店铺:优品店:商品列表页:手机",
                {
                    { "channel", "店铺" },
                    { "prop1", "店铺商品列表:优品店" },
                    { "prop2", "店铺商品列表:优品店" },
                    { "prop3", "店铺商品列表:优品店:3" },
                    { "prop4", "列表:商品" },
                    { "prop6", "店铺商品列表页" },
                    { "prop27", "店铺:优品店:首页" },
                    { "prop28", "S9" },
                } },
            { State, "店铺::商品列表页:",
                {
                    { "channel", "店铺" },
                    { "prop1", "店铺商品列表:" },
                    { "prop2", "店铺商品列表:" },
                    { "prop3", "店铺商品列表::" },
                    { "prop4", "列表:商品" },
                    { "prop6", "店铺商品列表页" },
                    { "prop27", "" },
                    { "prop28", "" },
                } },
            { State, "店铺:搜索列表页:耳机",
                {
                    { "channel", "店铺" },
                    { "prop1", "店铺:搜索列表页" },
                    { "prop2", "店铺:搜索列表页:耳机" },
                    { "prop3", "店铺:搜索列表页:有结果:耳机:1" },
                    { "prop4", "列表:商品" },
                    { "prop6", "店铺搜索结果列表页" },
                    { "prop27", "店铺:优品店:首页" },
                    { "eVar1", "店铺搜索:耳机" },
                    { "eVar39", "店铺:搜索结果页:筛选列:销量" },
                    { "&&events", "event1" },
                } },
            { State, "店铺:搜索列表页:",
                {
                    { "channel", "店铺" },
                    { "prop1", "店铺:搜索列表页" },
                    { "prop2", "店铺:搜索列表页:" },
                    { "prop3", "店铺:搜索列表页:无结果::" },
                    { "prop4", "列表:商品" },
                    { "prop6", "店铺搜索结果列表页" },
                    { "prop27", "" },
                    { "eVar1", "店铺搜索:" },
                    { "eVar39", "店铺:搜索结果页:筛选列:" },
                    { "&&events", "event2" },
                } },
        }));
}
