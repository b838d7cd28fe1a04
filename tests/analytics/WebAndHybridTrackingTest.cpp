/*
 * Checks the tracking dictionaries built for web pages and the records two senders make from such
 * dictionaries. A table-driven test compares each builder's JSON with an exact dictionary and
 * sends nothing. The other tests pass dictionaries to a sender, then read back what was recorded
 * with takeRecords(). Both fixture names are aliases of TrackingTest, so they share its helpers
 * while their tests are reported as separate suites.
 */
#include "src/analytics/tables/TLFHybridBCL.h"
#include "src/analytics/tables/TLWebBCLParams1503.h"
#include "src/analytics/tables/TLWepBCL1503.h"

#include "tests/analytics/TrackingRecords.h"

#include <nlohmann/json.hpp>

using WebPageTracking = TrackingTest;
using HybridPageTracking = TrackingTest;

// Equality covers the whole dictionary, so a key left out and a key set to "" are different
// results. For example, getShouFaBCL(null, "主页") must have no channel or prop1 at all, yet its
// prop2 is ":商品列表", the empty name still followed by the colon.
TEST(TLWebBCLParams1503, EachBuilderGivesItsExactDictionary)
{
    // JSON null stands for an argument that was not given, which differs from "". As the entry
    // page it gives prop27 "", while as the name in getShouFaBCL it removes keys.
    const Json null;
    struct Row {
        const char* name;
        // Filled while the table is initialised, so every builder has run before the loop starts;
        // an exception from one would end the test before a row name is traced.
        Json built;
        // nlohmann reads a braced list of pairs that each begin with a string as an object, not as
        // an array of arrays.
        Json expected;
    };
    // Some rows differ in one input to pin a branch: getSongLiWuBCL gets "首页:礼物" twice, and eVar3
    // and eVar38 keep it when the entry page is "主页" but are "" when it is "更多服务".
    const Row rows[] = {
        { "promotion, empty name, prop27 主页", TLWebBCLParams1503::getCuXiaoListBCL("", "entry", "主页"),
            { { "pageName", "促销专区:促销专区" }, { "channel", "促销专区" }, { "prop1", "促销专区:促销专区列表页" },
                { "prop2", "促销专区:促销专区" }, { "prop3", "促销专区:促销专区" }, { "prop4", "促销专区" },
                { "prop6", "促销专区" }, { "prop27", "主页" } } },
        { "home entry list", TLWebBCLParams1503::getShouFaBCL("新品", null),
            { { "pageName", "首页:新品:商品列表" }, { "channel", "新品" }, { "prop1", "新品" },
                { "prop2", "新品:商品列表" }, { "prop3", "新品:商品列表" }, { "prop4", "列表:商品" },
                { "prop6", "推荐商品列表页" }, { "eVar3", "首页:新品" }, { "eVar38", "首页:新品" },
                { "prop27", "" } } },
        { "home entry list without a name", TLWebBCLParams1503::getShouFaBCL(null, "主页"),
            { { "pageName", "首页:商品列表" }, { "prop2", ":商品列表" }, { "prop3", ":商品列表" },
                { "prop4", "列表:商品" }, { "prop6", "推荐商品列表页" }, { "eVar3", "首页:" }, { "eVar38", "首页:" },
                { "prop27", "主页" } } },
        { "selected goods", TLWebBCLParams1503::getTeHuiBCL("数码", "ignored", "首页:最精选"),
            { { "pageName", "最精选:商品列表:数码" }, { "channel", "最精选" }, { "prop1", "最精选" },
                { "prop2", "最精选:商品列表:数码" }, { "prop3", "最精选:商品列表:数码" }, { "prop6", "推荐商品列表页" },
                { "eVar3", "首页:最精选" }, { "eVar38", "首页:最精选" } } },
        { "discovery", TLWebBCLParams1503::getFaXianXingBCL("", "发现"),
            { { "pageName", "发现星:商品介绍列表" }, { "channel", "发现星" }, { "prop1", "发现星" },
                { "prop2", "发现星:商品介绍列表" }, { "prop3", "发现星:商品介绍列表" }, { "prop4", "列表:商品" },
                { "prop6", "推荐商品列表页" }, { "eVar3", "首页:发现星" }, { "eVar38", "首页:发现星" },
                { "prop27", "发现" } } },
        { "recommended shops", TLWebBCLParams1503::getHaoDianTJBCL("好店", "主页"),
            { { "pageName", "好店推荐:店铺列表页:好店" }, { "channel", "好店推荐" }, { "prop1", "好店推荐" },
                { "prop2", "好店推荐:店铺列表页" }, { "prop3", "好店推荐:店铺列表页" }, { "prop4", "列表:商品" },
                { "prop6", "推荐商品列表页" }, { "eVar3", "首页:店铺频道:好店推荐" },
                { "eVar38", "首页:店铺频道:好店推荐" }, { "prop27", "主页" } } },
        { "flagship store", TLWebBCLParams1503::getPinPaiQiJianDianBCL(null, "entry", "主页"),
            { { "pageName", "品牌旗舰店:品牌旗舰店:首页" }, { "channel", "品牌旗舰店" }, { "prop1", "品牌旗舰店" },
                { "prop2", "品牌旗舰店:品牌旗舰店:首页" }, { "prop3", "品牌旗舰店:品牌旗舰店:首页" },
                { "prop4", "品牌旗舰店首页" }, { "prop6", "推荐品牌列表页" }, { "eVar45", "APP嵌套:品牌旗舰店" },
                { "prop27", "主页" } } },
        { "shop promotion", TLWebBCLParams1503::getDianPuBCL("小店", "店铺首页"),
            { { "pageName", "店铺:小店" }, { "channel", "店铺" }, { "prop1", "店铺:小店" }, { "prop2", "店铺:小店" },
                { "prop3", "店铺:小店" }, { "prop4", "店铺:促销活动" }, { "prop27", "店铺首页" } } },
        { "gift list from another page", TLWebBCLParams1503::getSongLiWuBCL("首页:礼物", "更多服务"),
            { { "pageName", "礼物:商品列表" }, { "channel", "礼物" }, { "prop1", "礼物:商品列表" },
                { "prop2", "礼物:商品列表" }, { "prop3", "礼物:商品列表" }, { "prop4", "列表:商品" },
                { "prop6", "推荐商品列表页" }, { "eVar3", "" }, { "eVar38", "" }, { "prop27", "更多服务" } } },
        { "gift list from home", TLWebBCLParams1503::getSongLiWuBCL("首页:礼物", "主页"),
            { { "pageName", "礼物:商品列表" }, { "channel", "礼物" }, { "prop1", "礼物:商品列表" },
                { "prop2", "礼物:商品列表" }, { "prop3", "礼物:商品列表" }, { "prop4", "列表:商品" },
                { "prop6", "推荐商品列表页" }, { "eVar3", "首页:礼物" }, { "eVar38", "首页:礼物" },
                { "prop27", "主页" } } },
        { "gift page from discovery", TLWebBCLParams1503::getJingXiSongLiWuBCL("惊喜", "发现"),
            { { "pageName", "礼物:惊喜" }, { "channel", "礼物" }, { "prop1", "礼物:惊喜" }, { "prop2", "礼物:惊喜" },
                { "prop3", "礼物:惊喜" }, { "prop4", "列表:商品" }, { "prop6", "惊喜" }, { "prop27", "发现" } } },
        { "overseas home from a shortcut", TLWebBCLParams1503::getQuickMenuHaiWaiGouBCL("海外购", null),
            { { "pageName", "海外购:首页" }, { "channel", "海外购" }, { "prop1", "海外购:首页" },
                { "prop2", "海外购:首页" }, { "prop3", "海外购:首页" }, { "prop4", "海外购:首页" },
                { "prop6", "海外购:首页" }, { "eVar3", "首页:快捷入口:海外购" }, { "eVar38", "首页:快捷入口:海外购" },
                { "prop27", "" } } },
        { "brand group buy", TLWebBCLParams1503::getPinPaiTuanBCL("品牌A", "团购"),
            { { "pageName", "团购:品牌团:品牌A" }, { "channel", "团购" }, { "prop1", "团购:品牌团" },
                { "prop2", "团购:品牌团:品牌A" }, { "prop3", "团购:品牌团:品牌A" }, { "prop4", "团购:品牌团" },
                { "prop6", "团购商品列表页" }, { "prop27", "团购" } } },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.built, row.expected);
    }
}

// The web sender has a fixed set of members: eVar45 from the builder is dropped, and eVar3 and
// eVar38, which the builder left out, are sent as "". The page name travels as the record's name,
// not among the members.
TEST_F(WebPageTracking, SendsTheNinePageMembersAndKeepsThePageName)
{
    auto dictionary = TLWebBCLParams1503::getPinPaiQiJianDianBCL("品牌", Json(), "主页");
    // Covers a key that is present but null, which must be sent as "" just like a missing one.
    dictionary["prop2"] = nullptr;
    auto sent = TLWepBCL1503::sendWebBCL(dictionary);
    // A null dictionary still sends a record, with the name and all nine members blank, and still
    // returns an object whose pageName can be read.
    auto empty = TLWepBCL1503::sendWebBCL(nullptr);

    EXPECT_EQ(sent->pageName, "品牌旗舰店:品牌:首页");
    EXPECT_EQ(empty->pageName, "");
    std::vector<TableRecord> expected {
        { State, "品牌旗舰店:品牌:首页",
            { { "channel", "品牌旗舰店" }, { "prop1", "品牌旗舰店" }, { "prop2", "" },
                { "prop3", "品牌旗舰店:品牌:首页" }, { "prop4", "品牌旗舰店首页" }, { "prop6", "推荐品牌列表页" },
                { "eVar3", "" }, { "eVar38", "" }, { "prop27", "主页" } } },
        { State, "",
            { { "channel", "" }, { "prop1", "" }, { "prop2", "" }, { "prop3", "" }, { "prop4", "" }, { "prop6", "" },
                { "eVar3", "" }, { "eVar38", "" }, { "prop27", "" } } },
    };
    EXPECT_EQ(takeRecords(), expected);
}

// Unlike the web sender, this one passes on the members it is given without filling in blanks. Six
// calls leave three records: the empty object, the array and the single null send nothing.
TEST_F(HybridPageTracking, SendsThePagesOwnRecordUnderItsPageName)
{
    // The number 1 checks that values are recorded as text, "1".
    TLFHybridBCL::sendhybridBCL(Json { { "pageName", "A:B" }, { "channel", "A" }, { "prop27", "C" }, { "n", 1 } });
    // Without a pageName the record is still sent, under the name "".
    TLFHybridBCL::sendhybridBCL(Json { { "channel", "A" } });
    TLFHybridBCL::sendhybridBCL(Json::object());
    // The array holds the word "pageName" as an element, not as a key, so it must not pass for a
    // dictionary.
    TLFHybridBCL::sendhybridBCL(Json::array({ "pageName" }));
    TLFHybridBCL::sendhybridBCL(Json());
    // With three arguments, nulls do send a record: a promotion page with default names, whose
    // prop4 and prop6 differ from those of getCuXiaoListBCL.
    TLFHybridBCL::sendhybridBCL(Json(), Json(), Json());

    std::vector<TableRecord> expected {
        { State, "A:B", { { "channel", "A" }, { "prop27", "C" }, { "n", "1" } } },
        { State, "", { { "channel", "A" } } },
        { State, "促销专区:促销专区",
            { { "channel", "促销专区" }, { "prop1", "促销专区:促销专区列表页" }, { "prop2", "促销专区:促销专区" },
                { "prop3", "促销专区:促销专区" }, { "prop4", "列表:商品" }, { "prop6", "混合模板" }, { "eVar3", "" },
                { "eVar38", "" }, { "prop27", "" } } },
    };
    // Comparing the whole list also catches an extra record from the calls that should send none,
    // and a change of order.
    EXPECT_EQ(takeRecords(), expected);
}
