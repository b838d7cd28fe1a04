// A category goods list page of the group-buy channel against the loopback back end: paging, sorting, late
// replies of another category, the empty and failure views and the current-of-total indicator.

#include "src/promotions/groupbuy/TLFTGSYListSub.h"
#include "src/promotions/groupbuy/TLFTGSYSortBar.h"
#include "tests/home/HomeTestSupport.h"

#include "src/ui/base/PullRefreshView.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"
#include "src/ui/controls/TLPageIndicatorView.h"

#include "platform/core/Clock.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

namespace {

constexpr const char* goodsPath = "/mobile/groupon/grouponSearch/todayGroupOn.jsp";

// Builds the answer of the back end with count goods, each with 3600 seconds left. The total is
// independent of count, so goodsReply(5, 40) is five goods out of a claimed forty. Ids start at
// TG0 in every reply, so a second page repeats the ids of the first, and the sizes expected below
// count such repeats.
Json goodsReply(int count, int total = 23)
{
    Json list = Json::array();
    for (int k = 0; k < count; ++k)
        list.push_back({ { "salePromoItemId", "TG" + std::to_string(k) }, { "skuName", "好物" + std::to_string(k) },
            { "ramainTime", "3600" }, { "saleState", 1 } });
    return { { "isSuccess", "Y" }, { "totalCount", total }, { "todayGrouponBuyList", list } };
}

// Keeps what the page tells its delegate, in order of arrival. The index is stored first although
// the callback passes it second, so reports.back().second is the page data. That data has the
// shape of a cache entry, and the clock test feeds it straight back to the page.
class PageReports : public NSObject, public TLFTGSYListSubDelegate {
    TULO_OBJECT(PageReports, NSObject)
public:
    void requestSuccessWithPageDic(const Json& page, long long index) override { reports.emplace_back(index, page); }
    std::vector<std::pair<long long, Json>> reports;
};

// Drives one list page directly, without a window or navigation. The tests take page->request as
// the sign of work under way: it is set while a reply is awaited and empty once the reply has been
// handled. The fixture holds owner and reports itself, so both live as long as the page does.
class GroupBuyListPage : public HomeBackEndTest {
protected:
    void SetUp() override
    {
        HomeBackEndTest::SetUp();
        owner = std::make_shared<SBViewController>();
        reports = std::make_shared<PageReports>();
        page = std::make_shared<TLFTGSYListSub>();
        page->initWithFrame(CGRectMake(0, 0, 320, 459));
        page->rootVC = owner;
        page->delegate = std::static_pointer_cast<TLFTGSYListSubDelegate>(reports);
        page->categoryId = "101";
        page->categoryName = "服饰鞋包";
        // The position of an entry here is its index in sortBar->btnArray, while its sortId is
        // what goes out as sortByClause: btnArray[1] sends 2 and btnArray[2] stands for 5.
        page->arraySortList = Json::array({ { { "sortName", "默认" }, { "sortId", "0" } },
            { { "sortName", "折扣" }, { "sortId", "2" } }, { { "sortName", "时间" }, { "sortId", "5" } } });
    }

    // Shows the category afresh and waits for its first page.
    void load(const Json& reply)
    {
        // The parameter hides the inherited reply() method, so the call needs this->.
        this->reply(goodsPath, reply);
        // An empty cache has no entry for index 0, which makes the page ask the back end for page
        // 1.
        page->refreshPageDataWithIndex(0, Json::object());
        settle([&] { return !page->request; });
    }
    void waitForReply()
    {
        settle([&] { return !page->request; });
    }
    std::vector<Json> sent() { return bodiesTo(goodsPath); }

    Ref<SBViewController> owner;
    Ref<PageReports> reports;
    Ref<TLFTGSYListSub> page;
};

}

TEST_F(GroupBuyListPage, AFullPageLoadsMoreAndAFailedPageIsAskedAgain)
{
    load(goodsReply(10));
    EXPECT_TRUE(page->canLoadMore);
    // Ten goods make five rows of two. Ten is also the pageSize sent, so a full page means that
    // more may follow.
    EXPECT_EQ(page->aryData.size(), 5u);
    EXPECT_TRUE(page->tabV->pullUpView->hasMore());
    backEnd.route("POST", goodsPath, FakeReply { .status = 500, .body = "{}" });
    page->didBeginLoadData(*page->tabV->pullUpView);
    waitForReply();
    // The failed second page leaves the page number at 1 and the ten goods in place. The next pull
    // therefore asks for page 2 again, which is why both later bodies carry 2.
    EXPECT_EQ(page->page, 1);
    EXPECT_EQ(page->maryData.size(), 10u);
    reply(goodsPath, goodsReply(3));
    page->didBeginLoadData(*page->tabV->pullUpView);
    waitForReply();
    auto bodies = sent();
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[1].value("currentPage", 0), 2);
    EXPECT_EQ(bodies[2].value("currentPage", 0), 2);
    EXPECT_EQ(page->maryData.size(), 13u);
    EXPECT_FALSE(page->canLoadMore);
    // One report for the first page and one for the second that succeeded; the failed attempt
    // reports nothing. The report carries the whole list so far, 10 + 3 = 13 goods, not just the
    // page that arrived.
    ASSERT_EQ(reports->reports.size(), 2u);
    EXPECT_EQ(reports->reports.back().second["dataList"].size(), 13u);
    EXPECT_EQ(reports->reports.back().second["dicParams"]["currentPage"], 2);

    // Nine goods, one short of a full page, end the paging although the reply claims a total of
    // 23. The number of goods received decides, not the total.
    load(goodsReply(9));
    EXPECT_FALSE(page->canLoadMore);
    EXPECT_FALSE(page->tabV->pullUpView->hasMore());
}

TEST_F(GroupBuyListPage, APullUpWhileAPageIsOnItsWayAsksForNothing)
{
    load(goodsReply(10));
    // The delay keeps the second page on its way long enough for another pull to fall in between.
    reply(goodsPath, goodsReply(10), 300);
    auto& footer = *page->tabV->pullUpView;
    page->didBeginLoadData(footer);
    // Waits until the back end has the second request, so the next pull surely meets a page that
    // is still loading.
    ASSERT_TRUE(settle([&] { return sent().size() == 2; }));
    // The second page has not arrived yet.
    page->didBeginLoadData(footer);
    waitForReply();
    ASSERT_EQ(page->maryData.size(), 20u);
    page->didBeginLoadData(footer);
    waitForReply();
    std::vector<int> pages;
    for (const auto& body : sent())
        pages.push_back(body.value("currentPage", 0));
    // The pages 1, 2, 3 show that the extra pull neither asked for page 2 twice nor moved the page
    // number on, which would have skipped a page.
    EXPECT_EQ(pages, (std::vector<int> { 1, 2, 3 }));
    EXPECT_EQ(page->maryData.size(), 30u);
}

TEST_F(GroupBuyListPage, SortingAsksTheFirstPageAgainWithTheNewChoice)
{
    load(goodsReply(4));
    ASSERT_TRUE(page->sortBar);
    EXPECT_EQ(page->tabV->tableHeaderView(), page->sortBar);
    // The default order again sends nothing.
    page->sortBar->clickBtn(*page->sortBar->btnArray[0]);
    EXPECT_EQ(sent().size(), 1u);
    page->sortBar->clickBtn(*page->sortBar->btnArray[1]);
    waitForReply();
    page->sortBar->clickBtn(*page->sortBar->btnZiYing);
    waitForReply();
    auto bodies = sent();
    ASSERT_EQ(bodies.size(), 3u);
    // The whole body is compared, so a missing or additional key fails too. The sort values go out
    // as numbers although arraySortList holds its ids as strings.
    Json expected = { { "categoryId", "101" }, { "currentPage", 1 }, { "isBbc", 0 }, { "pageSize", 10 }, { "sort", 1 },
        { "sortByClause", 2 } };
    EXPECT_EQ(bodies[1], expected);
    // Only isBbc changes with btnZiYing; the sort chosen by the click before it is kept.
    expected["isBbc"] = 1;
    EXPECT_EQ(bodies[2], expected);
}

TEST_F(GroupBuyListPage, ARestoredCategoryKeepsItsSortAndSendsNothing)
{
    // The cache is keyed by the category's index as a string, so index 3 finds "3". Its dicParams
    // are the parameters last sent, from which the sort bar and the next request are restored.
    Json cache = { { "3",
        { { "dataList", goodsReply(3)["todayGrouponBuyList"] }, { "totalCount", 3 }, { "canLoadMore", false },
            { "dicParams",
                { { "categoryId", "104" }, { "currentPage", 1 }, { "sortByClause", 5 }, { "sort", 1 }, { "isBbc", 0 },
                    { "pageSize", 10 } } } } } };
    page->categoryId = "104";
    page->refreshPageDataWithIndex(3, cache);
    EXPECT_TRUE(sent().empty());
    ASSERT_TRUE(page->sortBar);
    // Entry 2 has the sortId 5 of the cached sortByClause, and with sort 1 its arrow points up.
    EXPECT_EQ(page->sortBar->btnArray[2]->imgvUpDown->image()->name(), "group_jiantou_arrow_up");
    reply(goodsPath, goodsReply(2));
    page->sortBar->clickBtn(*page->sortBar->btnZiYing);
    waitForReply();
    auto bodies = sent();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0].value("sortByClause", -1), 5);
    EXPECT_EQ(bodies[0].value("sort", -1), 1);
    EXPECT_EQ(bodies[0].value("isBbc", -1), 1);
}

TEST_F(GroupBuyListPage, ALateReplyOfAnotherCategoryChangesNothing)
{
    // The reply for category 101 is delayed so that the page can turn to 103 before it arrives.
    reply(goodsPath, goodsReply(10), 300);
    page->refreshPageDataWithIndex(0, Json::object());
    ASSERT_TRUE(page->request);
    // Meanwhile the page shows another category from the cache, which cancels nothing.
    Json cache = { { "2",
        { { "dataList", goodsReply(1)["todayGrouponBuyList"] }, { "totalCount", 1 }, { "canLoadMore", false },
            { "dicParams", { { "categoryId", "103" }, { "currentPage", 1 } } } } } };
    page->categoryId = "103";
    page->refreshPageDataWithIndex(2, cache);
    // The request of 101 is still held after the switch, so this waits for the late reply itself.
    waitForReply();
    // The one cached good stays. Had the ten late goods been taken, the list would hold ten,
    // canLoadMore would be true, and the delegate would have received goods of 101 while 103 is
    // shown.
    EXPECT_EQ(page->maryData.size(), 1u);
    EXPECT_FALSE(page->canLoadMore);
    EXPECT_TRUE(reports->reports.empty());
}

// The no-network picture and words only when nothing came back; an answer that came is told as it is.
TEST_F(GroupBuyListPage, AFailedFirstPageSaysWhatCameBack)
{
    struct Row {
        const char* kind;
        FakeReply reply;
        const char* image;
        const char* message;
    } rows[] = {
        { "a dropped connection", FakeReply { .body = "{}", .dropsConnection = true }, "icon_wuwangluo",
            "网络被拐跑啦！" },
        { "a refusal with words", FakeReply { .body = R"({"isSuccess":"N","failReason":"活动已结束"})" },
            "warning_noResult", "活动已结束" },
        { "a refusal without", FakeReply { .body = R"({"isSuccess":"N"})" }, "icon_jaizaishibai",
            "服务器开小差儿了，请稍后再试" },
        { "an unreadable body", FakeReply { .contentType = "text/html", .body = "<html>忙</html>" },
            "icon_jaizaishibai", "服务器开小差儿了，请稍后再试" },
        { "HTTP 500", FakeReply { .status = 500, .body = "{}" }, "icon_jaizaishibai",
            "服务器开小差儿了，请稍后再试" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        // Each row replaces the route and asks for the first page again on the same page object,
        // so the picture and words of one row must give way to those of the next.
        backEnd.route("POST", goodsPath, row.reply);
        page->refreshPageDataWithIndex(0, Json::object());
        waitForReply();
        ASSERT_TRUE(page->warningView);
        EXPECT_EQ(page->warningView->imgIcon()->name(), row.image);
        EXPECT_EQ(page->warningView->strSubHeading(), row.message);
    }
}

TEST_F(GroupBuyListPage, EmptyAndFailedFirstPagesShowTheirViewsUnderTheSortBar)
{
    backEnd.route("POST", goodsPath, FakeReply { .status = 500, .body = "{}" });
    page->refreshPageDataWithIndex(0, Json::object());
    waitForReply();
    ASSERT_TRUE(page->tabV);
    ASSERT_TRUE(page->warningView);
    EXPECT_EQ(page->warningView->superview(), page->tabV);
    // The warning lies inside the table and starts at 35, below the sort bar that serves as the
    // table's header. The bar stays usable on an empty or failed page.
    EXPECT_EQ(page->warningView->frame().origin.y, 35);
    EXPECT_EQ(page->warningView->strSubHeading(), "服务器开小差儿了，请稍后再试") << "an answer came";
    EXPECT_TRUE(page->tabV->pullUpView->isHidden());

    load(goodsReply(0, 0));
    EXPECT_EQ(page->warningView->strSubHeading(), "宝贝没找到 T_T");
    EXPECT_FALSE(page->tabV->scrollEnabled);
    // Goods that arrive take the warning out of the table; the view object itself still exists, so
    // its superview is checked.
    load(goodsReply(2));
    EXPECT_EQ(page->warningView->superview(), nullptr);

    // Without sort entries there is no bar and the view starts at the table's top.
    auto bare = std::make_shared<TLFTGSYListSub>();
    bare->initWithFrame(CGRectMake(0, 0, 320, 459));
    reply(goodsPath, goodsReply(0, 0));
    bare->refreshPageDataWithIndex(0, Json::object());
    settle([&] { return !bare->request; });
    EXPECT_EQ(bare->sortBar, nullptr);
    ASSERT_TRUE(bare->warningView);
    EXPECT_EQ(bare->warningView->frame().origin.y, 0);
}

TEST_F(GroupBuyListPage, TheIndicatorCountsTheGoodsUpToTheLastVisibleRow)
{
    // Both counts fill three rows. Five goods make 2 + 2 + 1, so the indicator must say 5/40 and
    // not three rows times two; six goods fill the last row.
    for (int count : { 5, 6 }) {
        SCOPED_TRACE(count);
        load(goodsReply(count, 40));
        page->tabV->layoutIfNeeded();
        // The largest offset of the table, which brings the last row into view. The layout before
        // it settles the content height, and the one after it lets the page react to the new
        // offset.
        auto bottom = page->tabV->contentSize().height - page->tabV->frame().size.height;
        page->tabV->setContentOffset(CGPointMake(0, bottom), false);
        page->tabV->layoutIfNeeded();
        ASSERT_TRUE(page->numView);
        EXPECT_EQ(page->numView->curNumLabel->text(), std::to_string(count) + "/40");
    }
    // The back-to-top button shows from 1.5 table heights on.
    load(goodsReply(10, 40));
    page->tabV->setContentOffset(CGPointMake(0, 459 * 1.5), false);
    EXPECT_FALSE(page->btnBackToTop->isHidden());
    page->btnBackToTop->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    drain();
    EXPECT_EQ(page->tabV->contentOffset().y, 0);
    EXPECT_TRUE(page->btnBackToTop->isHidden());
}

TEST_F(GroupBuyListPage, ATabletGroupsGoodsInThrees)
{
    // The app info is shared by the whole process. The flag must be set before loading, because
    // the rows are grouped when the goods arrive, and is put back below so that later tests group
    // in twos again.
    TLBAppInfo::shared()->baseInfo->isPad = true;
    load(goodsReply(7));
    std::vector<size_t> rows;
    for (const auto& row : page->aryData)
        rows.push_back(row.size());
    EXPECT_EQ(rows, (std::vector<size_t> { 3, 3, 1 }));
    TLBAppInfo::shared()->baseInfo->isPad = false;
}

TEST_F(GroupBuyListPage, ARestoredCategoryCountsItsTimesFromTheClock)
{
    load(goodsReply(3));
    ASSERT_FALSE(reports->reports.empty());
    // The last report becomes the cache entry of index 0, the way an owner of several categories
    // would keep it.
    Json cache = { { "0", reports->reports.back().second } };
    // Away from the page for a while: its goods ended that much sooner.
    Clock::advance(100);
    page->refreshPageDataWithIndex(0, cache);
    ASSERT_EQ(page->maryData.size(), 3u);
    // 3600 seconds at loading less the 100 that passed leave 3500.
    EXPECT_EQ(page->maryData[0]->ramainTime, "3500");

    // A page kept longer than its goods had left shows them ended, never below zero.
    Clock::advance(3600);
    page->refreshPageDataWithIndex(0, cache);
    ASSERT_EQ(page->maryData.size(), 3u);
    // By now 3700 seconds have passed since loading, 100 more than the goods had, and the result
    // stops at 0.
    EXPECT_EQ(page->maryData[2]->ramainTime, "0");
}
