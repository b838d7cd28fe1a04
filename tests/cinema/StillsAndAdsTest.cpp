// The stills page with its browser, and the advertisement page.

#include "tests/cinema/MovieFilmsFixture.h"

#include "src/ShareModule/photos/TLImageDisplayVC.h"
#include "src/cinema/api/TLAdListModel.h"
#include "src/cinema/films/TLAdvertisementVC.h"
#include "src/cinema/films/TLJuZhaoVC.h"

#include "platform/net/NSURLRequest.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

class StillsTest : public MovieFilmsFixture {
protected:
    void SetUp() override
    {
        MovieFilmsFixture::SetUp();
        // The answer reads `total` at the time of each request, so a test can change it after
        // SetUp, as long as it does so before opening the page.
        answer("filmPhoto_getList", [this](const Json& params) {
            return pageOf(params, total, 28, [](long long index) {
                return Json { { "filmPhotoID", std::to_string(index) },
                    { "filmPhotoUrl", "http://127.0.0.1:9/" + std::to_string(index) + ".png" } };
            });
        });
    }
    // Returns once the first page of stills has been asked for and the screen has settled. The
    // film is set before the push, since its id goes into that first request.
    Ref<TLJuZhaoVC> openStills()
    {
        auto screen = std::make_shared<TLJuZhaoVC>();
        screen->firmID = "F1";
        push(screen);
        settle();
        return screen;
    }
    // One full page of 28 and two stills over, which makes the second page a short one.
    long long total { 30 };
};

TEST_F(StillsTest, ThirtyStillsComeInTwoPagesOfFourToARow)
{
    auto screen = openStills();
    auto& table = *screen->tableView;
    // The first page has 28 stills, and four to a row makes 7 rows.
    EXPECT_EQ(table.numberOfRowsInSection(0), 7);
    EXPECT_TRUE(table.pullUpView->hasMore());
    // Stands in for the user pulling up: the screen is told directly that its pull-up view wants
    // the next page.
    screen->didBeginLoadData(*table.pullUpView);
    settle();
    auto pages = sent("filmPhoto_getList");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1]["pageIndex"], 2);
    EXPECT_EQ(pages[1]["pageSize"], 28);
    EXPECT_EQ(pages[1]["filmID"], "F1");
    // 30 stills fill 7 rows and leave 2 for an eighth. Nothing remains to load after that.
    EXPECT_EQ(table.numberOfRowsInSection(0), 8);
    EXPECT_FALSE(table.pullUpView->hasMore());
    // A table hands out cells only for rows on show, so the last row is scrolled into view and
    // laid out before its cell is asked for.
    table.scrollToRowAtIndexPath(NSIndexPath::indexPathForRow(7, 0), UITableViewScrollPosition::Bottom, false);
    window->layoutIfNeeded();
    auto last
        = std::dynamic_pointer_cast<TLJuZhaoCell>(table.cellForRowAtIndexPath(NSIndexPath::indexPathForRow(7, 0)));
    ASSERT_TRUE(last);
    std::vector<bool> hidden;
    for (auto& slot : last->slots)
        hidden.push_back(slot->isHidden());
    // The last row holds two stills; its other two slots must be hidden or they would show up as
    // blank pictures.
    EXPECT_EQ(hidden, (std::vector<bool> { false, false, true, true }));
    // Gives the page to ask for after so many stills. 28 fill one page, so 2 comes next; 30 reach
    // into a second page, which counts as used, so 3 comes next.
    EXPECT_EQ(TLJuZhaoVC::pageAfter(28), 2);
    EXPECT_EQ(TLJuZhaoVC::pageAfter(30), 3);
}

TEST_F(StillsTest, TheThirdSlotOfTheSecondRowOpensTheBrowserAtSeven)
{
    auto screen = openStills();
    auto row = std::dynamic_pointer_cast<TLJuZhaoCell>(
        screen->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0)));
    ASSERT_TRUE(row);
    // The progress indicator fades out first.
    Clock::advance(1);
    auto tapped = UIDriver::tap(row->slots[2]);
    EXPECT_TRUE(tapped.ok()) << (tapped.ok() ? "" : tapped.error().message);
    // The push must be finished before the browser is looked up at the top of the navigation.
    UIViewController::finishTransitionsInFlight();
    auto browser = std::dynamic_pointer_cast<TLImageDisplayVC>(navigation->topViewController());
    ASSERT_TRUE(browser);
    // Row 1, slot 2 is 1 × 4 + 2 = 6 counted from zero, the seventh still.
    EXPECT_EQ(browser->currentIndex(), 6u);
    // The browser is offered the 28 stills loaded so far, not the total of 30. Index 28 is one
    // past the last and gives no photo.
    EXPECT_EQ(screen->numberOfPhotosInPhotoBrowser(*browser), 28u);
    EXPECT_FALSE(screen->photoBrowserPhotoAtIndex(*browser, 28));
}

TEST_F(StillsTest, AFilmWithoutStillsSaysSo)
{
    // Must come before the page is opened, or the first request would still be answered with 30.
    total = 0;
    auto screen = openStills();
    EXPECT_EQ(screen->tableView->numberOfRowsInSection(0), 0);
    EXPECT_TRUE(UIDriver::findByText(window, "暂无剧照"));
}

class AdvertisementTest : public MovieFilmsFixture {
protected:
    // The answer is put in place before the push, because the screen asks for its advertisement
    // when it is shown. The lambda keeps its own copy of the reply, since it can be called after
    // this method has returned.
    Ref<TLAdvertisementVC> openAd(const Json& ad)
    {
        answer("ad_get", [ad](const Json&) { return success(ad); });
        auto screen = std::make_shared<TLAdvertisementVC>();
        screen->adId = "A1";
        push(screen);
        settle();
        return screen;
    }
};

TEST_F(AdvertisementTest, TheDescriptionFitsAfterATenthOfASecondAndLinksLeadNowhere)
{
    auto screen = openAd({ { "adID", "A1" }, { "adName", "周末观影季" },
        { "adDescription", "<p>每单立减5元</p><p><a href=\"https://example.com/x\">查看活动规则</a></p>" } });
    EXPECT_EQ(sent("ad_get").at(0)["adID"], "A1");
    ASSERT_TRUE(screen->adItem);
    EXPECT_EQ(screen->adItem->adLargeImage, " ");
    EXPECT_EQ(screen->titleLabel->text(), "周末观影季");
    // The page must have finished loading before its size is changed, so that the height measured
    // next belongs to this description.
    ASSERT_TRUE(TestSupport::runUntil([&] { return !screen->webView_->isLoading(); }));
    screen->webView_->setPageContentSize(CGSizeMake(320, 900));
    double before = screen->webView_->frame().size.height;
    // 0.05 seconds is short of the tenth, so the old height must stand. A further 0.06 makes 0.11,
    // and the height becomes that of the page, 900.
    Clock::advance(0.05);
    EXPECT_EQ(screen->webView_->frame().size.height, before);
    Clock::advance(0.06);
    EXPECT_EQ(screen->webView_->frame().size.height, 900);
    // The scrolling area ends exactly at the bottom of the web view, so it has to be worked out
    // again after the height changes.
    EXPECT_EQ(screen->mainScllorView->contentSize().height, CGRectGetMaxY(screen->webView_->frame()));
    EXPECT_FALSE(screen->webViewShouldStartLoadWithRequest(
        *screen->webView_, NSURLRequest { .URL = "https://example.com/x" }, UIWebViewNavigationType::LinkClicked));
}

TEST_F(AdvertisementTest, AnImageWithoutWidthLeavesTheHeaderEmpty)
{
    auto screen = openAd({ { "adID", "A1" }, { "adName", "广告" }, { "adDescription", "" } });
    // A width of 0 can't be used to scale the height, so the header collapses and the title sits
    // at its own margin of 23.
    screen->didFinishWithImage(UIImage::imageWithColor(UIColor::redColor(), CGSizeMake(0, 40)));
    EXPECT_EQ(screen->headImageView->frame().size.height, 0);
    EXPECT_EQ(screen->titleLabel->frame().origin.y, 23);
    // The picture is shown at twice its size, so 40 becomes 80 and the title moves to 80 + 23 =
    // 103.
    screen->didFinishWithImage(UIImage::imageWithColor(UIColor::redColor(), CGSizeMake(160, 40)));
    EXPECT_EQ(screen->headImageView->frame().size.height, 80);
    EXPECT_EQ(screen->titleLabel->frame().origin.y, 103);
    // A missing picture takes the header back to 0, even after a good one was shown.
    screen->didFinishWithImage(nullptr);
    EXPECT_EQ(screen->headImageView->frame().size.height, 0);
}

TEST_F(AdvertisementTest, AReplyWithoutAnAdvertisementSaysSo)
{
    // The reply succeeds but has no data. The screen is built by hand here because `openAd` would
    // set an id and wrap an advertisement; the unset id is sent as an empty string.
    answer("ad_get", [](const Json&) { return Json { { "isSuccess", "Y" } }; });
    auto screen = std::make_shared<TLAdvertisementVC>();
    push(screen);
    settle();
    EXPECT_TRUE(UIDriver::findByText(window, "我们的同事太懒了，什么都没有留下！！"));
    EXPECT_EQ(sent("ad_get").at(0)["adID"], "");
}
