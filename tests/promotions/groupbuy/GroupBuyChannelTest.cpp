// The group-buy channel home's categories and sort entries, and its content page's grid rows.

#include "src/promotions/groupbuy/TLCTGSYTimer.h"
#include "src/promotions/groupbuy/TLFTGSYList.h"
#include "src/promotions/groupbuy/TLFTGShouYeVC.h"

#include "src/promotions/groupbuy/TLMTGCategary.h"
#include "src/promotions/groupbuy/TLMTGGoodsDetail.h"

#include "src/home/content/TLMGoodsListItem.h"

#include "platform/testing/ReplyRoundTrip.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Checks the parts of the channel that need neither a screen nor a network: picking categories
// from a reply, the sort entries, the grid rows and the countdown clock. The clock is driven by
// calling its tick handling directly, so no test waits for real time. It works on the goods
// objects it is given rather than on copies, and the tests see each change through the references
// they kept. The remaining time is stored in the goods as text, which is why the expected values
// are strings.
Json categoryReply(int children)
{
    Json list = Json::array();
    for (int k = 0; k < children; ++k)
        list.push_back({ { "categoryId", std::to_string(k) }, { "categoryName", "类" + std::to_string(k) } });
    return { { "categoryList", Json::array({ { { "childCategoryList", list } } }) } };
}

TEST(GroupBuyChannel, KeepsAtMostNineteenChildCategories)
{
    struct Case {
        int children;
        size_t kept;
    };
    for (auto [children, kept] : { Case { 25, 19 }, Case { 20, 19 }, Case { 19, 19 }, Case { 0, 0 } }) {
        auto found = TLFTGShouYeVC::childCategories(categoryReply(children));
        ASSERT_EQ(found.size(), kept) << children;
        // Ids start at 0, so with 19 kept the last is "18": the cut keeps the first children in
        // their order.
        if (kept) {
            EXPECT_EQ(found.back().value("categoryId", ""), std::to_string(kept - 1));
        }
    }
    // Null, a missing key, an empty list, text in place of the list and a number in place of a
    // category all give an empty result rather than an error.
    for (const Json& reply : { Json(), Json::object(), Json { { "categoryList", Json::array() } },
             Json { { "categoryList", "x" } }, Json { { "categoryList", Json::array({ 1 }) } } })
        EXPECT_TRUE(TLFTGShouYeVC::childCategories(reply).empty()) << reply.dump();
}

TEST(GroupBuyChannel, SortEntriesAreAlwaysTheSameThree)
{
    // The ids are text, and "2" and "5" are not positions in the list; the sort bar is matched
    // against the same ids.
    Json expected = Json::array({ { { "sortName", "默认" }, { "sortId", "0" } },
        { { "sortName", "折扣" }, { "sortId", "2" } }, { { "sortName", "时间" }, { "sortId", "5" } } });
    EXPECT_EQ(TLFTGShouYeVC::sortList(), expected);
}

TEST(GroupBuyChannel, GroupsHotGoodsIntoGridRows)
{
    auto goods = [](int count) {
        std::vector<Ref<TLMGoodsListItem>> list;
        for (int k = 0; k < count; ++k)
            list.push_back(std::make_shared<TLMGoodsListItem>());
        return list;
    };
    struct Case {
        int count;
        bool isPad;
        std::vector<size_t> rows;
    };
    // A row takes two goods on a phone and three on a pad, and the last row keeps what is left: 5
    // gives 2, 2, 1 and 7 gives 3, 3, 1. No goods give no rows, not one empty row.
    for (const auto& [count, isPad, rows] : { Case { 5, false, { 2, 2, 1 } }, Case { 7, true, { 3, 3, 1 } },
             Case { 6, true, { 3, 3 } }, Case { 0, false, {} } }) {
        auto list = goods(count);
        auto grid = TLFTGSYList::changDataToGirdValue(list, isPad);
        std::vector<size_t> sizes;
        for (const auto& row : grid)
            sizes.push_back(row.size());
        EXPECT_EQ(sizes, rows) << count;
        if (!grid.empty()) {
            // The rows hold the very objects of the list, so a change to a goods shows in both.
            EXPECT_EQ(grid[0][0], list[0]);
        }
    }
}

// Counts the clock's calls, so a test can tell one call per tick from one call per goods.
class Ticks : public NSObject, public TLCTGSYTimerDelegate {
    TULO_OBJECT(Ticks, NSObject)
public:
    void didupdataTimer() override { ++count; }
    int count { 0 };
};

Ref<TLMTGGoodsDetail> goodsLeft(const std::string& seconds)
{
    auto goods = std::make_shared<TLMTGGoodsDetail>();
    goods->ramainTime = seconds;
    return goods;
}

TEST(GroupBuyChannelClock, WritesDaysRoundedUpOrHoursMinutesSeconds)
{
    struct Case {
        long long seconds;
        const char* text;
    };
    // 90061 seconds are one day and 3661 seconds and round up to 2; exactly 172800 stays at 2 and
    // exactly 86400 at 1. One second less than a day switches to hours, 23:59:59. Zero and
    // negative times both read as ended.
    for (auto [seconds, text] : { Case { 90061, " 剩余时间：2天以上" }, Case { 172800, " 剩余时间：2天以上" },
             Case { 172799, " 剩余时间：2天以上" }, Case { 86400, " 剩余时间：1天以上" },
             Case { 86399, " 剩余时间：23时59分59秒" }, Case { 3605, " 剩余时间：01时00分05秒" },
             Case { 1, " 剩余时间：00时00分01秒" }, Case { 0, "已结束" }, Case { -5, "已结束" } })
        EXPECT_EQ(TLCTGSYTimer::timeText(seconds), text) << seconds;
}

TEST(GroupBuyChannelClock, TicksTheSharedGoodsAndTellsItsDelegate)
{
    auto clock = std::make_shared<TLCTGSYTimer>();
    auto ticks = std::make_shared<Ticks>();
    clock->delegate = std::static_pointer_cast<TLCTGSYTimerDelegate>(ticks);
    auto one = goodsLeft("1");
    auto ended = goodsLeft("-5");
    // The second row is empty on purpose, to tell an empty row from a row that does not exist.
    clock->dataArray = { { one, ended }, {} };
    clock->dealWithData();
    EXPECT_EQ(one->ramainTime, "0");
    // A time already below zero is brought back to 0 by a tick.
    EXPECT_EQ(ended->ramainTime, "0");
    // Two goods were handled, yet the delegate is told once.
    EXPECT_EQ(ticks->count, 1);
    EXPECT_EQ(clock->getUpdateTimeArrayWithRow(0), (std::vector<std::string> { "已结束", "已结束" }));
    // An empty row gives an empty list, whereas an index past the end or below zero gives no value
    // at all.
    EXPECT_EQ(clock->getUpdateTimeArrayWithRow(1), std::vector<std::string>());
    EXPECT_FALSE(clock->getUpdateTimeArrayWithRow(2));
    EXPECT_FALSE(clock->getUpdateTimeArrayWithRow(-1));

    clock->start();
    auto first = clock->timer;
    // A second start must keep the running timer; with two timers the goods would lose two seconds
    // each second.
    clock->start();
    EXPECT_EQ(clock->timer, first);
    clock->stop();
    EXPECT_FALSE(clock->isRunning());
}

TEST(GroupBuyChannelClock, TakesTheBackgroundTimeOffInOneStep)
{
    auto clock = std::make_shared<TLCTGSYTimer>();
    auto goods = std::vector<Ref<TLMTGGoodsDetail>> { goodsLeft("500"), goodsLeft("60"), goodsLeft("1") };
    clock->dataArray = { goods };
    clock->dealWithDataSubFromBackGround(100);
    EXPECT_EQ(goods[0]->ramainTime, "400");
    // The step does not stop at zero: 60 - 100 gives -40. The goods with 1 second left is set to 0
    // instead.
    EXPECT_EQ(goods[1]->ramainTime, "-40");
    EXPECT_EQ(goods[2]->ramainTime, "0");
}

TEST(GroupBuyChannel, TheCategoryRecordMapsEveryField)
{
    Json child = { { "categoryId", "101" }, { "categoryName", "服饰鞋包" } };
    // The record nests itself, since a category holds children of the same kind, and the sample
    // fills both levels so that no key goes untested.
    Json sample
        = { { "categoryList", Json::array({ { { "categoryId", "100" }, { "childCategoryList", { child } } } }) },
              { "childCategoryList", Json::array({ child }) }, { "categoryId", "100" }, { "categoryName", "团购" },
              { "sortList", Json::array({ { { "sortKey", "0" }, { "sortName", "默认" } } }) }, { "sortKey", "0" },
              { "sortName", "默认" }, { "isDefaultSort", "Y" } };
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMTGCategary", sample));
}

}
