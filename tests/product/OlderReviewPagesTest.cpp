/*
 * Drives the older review page and the buyers' show list against canned replies, and checks the
 * requests they post and what their tables then show. answerReviews and answerPictures install
 * handlers that build a reply from the posted page and filter, so they run before a screen opens,
 * and again to replace a route that was made to fail. After open() and settle(), the tests read
 * the posted bodies, the visible texts and the table's sections and rows. Two tests open no screen
 * and check the parsing of records and the row heights directly.
 */
#include "tests/product/ReviewTestSupport.h"

#include "src/ShareModule/MWPhotoBrowser.h"
#include "src/product/TLPingJIaAndShaiDanModel.h"
#include "src/product/TLPingJiaAndShaiDanListVC.h"
#include "src/product/TLPingJiaAndShaiDanRows.h"
#include "src/product/TLShangPinPingJiaVC.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/NSIndexPath.h"

#include <algorithm>

namespace {

class OlderReviewPagesTest : public ReviewScreenTest {
protected:
    // The review page as the rush-buy and group-buy pages open it, by name.
    Ref<TLShangPinPingJiaVC> reviewPage(bool onPictures = false)
    {
        // Creating the page by name fails here if the class is not registered under that name or
        // is of another type.
        auto page
            = std::dynamic_pointer_cast<TLShangPinPingJiaVC>(ClassRegistry::shared().create("TLShangPinPingJiaVC"));
        EXPECT_TRUE(page);
        page->setValueForKey("goodsId", Value(std::string("P1001")));
        // The goods id and this flag must be set before open(), because the first load already
        // depends on them: the flag decides which tab is selected and which reply fills the list.
        page->isTuShangPinShaiDanFrome = onPictures;
        open(page);
        settle();
        return page;
    }

    // Review replies by page: `firstPage` reviews on page 1, `secondPage` on page 2, the counts and percents given.
    void answerReviews(int firstPage, int secondPage, const Json& counts = Json::array({ 45, 40, 3, 2 }),
        const Json& percents = Json::array({ 96, 3, 1 }))
    {
        // The handler runs after this function has returned, so it captures its arguments by
        // value.
        answer("/product/goodsAppraise.jsp", [=](const Json& body) {
            int page = body.value("currentPage", 1);
            int filter = body.value("appraiseType", 0);
            // Reviews are numbered by page and filter so that a name tells which request it came
            // from. Page 2 without a filter starts at (2 - 1) * 10 + 1 = 11, and page 1 of filter
            // 2 starts at 201. Even numbers carry seven pictures and odd ones none, so section 0
            // has no pictures and section 1 has some.
            Json reply { { "isSuccess", "Y" },
                { "appraiseArray",
                    reviews(page == 1 ? firstPage : secondPage, (page - 1) * 10 + 1 + filter * 100, nullptr,
                        [](int number) { return number % 2 == 0 ? 7 : 0; }) } };
            // A null argument leaves the key out of the reply instead of sending null, which lets
            // a test cover a reply without counts.
            if (!counts.is_null())
                reply["appraiseNumArray"] = counts;
            if (!percents.is_null())
                reply["appraiseNumPCTArray"] = percents;
            return reply;
        });
    }

    // Gives three reviews with two pictures each, numbered from 500 + page * 10. Page 1 therefore
    // holds 510 to 512, numbers that the first pages of answerReviews do not use for filters 0 to
    // 4.
    void answerPictures(const Json& count = 12)
    {
        answer("/product/orderShow.jsp", [=](const Json& body) {
            Json reply { { "isSuccess", "Y" },
                { "appraiseArray",
                    reviews(3, 500 + body.value("currentPage", 1) * 10, nullptr, [](int) { return 2; }) } };
            if (!count.is_null())
                reply["count"] = count;
            return reply;
        });
    }

    // A template, so that it takes whichever screen type keeps its reviews in pingJiaListArray.
    template <class Screen> static std::vector<std::string> names(const Screen& screen)
    {
        std::vector<std::string> list;
        for (const auto& item : screen.pingJiaListArray)
            list.push_back(item->appraiseName);
        return list;
    }

    // Compares whole texts, not parts: a tab's title has to be given with its line break and
    // count, as in "全部\n(45)". The cast is there because window() is not const.
    bool shows(const std::string& text) const
    {
        auto texts = UIDriver::visibleTexts(const_cast<OlderReviewPagesTest*>(this)->window());
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // Scrolls the table to its end, which shows the last review and may ask for the next page.
    void scrollToEnd(const Ref<TLBTableView>& table)
    {
        // The layout comes first so that contentSize covers the rows just loaded. The lower bound
        // of 0 keeps a table shorter than its own bounds at the top instead of scrolling it to a
        // negative offset.
        table->layoutIfNeeded();
        UIDriver::scrollTo(
            table, CGPointMake(0, std::max(0.0, table->contentSize().height - table->bounds().size.height)));
        window()->layoutIfNeeded();
    }
};

}

TEST_F(OlderReviewPagesTest, ReviewRecordsReadTextsAsTheCinemaReadersDo)
{
    auto model = std::make_shared<TLPingJIaAndShaiDanModel>();
    model->initWithJSON({ { "appraiseArray",
        Json::array({ { { "appraiseGrade", 4 }, { "summary", "好" }, { "gradeID", 3 },
                          { "showPicturesArray",
                              Json::array({ { { "pictureUrl", "a.png" } }, { { "pictureUrl", nullptr } } }) } },
            { { "appraiseGrade", "3" }, { "memberIcon", nullptr } }, { { "appraiseGrade", "好" } } }) } });
    ASSERT_EQ(model->listArray.size(), 3u);
    const auto& first = *model->listArray[0];
    // Grades are kept as text whatever their JSON type: the number 4 reads as "4", the text "3"
    // stays "3", and a text that is no number reads as "0".
    EXPECT_EQ(first.appraiseGrade, "4");
    EXPECT_EQ(first.gradeID, "3");
    EXPECT_EQ(first.memberIcon, " ") << "a missing text is a single space";
    EXPECT_EQ(first.imageUrlArray, (std::vector<std::string> { "a.png", "" })) << "a picture without an address counts";
    EXPECT_FALSE(first.isOpen);
    EXPECT_EQ(model->listArray[1]->appraiseGrade, "3") << "a grade sent as text reads as its number";
    // A null text reads the same as a missing one, a single space, whereas a null picture address
    // above becomes an empty string.
    EXPECT_EQ(model->listArray[1]->memberIcon, " ");
    EXPECT_EQ(model->listArray[2]->appraiseGrade, "0");
    EXPECT_TRUE(model->listArray[1]->imageUrlArray.empty());

    // A reply without appraiseArray is no error and leaves the list empty.
    auto empty = std::make_shared<TLPingJIaAndShaiDanModel>();
    empty->initWithJSON({ { "isSuccess", "Y" } });
    EXPECT_TRUE(empty->listArray.empty());
}

TEST_F(OlderReviewPagesTest, TextRowsFoldPastTwoLines)
{
    // Expected heights of the text row for a summary of the given length. They rise by 18 a line,
    // 32, 50 and 68, so 30 characters fill two lines and 50 need a third. An empty summary still
    // takes one line. The button is expected only where the folded and unfolded heights differ.
    struct Case {
        int characters;
        double folded;
        double unfolded;
        bool button;
    };
    for (const auto& row :
        std::vector<Case> { { 0, 32, 32, false }, { 1, 32, 32, false }, { 30, 50, 50, false }, { 50, 50, 68, true } }) {
        SCOPED_TRACE(row.characters);
        auto item = std::make_shared<TLPingJiaAndShaiDanItem>();
        item->summary = repeat("好", row.characters);
        EXPECT_EQ(TLPingJiaAndShaiDanRowPlan::rowHeight(*item, 1), row.folded);
        item->isOpen = true;
        EXPECT_EQ(TLPingJiaAndShaiDanRowPlan::rowHeight(*item, 1), row.unfolded);
        // The item is already open at this point, so the arrow has to be selected even in the rows
        // whose button is hidden.
        auto foot = std::make_shared<TLPingJiaAndShaiDanFootViewCell>();
        foot->initWithStyle(UITableViewCellStyle::Default, "contentFootCell");
        foot->setContent(item);
        EXPECT_EQ(foot->openBtn->isHidden(), !row.button);
        EXPECT_TRUE(foot->openBtn->isSelected()) << "the arrow follows the item";
    }
}

TEST_F(OlderReviewPagesTest, TheReviewPageLoadsReviewsThenPicturesThenShowsItself)
{
    answerReviews(10, 3);
    answerPictures();
    auto page = reviewPage();
    EXPECT_EQ(bodiesTo("/product/goodsAppraise.jsp").front(),
        Json({ { "goodsNo", "P1001" }, { "appraiseType", 0 }, { "currentPage", 1 }, { "pageSize", 10 } }));
    EXPECT_EQ(bodiesTo("/product/orderShow.jsp").front(),
        Json({ { "goodsNo", "P1001" }, { "currentPage", 1 }, { "pageSize", 10 } }))
        << "no filter on the first load";
    EXPECT_FALSE(page->isFristGetData);
    EXPECT_TRUE(shows("全部\n(45)"));
    EXPECT_TRUE(shows("有图\n(12)"));
    EXPECT_TRUE(shows("96%"));
    EXPECT_TRUE(shows("好评(96%)"));
    // Each review is a section of its own, and the load-more row is one more section after the
    // ten.
    EXPECT_EQ(page->sbTableView->numberOfSections(), 11) << "ten reviews and the load-more row";
    // Section 1 is review 2, whose pictures add a fourth row to the three that review 1 in section
    // 0 has.
    EXPECT_EQ(page->sbTableView->numberOfRowsInSection(1), 4) << "a review with pictures";
    EXPECT_EQ(page->sbTableView->numberOfRowsInSection(0), 3);

    scrollToEnd(page->sbTableView);
    settle();
    EXPECT_EQ(bodiesTo("/product/goodsAppraise.jsp").back()["currentPage"], 2);
    EXPECT_EQ(page->pingJiaListArray.size(), 13u);
    // The row goes although the tab counts 45 reviews and only 13 are loaded, so that count does
    // not decide whether more can be asked for.
    EXPECT_EQ(page->sbTableView->numberOfSections(), 13) << "the last page took the load-more row away";
}

TEST_F(OlderReviewPagesTest, ThumbnailsShowFiveAndTheBrowserAllPictures)
{
    answerReviews(2, 0);
    answerPictures();
    auto page = reviewPage();
    // Row 1 of section 1 holds the pictures of review 2, the first review that has any.
    auto pictures = std::dynamic_pointer_cast<TLPingJiaAndShaiDanContentImageViewCell>(
        page->sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 1)));
    ASSERT_TRUE(pictures);
    EXPECT_EQ(std::count_if(pictures->imageArray.begin(), pictures->imageArray.end(),
                  [](const Ref<TLBImageView>& thumbnail) { return !thumbnail->isHidden(); }),
        5);
    // Index 3 is the fourth thumbnail. The browser must open on that same picture but hold all
    // seven, including the two that no thumbnail shows.
    ASSERT_TRUE(UIDriver::tap(pictures->imageArray[3]).ok());
    // Moves the clock on by a second so that the browser has opened before the navigation stack is
    // read.
    let(1);
    auto browser = std::dynamic_pointer_cast<MWPhotoBrowser>(navigation->topViewController());
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->numberOfPhotos(), 7u);
    EXPECT_EQ(browser->currentIndex(), 3u);
}

TEST_F(OlderReviewPagesTest, FoldsStayWithTheirReviewsWhenRowsAreReused)
{
    // Summaries of 50 characters run past two lines, so these reviews have a button to open them.
    answer("/product/goodsAppraise.jsp", [](const Json&) {
        return Json { { "isSuccess", "Y" }, { "appraiseNumArray", Json::array({ 4, 4, 0, 0 }) },
            { "appraiseArray", reviews(4, 1, [](int) { return repeat("好", 50); }) } };
    });
    answerPictures();
    auto page = reviewPage();
    auto foot = std::dynamic_pointer_cast<TLPingJiaAndShaiDanFootViewCell>(
        page->sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(2, 0)));
    ASSERT_TRUE(foot);
    ASSERT_TRUE(UIDriver::tap(foot->openBtn).ok());
    window()->layoutIfNeeded();
    EXPECT_TRUE(page->pingJiaListArray[0]->isOpen);
    EXPECT_FALSE(page->pingJiaListArray[1]->isOpen);
    // The text row of the opened review takes its unfolded height of 68 instead of 50.
    EXPECT_EQ(page->sbTableView->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0)).size.height, 68);
    // Reloading hands the cells out again. The fold state has to come from each review's item; if
    // a cell kept it, the arrow could turn up under another review.
    page->sbTableView->reloadData();
    window()->layoutIfNeeded();
    for (long section = 0; section < 2; ++section) {
        auto row = std::dynamic_pointer_cast<TLPingJiaAndShaiDanFootViewCell>(
            page->sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(2, section)));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->openBtn->isSelected(), section == 0) << section;
    }
}

TEST_F(OlderReviewPagesTest, TabCountsCapAndTheRateIsFullOnlyWithoutReviews)
{
    // The counts stand for all, good, middling and bad reviews, and the percents for the last
    // three. Both lists are one entry short here, so the bad reviews have neither a count nor a
    // percent. 100000 is the first count to be capped, while 99999 is still shown in full.
    answerReviews(1, 0, Json::array({ 100000, 99999, 1 }), Json::array({ 0, 40 }));
    answerPictures(nullptr);
    auto page = reviewPage();
    EXPECT_TRUE(shows("全部\n(99999+)"));
    EXPECT_TRUE(shows("好评\n(99999)"));
    EXPECT_TRUE(shows("差评\n(0)")) << "a short list reads as zeros";
    EXPECT_TRUE(shows("有图\n(0)")) << "a picture reply without a count";
    EXPECT_TRUE(shows("0%")) << "reviews that are not good show 0";
    EXPECT_TRUE(shows("好评(0%)"));
    EXPECT_TRUE(shows("中评(40%)"));
    EXPECT_TRUE(shows("差评(0%)"));
}

TEST_F(OlderReviewPagesTest, WithoutReviewsTheRateIsFullAndTheListSaysSo)
{
    answerReviews(0, 0, Json::array({ 0, 0, 0, 0 }), Json::array({ 0, 0, 0 }));
    answerPictures(0);
    auto page = reviewPage();
    // The reply sends 0 percent good, as in the test above, but with no reviews at all the rate
    // reads 100%.
    EXPECT_TRUE(shows("100%"));
    EXPECT_TRUE(shows("好评(100%)"));
    EXPECT_TRUE(shows("还没有人评价过此商品哦~"));
    // The number of requests is noted before the tap, so that a repeated request for the same tab
    // would show as a difference.
    auto sent = backEnd.requestCount();
    ASSERT_TRUE(UIDriver::tapText(window(), "全部\n(0)").ok());
    settle();
    EXPECT_EQ(backEnd.requestCount(), sent) << "the selected tab again is silent";
    ASSERT_TRUE(UIDriver::tapText(window(), "中评\n(0)").ok());
    settle();
    // The tab's position serves as the filter: 0 for all, 2 for the middling reviews. An empty
    // list under a filter gets another text than a goods without any reviews.
    EXPECT_EQ(bodiesTo("/product/goodsAppraise.jsp").back()["appraiseType"], 2);
    EXPECT_TRUE(shows("没有相关评价哦~"));
}

TEST_F(OlderReviewPagesTest, OpenedOnPicturesTheListComesFromThePictureReply)
{
    answerReviews(10, 0);
    answerPictures();
    auto page = reviewPage(true);
    EXPECT_EQ(bodiesTo("/product/goodsAppraise.jsp").front()["appraiseType"], 4);
    // The review request asks for filter 4 too, and its reply would give names from 4 * 100 + 1 =
    // 401. Names from 510 prove that the list was filled from the picture reply.
    EXPECT_EQ(names(*page), (std::vector<std::string> { "t***510", "t***511", "t***512" }));
    // The marker stands under the fifth tab, four tab widths from the left.
    EXPECT_EQ(page->selectView->frame().origin.x, 4.0 * page->typeBtnWidth);
    // Another tab has to be chosen first, because a tap on the selected one sends nothing.
    ASSERT_TRUE(UIDriver::tapText(window(), "全部\n(45)").ok());
    settle();
    ASSERT_TRUE(UIDriver::tapText(window(), "有图\n(12)").ok());
    settle();
    EXPECT_EQ(bodiesTo("/product/orderShow.jsp").back(),
        Json({ { "goodsNo", "P1001" }, { "appraiseType", 4 }, { "currentPage", 1 }, { "pageSize", 10 } }))
        << "later the picture tab asks the picture request with the filter";
}

TEST_F(OlderReviewPagesTest, AFailedSecondPageIsAskedForAgain)
{
    answerReviews(10, 3);
    answerPictures();
    auto page = reviewPage();
    // Replaces only the review route, so the picture request keeps its good reply.
    backEnd.route("POST", "/mobile/product/goodsAppraise.jsp", FakeReply { .status = 500 });
    scrollToEnd(page->sbTableView);
    settle();
    EXPECT_EQ(bodiesTo("/product/goodsAppraise.jsp").back()["currentPage"], 2);
    // The index moves on only once a page has arrived. Had it gone to 2 here, the next attempt
    // would ask for page 3 and the reviews of page 2 would be left out.
    EXPECT_EQ(page->pageIndex, 1);
    // The ten reviews stay, told that the page failed; the last one shown again asks for it again.
    EXPECT_EQ(page->pingJiaListArray.size(), 10u);
    // With reviews already listed, the failure is told by a text and no warning view takes their
    // place.
    EXPECT_FALSE(page->superViewWarning);
    EXPECT_TRUE(UIDriver::findByText(window(), "服务器开小差儿了，请稍后再试"));
    answerReviews(10, 3);
    // The table goes back to the top first, because the last review must leave the screen and be
    // shown again to trigger another request.
    UIDriver::scrollTo(page->sbTableView, CGPointMake(0, 0));
    scrollToEnd(page->sbTableView);
    settle();
    EXPECT_EQ(bodiesTo("/product/goodsAppraise.jsp").back()["currentPage"], 2);
    EXPECT_EQ(page->pingJiaListArray.size(), 13u);
}

TEST_F(OlderReviewPagesTest, TheBuyersShowListPagesAndShowsItsEmptyState)
{
    answer("/product/goodsAppraise.jsp", [](const Json&) {
        return Json { { "isSuccess", "Y" }, { "appraiseArray", Json::array() } };
    });
    auto list = std::make_shared<TLPingJiaAndShaiDanListVC>();
    list->goodsId = "P1002";
    open(list);
    // Checked before settle(), while the reply is still outstanding: the empty state must not show
    // until the list is known to be empty.
    EXPECT_EQ(list->sbTableView->numberOfSections(), 0) << "nothing while the first page loads";
    settle();
    EXPECT_EQ(bodiesTo("/product/goodsAppraise.jsp").front(),
        Json({ { "goodsNo", "P1002" }, { "appraiseType", 4 }, { "currentPage", 1 }, { "pageSize", 10 } }));
    EXPECT_TRUE(shows("还没有人晒照片哦~"));
    EXPECT_FALSE(list->sbTableView->scrollEnabled);
    // The empty state is a single row that fills the screen height less 64, with any fraction
    // dropped, and the table does not scroll.
    EXPECT_EQ(list->sbTableView->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)).size.height,
        std::trunc(ControlStyle::screenHeight() - 64));
}

TEST_F(OlderReviewPagesTest, TheBuyersShowListAppendsTheNextPageAndRetriesAFailedOne)
{
    answerReviews(10, 3);
    auto list = std::make_shared<TLPingJiaAndShaiDanListVC>();
    list->goodsId = "P1001";
    open(list);
    settle();
    EXPECT_EQ(list->sbTableView->numberOfSections(), 11);
    backEnd.route("POST", "/mobile/product/goodsAppraise.jsp", FakeReply { .status = 500 });
    scrollToEnd(list->sbTableView);
    settle();
    EXPECT_EQ(bodiesTo("/product/goodsAppraise.jsp").back()["currentPage"], 2);
    // The row has to stay after the failure, since the list still has a page to ask for.
    EXPECT_EQ(list->sbTableView->numberOfSections(), 11) << "the load-more row stays";
    EXPECT_FALSE(shows("重新加载")) << "a further page fails silently";

    answerReviews(10, 3);
    // As on the review page, scrolling up and down again shows the last row anew, which repeats
    // the request for page 2.
    UIDriver::scrollTo(list->sbTableView, CGPointMake(0, 0));
    scrollToEnd(list->sbTableView);
    settle();
    EXPECT_EQ(bodiesTo("/product/goodsAppraise.jsp").back()["currentPage"], 2) << "the same page again";
    EXPECT_EQ(list->pingJiaListArray.size(), 13u);
    EXPECT_EQ(list->sbTableView->numberOfSections(), 13);
}

TEST_F(OlderReviewPagesTest, TheBuyersShowListsFailedFirstPageLeavesNoSections)
{
    backEnd.route("POST", "/mobile/product/goodsAppraise.jsp", FakeReply { .status = 500 });
    auto list = std::make_shared<TLPingJiaAndShaiDanListVC>();
    list->goodsId = "P1001";
    open(list);
    settle();
    EXPECT_EQ(list->sbTableView->numberOfSections(), 0);
    // The loading flag has to come down after a failure as well as after a success.
    EXPECT_FALSE(list->loading);
}
