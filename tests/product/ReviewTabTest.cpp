/*
 * Runs the goods page's review tab and its picture browser against a scripted back end, and checks
 * the requests sent, the page model and what the table and header then show. A tab test sets its
 * replies first, makes the tab by class name, starts loading through a selector call and settles
 * the network before it looks at the screen. Two paths feed one list: goodsAppraise.jsp for
 * ordinary filters and orderShow.jsp for type 4, the buyers' show. The last test needs no screen
 * and works on the row height table alone.
 */
#include "tests/product/ReviewTestSupport.h"

#include "src/product/TLFPTGDPJImgBrowserVC.h"
#include "src/product/TLFPTGDPingJiaListHeaderView.h"
#include "src/product/TLFPTGDPingJiaListVC.h"
#include "src/product/TLFPTGDPingJiaRows.h"
#include "src/product/TLMPTGDGoodsAppraise.h"
#include "src/product/TLMPTGDOrderShow.h"
#include "src/product/TLStarView.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSBundle.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UICollectionView.h"

#include <fstream>
#include <iterator>

namespace {

// A filter's position and its appGtype are different numbers: the fourth entry, at position 3, has
// type 4. Buttons are found by position while requests carry the type, so tapping filterButton 3
// sends appraiseType 4.
const Json reviewFilters = Json::array(
    { { { "appGDesc", "全部(45)" }, { "appGtype", "0" } }, { { "appGDesc", "好评(40)" }, { "appGtype", "1" } },
        { { "appGDesc", "中评(3)" }, { "appGtype", "2" } }, { { "appGDesc", "有图(12)" }, { "appGtype", "4" } } });

// answerReviews numbers its reviews from 1 and answerShow from 101, so a name or an ID tells which
// path filled the list.
class ReviewTabTest : public ReviewScreenTest {
protected:
    // The tab as the goods page makes it, by name, opened in the window.
    Ref<TLFPTGDPingJiaListVC> tab()
    {
        auto screen
            = std::dynamic_pointer_cast<TLFPTGDPingJiaListVC>(ClassRegistry::shared().create("TLFPTGDPingJiaListVC"));
        EXPECT_TRUE(screen);
        return open(screen);
    }

    // The goods page's call, by name.
    static void feed(const Ref<TLFPTGDPingJiaListVC>& screen, bool onlyFirst, bool orderShow)
    {
        ClassRegistry::shared().performOn(*screen, "req_URL_AppraiseWithGoodsNo:isOnlyFirstRequest:isOrderShow:",
            { Value(std::string("P1001")), Value(onlyFirst), Value(orderShow) });
    }

    // Pages of `total` reviews by the request's page, 20 a page.
    void answerReviews(int total, long long totalPage, std::function<std::string(int)> summary = nullptr)
    {
        // The handler runs after this function has returned, whenever a request comes in, so it
        // captures its settings by value.
        answer("/product/goodsAppraise.jsp", [=](const Json& body) {
            int page = body.value("currentPage", 1);
            // With a total of 45, page 2 gives 20 reviews numbered from 21, page 3 gives 45 - 40 =
            // 5 from 41, and page 4 would give max(0, -15) = 0, an empty list.
            int count = std::max(0, std::min(20, total - (page - 1) * 20));
            // totalPage is passed in, not worked out from total, so a test can send a reply whose
            // numbers disagree, such as 12 reviews on 2 pages.
            return Json { { "isSuccess", "Y" }, { "appraiseSocg", "96" }, { "appraiseGradeArray", reviewFilters },
                { "totalPage", totalPage }, { "totalCount", total },
                { "appraiseArray", reviews(count, (page - 1) * 20 + 1, summary) } };
        });
    }

    void answerShow(int count)
    {
        answer("/product/orderShow.jsp", [=](const Json&) {
            Json items = reviews(count, 101, nullptr, [](int) { return 5; });
            for (auto& item : items) {
                // ID and grade go out as strings here but as numbers in goods reviews, so a test
                // that finds appraiseId equal to 101 also shows that "101" was converted.
                item["appraiseId"] = std::to_string(item["appraiseId"].get<int>());
                item["appraiseGrade"] = "4";
            }
            return Json { { "isSuccess", "Y" }, { "count", count }, { "countPage", 1 }, { "appraiseArray", items } };
        });
    }

    // Reads through goodsAppraise without a check, so the caller must first make sure that a page
    // model exists.
    static std::vector<std::string> names(const TLFPTGDPingJiaListVC& screen)
    {
        std::vector<std::string> list;
        for (const auto& review : screen.goodsAppraise->appraiseArray)
            list.push_back(review->appraiseName);
        return list;
    }

    // Null when no view has the tag or the tagged view is not a TLBButton.
    static Ref<TLBButton> filterButton(const TLFPTGDPingJiaListVC& screen, long long index)
    {
        return std::dynamic_pointer_cast<TLBButton>(
            screen.viewheader->viewBtns->viewWithTag(TLFPTGDPingJiaListHeaderBtnsView::buttonTagBase + index));
    }

    static std::string rateText(const TLFPTGDPingJiaListVC& screen)
    {
        auto rate = std::dynamic_pointer_cast<UILabel>(
            screen.viewheader->viewPraise()->viewWithTag(TLFPTGDPingJiaListHeaderView::rateLabelTag));
        // A missing label gives an empty text, which fails the comparison in the test instead of
        // crashing it.
        return rate ? rate->text() : std::string();
    }
};

}

// The 45 reviews come as 20, 20 and 5. One review takes one table section, so the first page alone
// makes 20 sections.
TEST_F(ReviewTabTest, PagesOfTwentyLoadByPullingUpUntilTheLastPage)
{
    answerReviews(45, 3);
    auto screen = tab();
    EXPECT_TRUE(screen->sbTableView->isHidden()) << "hidden until the first reply";
    feed(screen, true, false);
    settle();
    EXPECT_EQ(bodiesTo("/product/goodsAppraise.jsp"),
        std::vector<Json>(
            { { { "appraiseType", 0 }, { "goodsNo", "P1001" }, { "currentPage", 1 }, { "pageSize", 20 } } }));
    EXPECT_FALSE(screen->sbTableView->isHidden());
    EXPECT_EQ(screen->sbTableView->numberOfSections(), 20);
    EXPECT_EQ(rateText(*screen), "96%");
    EXPECT_TRUE(screen->sbTableView->pullUpView->hasMore());
    // Settling inside the loop matters: a pull-up made while a page is still loading sends
    // nothing, so without it page 3 would not be asked for.
    for (int page = 2; page <= 3; ++page) {
        screen->didBeginLoadData(*screen->sbTableView->pullUpView);
        settle();
    }
    EXPECT_EQ(screen->goodsAppraise->appraiseArray.size(), 45u);
    EXPECT_EQ(bodiesTo("/product/goodsAppraise.jsp").back()["currentPage"], 3);
    EXPECT_FALSE(screen->sbTableView->pullUpView->hasMore()) << "page 3 of 3";
}

TEST_F(ReviewTabTest, APullUpWhileAPageIsOnItsWayAsksForNothing)
{
    backEnd.route("POST", "/mobile/product/goodsAppraise.jsp", [](const RecordedRequest& request) {
        int page = Json::parse(request.field("body").value_or("{}")).value("currentPage", 1);
        Json reply { { "isSuccess", "Y" }, { "appraiseSocg", "96" }, { "appraiseGradeArray", reviewFilters },
            { "totalPage", 3 }, { "appraiseArray", reviews(20, (page - 1) * 20 + 1) } };
        // Page 1 alone is held back, which leaves 300 ms in which to pull up while it is loading.
        return FakeReply { .body = reply.dump(), .delayMilliseconds = page == 1 ? 300 : 0 };
    });
    auto screen = tab();
    feed(screen, false, false);
    ASSERT_TRUE(arrivals(1));
    // The first page has not arrived yet.
    screen->didBeginLoadData(*screen->sbTableView->pullUpView);
    settle();
    // Outlasts the delay, so page 1 is in the list before the second pull-up.
    ASSERT_TRUE(TestSupport::waitForQuietNetwork(0.5));
    settle();
    screen->didBeginLoadData(*screen->sbTableView->pullUpView);
    settle();
    std::vector<int> pages;
    for (const auto& body : bodiesTo("/product/goodsAppraise.jsp"))
        pages.push_back(body.value("currentPage", 0));
    // Had the early pull-up been sent or queued, there would be a third entry. Page 2 in the list
    // shows that pulling up works again once the reply is in.
    EXPECT_EQ(pages, (std::vector<int> { 1, 2 }));
    EXPECT_EQ(screen->goodsAppraise->appraiseArray.size(), 40u);
}

TEST_F(ReviewTabTest, AFurtherPageThatBringsNothingKeepsTheReviewsShown)
{
    struct Row {
        const char* name;
        FakeReply reply;
    };
    // The first reply is valid JSON with an array at the top, the second is well formed but has no
    // reviews. Both must end the list in the same way.
    const Row rows[] = {
        { "not a dictionary", FakeReply { .body = "[1]" } },
        { "empty", FakeReply { .body = Json { { "isSuccess", "Y" }, { "appraiseArray", Json::array() } }.dump() } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Twenty reviews and a stated 5 pages make a full first page with more to come, so the
        // pull-up does send a request.
        answerReviews(20, 5);
        auto screen = tab();
        feed(screen, false, false);
        settle();
        ASSERT_EQ(screen->goodsAppraise->appraiseArray.size(), 20u);
        // The route changes once page 1 is in, so it is page 2 that gets the row's reply.
        backEnd.route("POST", "/mobile/product/goodsAppraise.jsp", row.reply);
        screen->didBeginLoadData(*screen->sbTableView->pullUpView);
        settle();
        EXPECT_EQ(screen->goodsAppraise->appraiseArray.size(), 20u);
        EXPECT_EQ(rateText(*screen), "96%");
        EXPECT_EQ(screen->superViewWarning, nullptr) << "no cover over the reviews";
        EXPECT_FALSE(screen->sbTableView->pullUpView->hasMore()) << "the list ends there";
    }
}

TEST_F(ReviewTabTest, FewerThanTwentyReviewsHaveNoFurtherPage)
{
    // The reply states 2 pages, yet 12 reviews are fewer than the page size of 20, and the short
    // page outweighs totalPage.
    answerReviews(12, 2);
    auto screen = tab();
    feed(screen, false, false);
    settle();
    EXPECT_EQ(screen->sbTableView->numberOfSections(), 12);
    EXPECT_FALSE(screen->sbTableView->pullUpView->hasMore());
}

TEST_F(ReviewTabTest, TheBuyersShowFilterKeepsTheRateAndFilters)
{
    answerReviews(45, 3);
    answerShow(12);
    auto screen = tab();
    feed(screen, true, false);
    settle();
    ASSERT_TRUE(UIDriver::tap(filterButton(*screen, 3)).ok());
    settle();
    EXPECT_EQ(bodiesTo("/product/orderShow.jsp"),
        std::vector<Json>(
            { { { "appraiseType", 4 }, { "goodsNo", "P1001" }, { "currentPage", 1 }, { "pageSize", 20 } } }));
    EXPECT_EQ(screen->goodsAppraise->appraiseArray.size(), 12u) << "the list started over";
    EXPECT_EQ(screen->goodsAppraise->appraiseArray[0]->appraiseId, 101);
    // The buyers' show reply carries neither a rate nor filters. Both are still those of the first
    // goods reply, and would be lost if the new reply replaced the whole model.
    EXPECT_EQ(rateText(*screen), "96%");
    EXPECT_EQ(screen->goodsAppraise->appraiseGradeArray.size(), 4u);
    EXPECT_TRUE(filterButton(*screen, 3)->isSelected());
}

TEST_F(ReviewTabTest, EmptyListsSayWhetherAnyReviewExists)
{
    // An empty appraiseSocg shows as 100%. Every filter gets this same reply, so the two messages
    // below differ through the chosen filter alone.
    answer("/product/goodsAppraise.jsp", [](const Json&) {
        return Json { { "isSuccess", "Y" }, { "appraiseSocg", "" }, { "appraiseGradeArray", reviewFilters },
            { "appraiseArray", Json::array() }, { "totalPage", 0 } };
    });
    auto screen = tab();
    feed(screen, false, false);
    settle();
    EXPECT_EQ(rateText(*screen), "100%");
    auto texts = UIDriver::visibleTexts(window());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "还没有人评价过此商品哦~"), texts.end());
    EXPECT_FALSE(screen->sbTableView->scrollEnabled);
    // With all reviews selected the text says that nobody has reviewed the goods. Under a narrower
    // filter it can only say that no review matches.
    ASSERT_TRUE(UIDriver::tap(filterButton(*screen, 2)).ok());
    settle();
    texts = UIDriver::visibleTexts(window());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "还没有相关评价哦~"), texts.end());
}

TEST_F(ReviewTabTest, UnfoldingMeasuresTheSectionAgainAndAFilterChangeFoldsIt)
{
    // Review 1 gets 8 * 25 - 5 = 195 characters, seven full lines and one of 20, long enough to
    // fold. The others get a single character.
    answerReviews(3, 1, [](int number) { return number == 1 ? linesOfText(8) : std::string("好"); });
    auto screen = tab();
    feed(screen, false, false);
    settle();
    auto table = screen->sbTableView;
    auto text = std::dynamic_pointer_cast<TLFPTGDPingJiaContentTextCell>(
        table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(2, 0)));
    ASSERT_TRUE(text);
    double folded = table->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(2, 0)).size.height;
    ASSERT_TRUE(UIDriver::tap(text->btnMore).ok());
    window()->layoutIfNeeded();
    // Height keys start with section and row and end in 1 for unfolded or 0 for folded. Tapping
    // one text must give all four rows of section 0 a height under the unfolded key.
    for (int row = 0; row < 4; ++row)
        EXPECT_TRUE(screen->mDicCellHeight.count("0-" + std::to_string(row) + "-0-1")) << row;
    EXPECT_EQ(screen->mDicCellHeight["0-0-0-1"], screen->mDicCellHeight["0-0-0-0"]);
    EXPECT_EQ(screen->mDicCellHeight["0-3-0-1"], screen->mDicCellHeight["0-3-0-0"]);
    EXPECT_GT(table->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(2, 0)).size.height, folded);

    // Another filter's first review takes section 0 folded, measured anew.
    ASSERT_TRUE(UIDriver::tap(filterButton(*screen, 1)).ok());
    settle();
    EXPECT_TRUE(screen->mDicIsAllLine.empty());
    // Heights are keyed by section, not by review, so an entry left from the old filter would be
    // applied to whichever review lands in section 0 next.
    EXPECT_FALSE(screen->mDicCellHeight.count("0-2-0-1"));
    // The route answers this filter with the same long review 1, so its height can be compared
    // exactly with the one taken before unfolding.
    EXPECT_EQ(table->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(2, 0)).size.height, folded);
}

TEST_F(ReviewTabTest, TheFirstPageOnlyCallAfterAReplyOnlyMarksTheFilter)
{
    answerReviews(45, 3);
    auto screen = tab();
    feed(screen, true, false);
    settle();
    ASSERT_TRUE(UIDriver::tap(filterButton(*screen, 1)).ok());
    settle();
    // Counted after the filter's own request has settled, so an increase could only come from the
    // call below.
    auto sent = backEnd.requestCount();
    feed(screen, true, false);
    settle();
    EXPECT_EQ(backEnd.requestCount(), sent) << "nothing sent";
    EXPECT_TRUE(filterButton(*screen, 0)->isSelected());
}

TEST_F(ReviewTabTest, OnlyTheLatestRequestsReplyCounts)
{
    // All reviews answer late, after the user chose the buyers' show.
    backEnd.route("POST", "/mobile/product/goodsAppraise.jsp", [](const RecordedRequest&) {
        Json reply { { "isSuccess", "Y" }, { "appraiseSocg", "96" }, { "appraiseGradeArray", reviewFilters },
            { "totalPage", 1 }, { "appraiseArray", reviews(2) } };
        return FakeReply { .body = reply.dump(), .delayMilliseconds = 300 };
    });
    answerShow(3);
    auto screen = tab();
    feed(screen, false, false);
    ASSERT_TRUE(arrivals(1));
    // The filters come with the goods reply that is still held back, so the type is passed
    // directly instead of through a button.
    screen->req_URL_AppraiseWithAppGtype("4");
    settle();
    // Without this wait the check could run before the late reply arrives, and would pass without
    // having tested anything.
    ASSERT_TRUE(TestSupport::waitForQuietNetwork(0.5));
    settle();
    ASSERT_TRUE(screen->goodsAppraise);
    EXPECT_EQ(names(*screen), (std::vector<std::string> { "t***101", "t***102", "t***103" }))
        << "the reviews of the filter left behind are not added";
}

TEST_F(ReviewTabTest, OpenedOnTheBuyersShowTheTabMakesItsOwnPageModel)
{
    answerShow(3);
    auto screen = tab();
    // Loading starts at orderShow.jsp, so no goods reply is there to create the page model or to
    // bring a rate.
    feed(screen, false, true);
    settle();
    ASSERT_TRUE(screen->goodsAppraise);
    EXPECT_EQ(screen->goodsAppraise->appraiseArray.size(), 3u);
    EXPECT_EQ(rateText(*screen), "100%") << "no goods review reply yet";
    EXPECT_EQ(screen->sbTableView->numberOfSections(), 3);
}

TEST_F(ReviewTabTest, APictureOpensTheBrowserAtItWithTheReview)
{
    answer("/product/goodsAppraise.jsp", [](const Json&) {
        Json list = reviews(1, 1, nullptr, [](int) { return 5; });
        // The three stars come from this grade, sent as a string. The 3 in "3/5" is the position
        // of the tapped picture.
        list[0]["appraiseGrade"] = "3";
        return Json { { "isSuccess", "Y" }, { "appraiseGradeArray", reviewFilters }, { "totalPage", 1 },
            { "appraiseArray", list } };
    });
    auto screen = tab();
    feed(screen, false, false);
    settle();
    auto pictures = std::dynamic_pointer_cast<TLFPTGDPingJiaContentImageCell>(
        screen->sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0)));
    ASSERT_TRUE(pictures);
    // Slots count from 0, so slot 2 is the third picture: counter "3/5" and an offset of two
    // screen widths.
    ASSERT_TRUE(
        UIDriver::tap(pictures->contentView()->viewWithTag(TLFPTGDPingJiaContentImageCell::slotTagBase + 2)).ok());
    let(1);
    window()->layoutIfNeeded();
    auto browser = std::dynamic_pointer_cast<TLFPTGDPJImgBrowserVC>(navigation->topViewController());
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->viewBottom()->labPageControl->text(), "3/5");
    EXPECT_EQ(browser->clcImageBrowser()->contentOffset().x, 2 * ControlStyle::screenWidth());
    EXPECT_EQ(browser->viewBottom()->viewStar->selectStars().size(), 3u);
    EXPECT_EQ(browser->viewBottom()->labAttr->text(), "黑色");
    EXPECT_EQ(browser->viewBottom()->textAppraise->text(), "评价1");

    // Resting on the second picture; a position between pages leaves the counter alone.
    UIDriver::scrollTo(browser->clcImageBrowser(), CGPointMake(1.5 * ControlStyle::screenWidth(), 0));
    EXPECT_EQ(browser->viewBottom()->labPageControl->text(), "3/5");
    UIDriver::scrollTo(browser->clcImageBrowser(), CGPointMake(ControlStyle::screenWidth(), 0));
    EXPECT_EQ(browser->viewBottom()->labPageControl->text(), "2/5");

    ASSERT_TRUE(UIDriver::tap(browser->viewBottom()->labPageControl).ok());
    let(1);
    EXPECT_EQ(navigation->topViewController(), screen) << "a tap closes the browser";
}

TEST_F(ReviewTabTest, TheBrowserShowsAddressesBundleImagesAndNothingForUnknownNames)
{
    // The bundle's own x1.png is served over HTTP, so the address yields an image that can be
    // decoded.
    std::ifstream file(NSBundle::mainBundle()->pathForResource("x1", "png"), std::ios::binary);
    FakeReply picture { .contentType = "image/png",
        .body = std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()) };
    backEnd.route("GET", "/p0.png", picture);
    auto model = std::make_shared<TLMPTGDOrderShow>();
    // All four entries count towards the "1/4" below, including the two that show nothing.
    model->showPicturesArray
        = Json::array({ { { "pictureUrl", backEnd.baseURL() + "/p0.png" } }, "x1", "no_such_picture", Json::object() });
    auto browser = std::make_shared<TLFPTGDPJImgBrowserVC>();
    browser->setValueForKey("modelOrderShow", Value(std::static_pointer_cast<NSObject>(model)));
    open(browser);
    EXPECT_EQ(browser->viewBottom()->labPageControl->text(), "1/4") << "set by key before the view loaded";
    // A collection view has cells only for items on screen, so each item is scrolled to first;
    // item 2 sits at an offset of two screen widths.
    auto cellAt = [&](long item) {
        UIDriver::scrollTo(browser->clcImageBrowser(), CGPointMake(item * ControlStyle::screenWidth(), 0));
        return std::dynamic_pointer_cast<TLFPTGDPJImgBrowserCell>(
            browser->clcImageBrowser()->cellForItemAtIndexPath(NSIndexPath::indexPathForItem(item, 0)));
    };
    auto remote = cellAt(0);
    ASSERT_TRUE(remote);
    EXPECT_TRUE(TestSupport::runUntil([&] { return remote->imgMain->image() != nullptr; })) << "an address loads";
    auto named = cellAt(1);
    ASSERT_TRUE(named);
    EXPECT_TRUE(named->imgMain->image()) << "a bundle image by name";
    EXPECT_FALSE(cellAt(2)->imgMain->image()) << "an unknown name shows nothing";
    EXPECT_FALSE(cellAt(3)->imgMain->image()) << "a dictionary without an address shows nothing";
}

// Keys kept in any order, past ten sections and in among each other, are each found with their own height.
TEST(ReviewRowHeightTable, KeepsEveryKeyWhateverTheOrderItCameIn)
{
    TLFPTGDRowHeightTable table;
    std::vector<std::string> keys;
    // Text order and number order disagree for these sections: as text, "10" and "100" come before
    // "2" and "9". Odd sections get keys ending in 1, even ones in 0.
    for (int section : { 0, 9, 10, 1, 100, 11, 2, 99 })
        for (int row = 0; row < 4; ++row)
            keys.push_back(std::to_string(section) + "-" + std::to_string(row) + "-0-" + (section % 2 ? "1" : "0"));
    // The heights 1 to 32 all differ, so a value found under the wrong key shows up.
    for (size_t index = 0; index < keys.size(); ++index)
        table.set(keys[index], static_cast<double>(index + 1));
    // keys[5] is "9-1-0-1". Setting it again must replace its height 6 with 50 and not add a
    // second entry, which the count of 1 confirms.
    table.set(keys[5], 50);
    for (size_t index = 0; index < keys.size(); ++index) {
        ASSERT_TRUE(table.find(keys[index])) << keys[index];
        EXPECT_EQ(*table.find(keys[index]), index == 5 ? 50 : static_cast<double>(index + 1)) << keys[index];
        EXPECT_EQ(table.count(keys[index]), 1U) << keys[index];
    }
    EXPECT_FALSE(table.find("3-0-0-0"));
    // Section 10 was stored with a final 0, so this key differs in its last number alone and must
    // not match.
    EXPECT_FALSE(table.count("10-0-0-1"));
    // Reading an absent key through the brackets gives 0 and also stores it, as std::map does.
    // find and count ask without changing the table.
    EXPECT_EQ(table["3-0-0-0"], 0);
    EXPECT_TRUE(table.count("3-0-0-0"));
}
