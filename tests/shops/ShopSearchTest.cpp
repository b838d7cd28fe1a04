/*
 * Checks the shop search screen's paging and the cells that show its results. The fixture answers
 * with pages of 20 shops made from totalShops, and can delay its replies so that a test can act
 * while a page is still on its way. Paging is driven by calling the pull-up and search callbacks
 * directly, and is judged by the page numbers sent and by the screen's own counters; the cell
 * tests need no server.
 */
#include "tests/shops/ShopTestSupport.h"

#include "src/shops/TLFDPSearchCell.h"
#include "src/shops/TLFDPSearchVC.h"
#include "src/shops/TLMDPSearch.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/testing/ScreenLint.h"

#include <cstdio>

namespace {

class ShopSearchTest : public ShopScreenTest {
protected:
    void SetUp() override
    {
        ShopScreenTest::SetUp();
        backEnd.route("POST", "/p/asynSearch", [this](const RecordedRequest& request) {
            auto body = Json::parse(request.field("body").value_or("{}"), nullptr, false);
            int page = body.is_object() ? body.value("pageNum", 1) : 1;
            std::lock_guard lock(_lock);
            Json shops = Json::array();
            // Page p covers 20 shops from index (p - 1) * 20: with 45 shops, page 3 holds numbers
            // 40 to 44.
            for (int index = (page - 1) * 20; index < std::min(page * 20, totalShops); ++index)
                shops.push_back({ { "shopId", std::to_string(index) }, { "name", "店" + std::to_string(index) },
                    { "score", "4" } });
            return FakeReply { .body = Json { { "isSuccess", "Y" }, { "totalCount", totalShops },
                                   { "totalPage", (totalShops + 19) / 20 }, { "shopList", shops } }
                                           .dump(),
                .delayMilliseconds = replyDelayMilliseconds };
        });
    }

    Ref<TLFDPSearchVC> open(const std::string& keyword)
    {
        auto screen = std::make_shared<TLFDPSearchVC>();
        screen->strStoreSearchKeyword = keyword;
        push(screen);
        // Waits for a total of one search, not one more than before, so a test that opens several
        // screens clears the requests in between.
        awaitCalls("/p/asynSearch", 1);
        return screen;
    }

    std::mutex _lock;
    int totalShops { 20 }; // Guarded by _lock.
    int replyDelayMilliseconds { 0 }; // Guarded by _lock.
};

TEST_F(ShopSearchTest, AFullPageAllowsAnotherAndAShortOneEndsTheList)
{
    // Both totals report a totalPage of 1, so what differs is the fullness of the page: 20 shops
    // leave the footer ready for more, 19 end the list.
    for (int total : { 20, 19 }) {
        SCOPED_TRACE(total);
        {
            std::lock_guard lock(_lock);
            totalShops = total;
        }
        backEnd.clearRequests();
        auto screen = open("途洛");
        auto table = screen->tabvStore.lock();
        ASSERT_TRUE(table && table->pullUpView);
        EXPECT_EQ(table->numberOfRowsInSection(0), total);
        EXPECT_EQ(table->pullUpView->hasMore(), total == 20);
        navigation->popViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
    // The requests were cleared at the start of each pass, so this looks at the first search of
    // the last one.
    EXPECT_EQ(calls("/p/asynSearch")[0],
        (Json { { "pageSize", 20 }, { "pageNum", 1 }, { "question", "途洛" }, { "order", 1 } }));
    EXPECT_EQ(backEnd.requests()[0].field("module"), "shopSearch");
    EXPECT_EQ(backEnd.requests()[0].field("from"), "self");
}

TEST_F(ShopSearchTest, ANewSearchStartsAgainFromTheFirstPage)
{
    {
        std::lock_guard lock(_lock);
        totalShops = 45;
    }
    auto screen = open("途洛");
    ASSERT_TRUE(TestSupport::settleNetwork());
    screen->didBeginLoadData(*screen->tabvStore.lock()->pullUpView);
    // Follows the pull-up without a turn of the run loop, so page 2 is still pending when the new
    // search begins. Had its reply been added, intCount would be more than the 20 shops of the new
    // first page.
    screen->searchTextFinish(*screen->viewSearchBar.lock(), "店");
    NSRunLoop::mainRunLoop().runUntil([&] { return !screen->storeRequest; }, 5);
    drain();
    auto sent = calls("/p/asynSearch");
    // The first and the new search are certain to be recorded; the dropped one may or may not have
    // reached the back end, so the total is not fixed.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent.back().value("pageNum", 0), 1);
    EXPECT_EQ(sent.back().value("question", ""), "店");
    EXPECT_EQ(screen->cintPage, 1);
    EXPECT_EQ(screen->intCount, 20) << "the page in flight was dropped";
}

TEST_F(ShopSearchTest, APullUpWhileAPageIsOnItsWayAsksForNothing)
{
    {
        std::lock_guard lock(_lock);
        totalShops = 45;
        replyDelayMilliseconds = 200;
    }
    // Not opened through open(), which waits for the reply. Here the wait ends when the request
    // has been received, and the 200 millisecond delay leaves time to pull up before the answer.
    auto screen = std::make_shared<TLFDPSearchVC>();
    screen->strStoreSearchKeyword = "途洛";
    push(screen);
    ASSERT_TRUE(NSRunLoop::mainRunLoop().runUntil([&] { return !calls("/p/asynSearch").empty(); }, 5));
    auto& footer = *screen->tabvStore.lock()->pullUpView;
    // The first page has not arrived yet.
    screen->didBeginLoadData(footer);
    ASSERT_TRUE(TestSupport::settleNetwork());
    // With the first page in place, the same pull now asks for page 2; the earlier one left no
    // trace in the page numbers.
    screen->didBeginLoadData(footer);
    ASSERT_TRUE(TestSupport::settleNetwork());
    std::vector<int> pages;
    for (const auto& sent : calls("/p/asynSearch"))
        pages.push_back(sent.value("pageNum", 0));
    EXPECT_EQ(pages, (std::vector<int> { 1, 2 }));
    EXPECT_EQ(screen->cintPage, 2);
}

TEST(TLFDPSearchCell, ScoresAsStarsAndText)
{
    // Stars are held between 0 and 5, and a score that is not a number counts as 5. The text
    // beside them still shows the score as it came, such as null分.
    const std::pair<const char*, float> rows[] = { { "7", 5 }, { "-1", 0 }, { "null", 5 }, { "", 5 }, { "4.5", 4.5f } };
    for (auto [score, stars] : rows)
        EXPECT_EQ(TLFDPSearchCell::starsForScore(score), stars) << score;
    auto cell = std::make_shared<TLFDPSearchCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "zhongHe");
    auto shop = std::make_shared<TLMDPSearch>();
    shop->score = "null";
    cell->setModelDPSearch(shop);
    EXPECT_TRUE(UIDriver::findByText(cell, "null分"));
}

TEST(TLFDPSearchCell, TheAddressAndTheGradeReadAsAsidesOnTheWhiteRow)
{
    auto cell = std::make_shared<TLFDPSearchCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "zhongHe");
    cell->setFrame(CGRectMake(0, 0, 320, 80));
    auto shop = std::make_shared<TLMDPSearch>();
    shop->name = "云川数码旗舰店";
    shop->addr = "浙江 杭州";
    shop->score = "4.6";
    cell->setModelDPSearch(shop);
    // As the store's grey captions beside darker names read: 2.5:1 or better on white.
    std::vector<std::string> faint;
    // Other findings are passed over, as are contrast findings of 2.5 or more. Collecting the rest
    // as text lets a failure print which view was too faint and its ratio.
    for (auto& finding : ScreenLint::findingsOf(cell, CGSizeMake(320, 568))) {
        double ratio = 0;
        if (finding.rule == "low-contrast" && std::sscanf(finding.detail.c_str(), "contrast %lf", &ratio) == 1
            && ratio < 2.5)
            faint.push_back(finding.path + " " + finding.detail);
    }
    EXPECT_EQ(faint, std::vector<std::string> {});
}

}
