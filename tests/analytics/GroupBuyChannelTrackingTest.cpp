/*
 * Tests the group-buy table in its two forms: static methods that record a page view or tap
 * directly, and a tracker object that records while it is set up and keeps the name and path it
 * used. Each test compares complete records, including the empty levels and trailing colons left
 * by missing input. The loops take the records after every row, so rows do not affect each other.
 */
#include "src/analytics/tables/TLTuanGouMaiMa.h"

#include "tests/analytics/TrackingRecords.h"

#include "platform/core/Value.h"

#include <nlohmann/json.hpp>

using TLTuanGouMaiMaTest = TrackingTest;

// The position is added only when it is not negative: 0 gives "团购首页:banner:0", while -1 leaves the
// area name as the last level. The page view is named "团购:首页" but the tap path starts with "团购首页",
// without the colon.
TEST_F(TLTuanGouMaiMaTest, HomePageAndFloorTaps)
{
    TLTuanGouMaiMa::tuanGouSYTrackStateBCL("主页");
    TLTuanGouMaiMa::tuanGouSYTrackActionBCL(nullptr, "banner", 0);
    TLTuanGouMaiMa::tuanGouSYTrackActionBCL(nullptr, "今日必团", 3);
    TLTuanGouMaiMa::tuanGouSYTrackActionBCL(nullptr, "爆款团", -1);
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { State, "团购:首页",
                {
                    { "channel", "团购" },
                    { "prop1", "团购" },
                    { "prop2", "团购:首页" },
                    { "prop3", "团购:首页" },
                    { "prop4", "团购:首页" },
                    { "prop6", "团购:首页" },
                    { "prop27", "主页" },
                } },
            { Action, "团购:首页", { { "prop17", "团购首页:banner:0" } } },
            { Action, "团购:首页", { { "prop17", "团购首页:今日必团:3" } } },
            { Action, "团购:首页", { { "prop17", "团购首页:爆款团" } } },
        }));
}

TEST_F(TLTuanGouMaiMaTest, CategoryListAndSortTaps)
{
    // The page number 2 shows up in prop3 only, so every page of one category shares the same name
    // and prop2.
    TLTuanGouMaiMa::TuanGouListTrackStateBCL("团购:首页", "手机", 2);
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> { { State, "团购:商品列表:手机",
            {
                { "channel", "团购" },
                { "prop1", "团购:商品列表" },
                { "prop2", "团购:商品列表:手机" },
                { "prop3", "团购:商品列表:手机:2" },
                { "prop4", "列表:商品" },
                { "prop6", "团购商品列表页" },
                { "prop27", "团购:首页" },
            } } }));

    struct Case {
        Json sortName;
        long sort;
        long isBbc;
        const char* eVar39;
    } cases[] = {
        { "价格", 1, 1, "团购商品列表页:价格升序:只看自营" },
        { "价格", 0, 0, "团购商品列表页:价格降序" },
        { "销量", -1, 0, "团购商品列表页:销量降序" },
        { "默认", 1, 1, "团购商品列表页:默认:只看自营" },
        { "默认", 1, 0, "团购商品列表页:默认" },
        { "只看自营", 0, 1, "团购商品列表页:只看自营:只看自营" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.eVar39);
        TLTuanGouMaiMa::TuanGouListTrackActionBCL(nullptr, "手机", row.sortName, row.sort, row.isBbc);
        EXPECT_EQ(takeRecords(),
            (std::vector<TableRecord> { { Action, "团购:商品列表:手机", { { "eVar39", row.eVar39 } } } }));
    }
}

// Source 1 is the search history and 0 the group-buy search. The outcome selects both the word in
// prop2 and prop3 and the event: 有结果 goes with event1, 无结果 with event2. The name and eVar1 do not
// show the outcome.
TEST_F(TLTuanGouMaiMaTest, SearchResultsBySourceAndOutcome)
{
    TLTuanGouMaiMa::TuanGouSearchResultBCL("团购:首页", "手机", 1, false, 2);
    // A null search word keeps its colon, so prop3 ends in "有结果::1", with an empty level before
    // the page number.
    TLTuanGouMaiMa::TuanGouSearchResultBCL(nullptr, nullptr, 0, true, 1);
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { State, "团购:搜索结果页:搜索历史:手机",
                {
                    { "channel", "团购" },
                    { "prop1", "团购:搜索结果页:搜索历史" },
                    { "prop2", "团购:搜索结果页:搜索历史:无结果:手机" },
                    { "prop3", "团购:搜索结果页:搜索历史:无结果:手机:2" },
                    { "prop4", "团购:搜索结果页" },
                    { "prop6", "搜索结果列表页" },
                    { "prop27", "团购:首页" },
                    { "eVar1", "搜索历史:手机" },
                    { "events", "event2" },
                } },
            { State, "团购:搜索结果页:团购搜索:",
                {
                    { "channel", "团购" },
                    { "prop1", "团购:搜索结果页:团购搜索" },
                    { "prop2", "团购:搜索结果页:团购搜索:有结果:" },
                    { "prop3", "团购:搜索结果页:团购搜索:有结果::1" },
                    { "prop4", "团购:搜索结果页" },
                    { "prop6", "搜索结果列表页" },
                    { "prop27", "" },
                    { "eVar1", "团购搜索:" },
                    { "events", "event1" },
                } },
        }));
}

// The last argument decides what is recorded: -1 gives a page view, a position such as 4 gives a
// tap. Either way the tracker keeps pageName and prop2 for the caller to read afterwards.
TEST_F(TLTuanGouMaiMaTest, ListTrackerKeepsItsNameAndPath)
{
    struct Case {
        const char* label;
        Json listWord;
        Json categoryName;
        Json sortName;
        int isBbc;
        const char* name;
        const char* path;
    } cases[] = {
        { "neither list word nor category", nullptr, nullptr, nullptr, 0, "团购:::默认:全部", "团购::" },
        { "list word and category", "品牌团", "手机", "价格", 1, "团购:品牌团:手机:价格:只看自营", "团购:品牌团:手机" },
        { "list word alone", "品牌团", nullptr, "", 0, "团购:品牌团::默认:全部", "团购:品牌团:" },
        { "category alone", nullptr, "手机", "销量", 0, "团购:手机:商品列表:销量:全部", "团购:手机:商品列表" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.label);
        auto tracker
            = TLTuanGouMaiMa::tuanGouMaiMa(row.listWord, row.categoryName, row.sortName, row.isBbc, 3, "团购:首页", -1);
        EXPECT_EQ(tracker->pageName, row.name);
        EXPECT_EQ(tracker->prop2, row.path);
        // prop4 is written with a full-width colon here, unlike the half-width one of the category
        // list page, and the comparison tells them apart.
        EXPECT_EQ(takeRecords(),
            (std::vector<TableRecord> { { State, row.name,
                {
                    { "channel", "团购" },
                    { "prop1", "团购" },
                    { "prop2", row.path },
                    { "prop3", std::string(row.path) + ":3" },
                    { "prop4", "列表：商品" },
                    { "prop6", "团购商品列表页" },
                    { "prop27", "团购:首页" },
                } } }));
    }

    // Sets up the object directly instead of through the static method. Position 4 turns it into a
    // tap whose prop17 is the path plus ":4"; the page number 1 and the previous page do not
    // appear in the record.
    auto tracker = std::make_shared<TLTuanGouMaiMa>();
    tracker->initWithTuanGouMaiMa(nullptr, "手机", nullptr, 0, 1, nullptr, 4);
    EXPECT_EQ(tracker->pageName, "团购:手机:商品列表:默认:全部");
    // Reads the same value by key, so prop2 has to stay reachable under that string as well as by
    // member access.
    EXPECT_EQ(tracker->valueForKey("prop2").jsonOr(nullptr), "团购:手机:商品列表");
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { Action, "团购:手机:商品列表:默认:全部", { { "prop17", "团购:手机:商品列表:4" } } } }));
}
