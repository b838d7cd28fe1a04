// The group-buy channel's category pages: the page cache, restoring a category, late replies and the live clock.

#include "src/promotions/groupbuy/TLFTGSYCollectionList.h"
#include "src/promotions/groupbuy/TLFTGSYListSub.h"
#include "src/promotions/groupbuy/TLMTGGoodsDetail.h"

#include "src/shell/TLAppGlobals.h"

#include "platform/core/NSNotificationCenter.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Feeds hand-made cache entries to the strip of category pages and to single pages, then reads
// their public fields; the strip and a page are never joined here. An entry holds a goods list
// beside the paging state and the parameters of the request that fetched it, which is the form
// both the strip and a page accept. The clock test also works through two things shared by the
// whole process, gBackgroundSeconds and the default notification center, so the seconds have to be
// set before the notification is posted.
Json goodsList(std::initializer_list<const char*> times)
{
    Json list = Json::array();
    int k = 0;
    for (const auto* time : times)
        list.push_back({ { "salePromoItemId", "TG" + std::to_string(++k) }, { "skuName", "好物" },
            { "ramainTime", time }, { "saleState", 1 } });
    return list;
}

// Page 2, sort clause 5, sort 1 and isBbc 1 differ from what an uncached page asks with (1, 0, 0
// and 0), so a restored value cannot be mistaken for a default.
Json cacheEntry(const char* categoryId, const Json& list)
{
    return { { "dataList", list }, { "totalCount", 23 }, { "canLoadMore", true },
        { "dicParams",
            { { "categoryId", categoryId }, { "currentPage", 2 }, { "sortByClause", 5 }, { "sort", 1 }, { "isBbc", 1 },
                { "pageSize", 10 } } } };
}

Ref<TLFTGSYListSub> makePage()
{
    auto page = std::make_shared<TLFTGSYListSub>();
    page->initWithFrame(CGRectMake(0, 0, 320, 400));
    return page;
}

}

TEST(GroupBuyCategoryPages, StoresEachReportUnderThePageThatSentIt)
{
    auto strip = std::make_shared<TLFTGSYCollectionList>();
    strip->initWithFrame(CGRectMake(0, 0, 320, 400));
    strip->intCurIndex = 3;
    // A late reply of page 1 arrives while page 3 is on screen: it fills page 1's entry alone.
    strip->requestSuccessWithPageDic(cacheEntry("101", goodsList({ "10" })), 1);
    EXPECT_TRUE(strip->dicCellData.contains("1"));
    EXPECT_FALSE(strip->dicCellData.contains("3"));
    // A null reply still makes an entry, an empty object, so the key "2" exists afterwards.
    strip->requestSuccessWithPageDic(Json(), 2);
    EXPECT_EQ(strip->dicCellData["2"], Json::object());
}

TEST(GroupBuyCategoryPages, RestoresACachedCategoryWithoutARequest)
{
    auto page = makePage();
    // The cache is keyed by the page index written as text, so index 4 finds "4".
    Json cache = { { "4", cacheEntry("105", goodsList({ "90061", "3725", "0" })) } };
    page->refreshPageDataWithIndex(4, cache);
    EXPECT_EQ(page->request, nullptr);
    // maryData is the flat list of three goods; aryData holds the same goods in rows of two, here
    // 2 and 1.
    EXPECT_EQ(page->maryData.size(), 3u);
    ASSERT_EQ(page->aryData.size(), 2u);
    EXPECT_EQ(page->totalCount, 23);
    EXPECT_TRUE(page->canLoadMore);
    EXPECT_EQ(page->page, 2);
    EXPECT_EQ(page->sortByClause, 5);
    EXPECT_EQ(page->sort, 1);
    EXPECT_EQ(page->isBbc, 1);
    EXPECT_EQ(page->dataList, cache["4"]["dataList"]);
    // An entry that is no dictionary clears the page, still without a request.
    page->refreshPageDataWithIndex(4, Json { { "4", "x" } });
    EXPECT_EQ(page->request, nullptr);
    EXPECT_TRUE(page->aryData.empty());
    EXPECT_TRUE(page->templeParams.empty());
}

TEST(GroupBuyCategoryPages, AskForAnUncachedCategoryWithItsParameters)
{
    auto page = makePage();
    // The category has to be set before the refresh, because the request takes its parameters at
    // that moment.
    page->categoryId = "102";
    page->refreshPageDataWithIndex(1, Json::object());
    ASSERT_NE(page->request, nullptr);
    Json expected = { { "categoryId", "102" }, { "sortByClause", 0 }, { "sort", 0 }, { "pageSize", 10 }, { "isBbc", 0 },
        { "currentPage", 1 } };
    EXPECT_EQ(page->request->dicParams, expected);
    // The refresh really started a request; cancelling it keeps it from outliving the test.
    page->request->cancelRequest();
}

TEST(GroupBuyCategoryPages, RunsTheClockOnlyWhileThereAreRows)
{
    auto page = makePage();
    page->refreshPageDataWithIndex(0, Json { { "0", cacheEntry("101", goodsList({ "500", "60", "1" })) } });
    ASSERT_NE(page->timer, nullptr);
    EXPECT_TRUE(page->timer->isRunning());
    // The return from the background takes the time away off every goods.
    gBackgroundSeconds = 100;
    NSNotificationCenter::defaultCenter().postNotificationName("applicationDidBecomeActive");
    ASSERT_EQ(page->aryData.size(), 2u);
    EXPECT_EQ(page->aryData[0][0]->ramainTime, "400");
    // 60 - 100 is kept as -40, while the goods with 1 second left ends at 0.
    EXPECT_EQ(page->aryData[0][1]->ramainTime, "-40");
    EXPECT_EQ(page->aryData[1][0]->ramainTime, "0");
    EXPECT_TRUE(page->timer->isRunning());
    // Nothing left anywhere: the tick handling stops the clock.
    page->refreshPageDataWithIndex(0, Json { { "0", cacheEntry("101", goodsList({ "50", "7" })) } });
    EXPECT_TRUE(page->timer->isRunning());
    NSNotificationCenter::defaultCenter().postNotificationName("applicationDidBecomeActive");
    EXPECT_FALSE(page->timer->isRunning());
    // A page without rows has no running clock.
    page->refreshPageDataWithIndex(0, Json { { "0", cacheEntry("101", Json::array()) } });
    EXPECT_FALSE(page->timer->isRunning());
}
