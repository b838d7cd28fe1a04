/*
 * Tests the page views and taps of product lists, search results and flash sales by calling the
 * static table methods and comparing whole records. Most inputs are loosely typed Json, so the
 * cases mix normal text with null and unexpected values to fix what is written then. Records come
 * back from takeRecords() in call order, and taking them clears the way for the next batch.
 */
#include "src/analytics/tables/TLFQGSYBCL.h"
#include "src/analytics/tables/TLGoodListBCL.h"

#include "tests/analytics/TrackingRecords.h"

#include <nlohmann/json.hpp>

using GoodListTracking = TrackingTest;
using FlashSaleTracking = TrackingTest;

// The first call finds results and gives event1, the other two find none and give event2. An entry
// kind of 7 has no word, so prop1 becomes "搜索结果页:" and the name has two colons in a row.
TEST_F(GoodListTracking, SearchResultPagesByEntryKindAndResult)
{
    TLGoodListBCL::seachGoodListFinishBCLWithLocal(0, 3, "手机", 2, 1, "主页", "商品");
    TLGoodListBCL::seachGoodListFinishBCLWithLocal(7, 0, "手机", 0, 2, Json(), "商品");
    TLGoodListBCL::seachHaiWaiGouGoodListFinishBCLWithSearchWord("奶粉", 0, "海外购:首页");

    // Only prop3 carries outcome and page number, as in "有结果:商品:手机:1"; the page name and eVar1
    // leave both out. The event key here is "&&events", prefix included, and must match exactly.
    std::vector<TableRecord> expected {
        { State, "搜索结果页:首页搜索:语音搜索:商品:手机",
            { { "channel", "站内搜索" }, { "prop1", "搜索结果页:首页搜索" }, { "prop2", "搜索结果页:语音搜索" },
                { "prop3", "搜索结果页:语音搜索:有结果:商品:手机:1" }, { "prop4", "列表:商品" },
                { "prop6", "搜索结果列表页" }, { "prop27", "主页" }, { "eVar1", "语音搜索:商品:手机" },
                { "&&events", "event1" } } },
        { State, "搜索结果页::一般搜索:商品:手机",
            { { "channel", "站内搜索" }, { "prop1", "搜索结果页:" }, { "prop2", "搜索结果页:一般搜索" },
                { "prop3", "搜索结果页:一般搜索:无结果:商品:手机:2" }, { "prop4", "列表:商品" },
                { "prop6", "搜索结果列表页" }, { "prop27", "" }, { "eVar1", "一般搜索:商品:手机" },
                { "&&events", "event2" } } },
        { State, "海外购:搜索结果页:奶粉",
            { { "channel", "海外购" }, { "prop1", "海外购:搜索结果页:奶粉" }, { "prop2", "海外购:搜索结果页:奶粉" },
                { "prop3", "海外购:搜索结果页:奶粉" }, { "prop4", "海外购搜索失败页面" }, { "prop5", "海外购:奶粉" },
                { "eVar1", "海外购:奶粉" }, { "prop6", "海外购:搜索结果页" }, { "prop27", "海外购:首页" },
                { "&&events", "event2" } } },
    };
    EXPECT_EQ(takeRecords(), expected);
}

// Seven calls give six records, because a category list without a level dictionary is not tracked
// at all.
TEST_F(GoodListTracking, CategoryListsAndTheirCodes)
{
    // The third level is missing from the dictionary, so the name ends in a colon and prop3 has an
    // empty level before the page number: "商品列表:手机:手机通讯::3".
    TLGoodListBCL::goodListFinishBCLWithsanJiLevelDict(
        { { "firstLevalName", "手机" }, { "secondLevalName", "手机通讯" } }, 3, "分类");
    TLGoodListBCL::goodListFinishBCLWithsanJiLevelDict(Json(), 1, "分类");
    // The first argument picks the section, the last the page word that opens eVar39, and the
    // third is the record name. Type 3 ignores the empty word and adds no colon for it. In the
    // third call the unknown list kind 7 leaves the page word empty, giving ":商品展示功能:收藏", while
    // the name stays "商品列表".
    TLGoodListBCL::goodListShaiXuanType(3, "", "商品列表", 1);
    TLGoodListBCL::goodListShaiXuanType(0, "价格", "搜索结果页", 0);
    TLGoodListBCL::goodListShaiXuanType(2, "收藏", "商品列表", 7);
    // The previous page is null, so prop27 is empty, yet eVar3 and eVar38 still name the bottom
    // navigation because they do not depend on it.
    TLGoodListBCL::fenLeiListFinishBCLWithProp27(Json());
    TLGoodListBCL::fenLeiClickYuYinBCL();

    std::vector<TableRecord> expected {
        { State, "商品列表:手机:手机通讯:",
            { { "channel", "商品列表" }, { "prop1", "商品列表:手机" }, { "prop2", "商品列表:手机:手机通讯" },
                { "prop3", "商品列表:手机:手机通讯::3" }, { "prop4", "列表:商品" }, { "prop6", "三级列表页" },
                { "prop27", "分类" } } },
        { Action, "商品列表", { { "eVar39", "商品列表页:活动筛选" } } },
        { Action, "搜索结果页", { { "eVar39", "搜索结果页:筛选列:价格" } } },
        { Action, "商品列表", { { "eVar39", ":商品展示功能:收藏" } } },
        { State, "商品列表:分类浏览",
            { { "channel", "商品列表" }, { "prop1", "商品列表" }, { "prop2", "商品列表:分类浏览" },
                { "prop3", "商品列表:分类浏览:全部商品" }, { "prop4", "列表:商品" }, { "prop6", "商品列表导航页" },
                { "prop27", "" }, { "eVar3", "首页:底部导航:商品列表" }, { "eVar38", "首页:底部导航:商品列表" } } },
        { Action, "商品列表:分类浏览", { { "eVar39", "分类浏览:语音搜索" } } },
    };
    EXPECT_EQ(takeRecords(), expected);
}

// The product string is assembled from the goods dictionary: isBbc "N" gives eVar33=自营 and no
// shop, "Y" gives eVar33=联营 and the shop id from the nested bbcShopInfo as eVar35. The price text
// is copied as it stands, so "19.00" keeps its zeros. "P1" leaves no trace in the first record,
// while "P2" becomes eVar41 in the second.
TEST_F(GoodListTracking, AddToCartProductStrings)
{
    TLGoodListBCL::goodListClickAddShopingCartWithGoodsInfoDictL(
        { { "skuID", "100" }, { "lowestSalePrice", "9.90" }, { "isBbc", "N" } }, 1, false, "P1");
    TLGoodListBCL::goodListClickAddShopingCartWithGoodsInfoDictL(
        { { "skuID", "200" }, { "lowestSalePrice", "19.00" }, { "isBbc", "Y" },
            { "bbcShopInfo", { { "bbcShopId", "S8" } } } },
        0, true, "P2");

    std::vector<TableRecord> expected {
        { Action, "商品列表页",
            { { "&&products", ";100;;;event19=9.90|event20=1;eVar33=自营|eVar50=普通" },
                { "&&events", "scAdd,event17,event19,event20" } } },
        { Action, "搜索结果页",
            { { "&&products", ";200;;;event19=19.00|event20=1;eVar33=联营|eVar35=S8|eVar41=P2|eVar50=普通" },
                { "&&events", "scAdd,event18,event19,event20" } } },
    };
    EXPECT_EQ(takeRecords(), expected);
}

// Covers the views of three tabs and a brand page, then the taps on them. Page type and tap type
// are numbered separately: type 2 is the brand tab as a page view, but a single brand's page as a
// tap.
TEST_F(FlashSaleTracking, TabsBrandListsAndTaps)
{
    // The session "10点场" is appended as a last level, while "底部" appears nowhere in the record.
    TLFQGSYBCL::qiangGouSYTrackStateBCLWithPageType(0, "底部", "10点场", "首页");
    TLFQGSYBCL::qiangGouSYTrackStateBCLWithPageType(2, Json(), Json(), "首页");
    TLFQGSYBCL::qiangGouSYTrackStateBCLWithPageType(5, Json(), Json(), Json());
    TLFQGSYBCL::trackStateQGBrandsBCL("品牌日", 3);

    const AnalyticsData tabKeys { { "channel", "抢购" }, { "prop1", "抢购:首页" }, { "prop4", "列表:商品" } };
    // Copies the shared keys and adds those that vary by tab. The paths in prop2 and prop3 lack
    // the 首页 level that the record name has.
    auto tab = [&tabKeys](const char* path, const char* title, const char* prop27) {
        auto data = tabKeys;
        data.insert({ { "prop2", path }, { "prop3", path }, { "prop6", title }, { "prop27", prop27 } });
        return data;
    };
    std::vector<TableRecord> expected {
        { State, "抢购:首页:精品速抢:10点场", tab("抢购:精品速抢:10点场", "抢购精品速抢", "首页") },
        { State, "抢购:首页:品牌疯抢", tab("抢购:品牌疯抢", "抢购品牌疯抢", "首页") },
        { State, "抢购:首页:我的提醒", tab("抢购:我的提醒", "抢购我的提醒", "") },
        { State, "抢购:品牌疯抢:品牌日",
            { { "channel", "抢购" }, { "prop1", "抢购" }, { "prop2", "抢购:品牌疯抢" }, { "prop3", "抢购:品牌疯抢" },
                { "prop4", "列表:商品" }, { "prop6", "抢购品牌疯抢页" }, { "prop27", "抢购:品牌疯抢" } } },
    };
    EXPECT_EQ(takeRecords(), expected);

    // state and title are Json so that a row can hold something other than text, such as the title
    // 5.
    struct Tap {
        long type;
        Json state;
        Json title;
        const char* name;
        const char* eVar39;
    };
    // State words are translated, for example 即将开始 to 开抢倒计时 and 已结束 to 往期精品回顾. An unknown state
    // ends the path at the page name, and the title is dropped with it. Type 1 writes no state
    // level. Of the titles used here only "提醒我" passes through; "", 5 and "马上抢" all become 商品.
    const Tap taps[] = {
        { 0, "即将开始", "", "抢购:首页:精品速抢", "抢购:首页:精品速抢:开抢倒计时:商品" },
        { 0, "其他", "马上抢", "抢购:首页:精品速抢", "抢购:首页:精品速抢" },
        { 1, "进行中", "马上抢", "抢购:首页:品牌疯抢", "抢购:首页:品牌疯抢:商品" },
        { 2, "已结束", 5, "抢购:首页:品牌疯抢:品牌日", "抢购:首页:品牌疯抢:品牌日:往期精品回顾:商品" },
        { 9, "进行中", "提醒我", "抢购:首页:我的提醒", "抢购:首页:我的提醒:抢购进行时:提醒我" },
    };
    for (auto& tap : taps) {
        SCOPED_TRACE(tap.eVar39);
        TLFQGSYBCL::trackActionBCL(tap.type, "品牌日", tap.state, tap.title, "S1");
        EXPECT_EQ(takeRecords(),
            (std::vector<TableRecord> {
                { Action, tap.name, { { "eVar39", tap.eVar39 }, { "products", ";S1;;;;eVar50=抢购" } } } }));
    }
}
