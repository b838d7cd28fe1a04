/*
 * Exercises the picture pager, the pull tip and the tabbed details of a flash sale page against a
 * fake back end. Pager tests move the scroll view and call its drag and deceleration callbacks by
 * hand, then read the index label, the pull tab and the counter of the opening block. Details
 * tests first register a reply, then create the view, which sends its request at once, and wait
 * until the selected page has loaded. Requests run in real time while animations follow the test
 * clock, so the tests need both kinds of waiting.
 */
#include "tests/product/GoodsSummaryTestSupport.h"
#include "tests/promotions/flashsale/FlashSaleTestSupport.h"

#include "src/ShareModule/MWPhoto.h"
#include "src/ShareModule/MWPhotoBrowser.h"
#include "src/promotions/flashsale/TLCQGAttachInfoView.h"
#include "src/promotions/flashsale/TLCQGBaseWebView.h"
#include "src/promotions/flashsale/TLCQGImgPhotoView.h"
#include "src/promotions/flashsale/TLCQGPushTipView.h"
#include "src/shell/TPTabBarManager.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Clock.h"
#include "platform/ui/CAAnimation.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UINavigationController.h"

using namespace FlashSaleTestSupport;

namespace {

// Numbers the pictures from 1 while positions count from 0, so position 2 has the source s3.png.
// Thumbnail and source differ, which lets a test tell which of the two was used.
Json pictures(int count)
{
    Json list = Json::array();
    for (int i = 1; i <= count; ++i)
        list.push_back({ { "thumbImgUrl", "http://img.test/t" + std::to_string(i) + ".png" },
            { "sourceImgUrl", "http://img.test/s" + std::to_string(i) + ".png" } });
    return list;
}

class FlashSalePicturesTest : public GoodsSummaryTest {
protected:
    void TearDown() override
    {
        // The manager is shared by the whole process, and one test stores its front screen there;
        // without the reset later tests would still see that screen.
        TPTabBarManager::resetForTesting();
        GoodsSummaryTest::TearDown();
    }
    Ref<TLCQGImgPhotoView> strip(int count)
    {
        double width = ControlStyle::screenWidth();
        auto view = TLCQGImgPhotoView::imgPhotoViewWithFrame(CGRectMake(0, 64, width, width));
        // The block counts in the fixture, so one counter serves all strips of a test and has to
        // be set back to 0 between them.
        view->setBlockPush2XiangQing([this] { ++opened; });
        view->showImgPhotoWithWebImages(pictures(count));
        return show(view);
    }
    // The pager comes to rest at the picture (from 0) after a drag that ended `beyond` points past it.
    static void rest(const Ref<TLCQGImgPhotoView>& view, int picture, double beyond = 0)
    {
        auto pager = view->scrvImgs();
        double x = picture * ControlStyle::screenWidth();
        pager->setContentOffset(CGPointMake(x + beyond, 0));
        // The callbacks come in the order of a real drag: the release is reported while the offset
        // still lies past the picture, and the rest only after it is back. For picture 0 and 30
        // points beyond, the view sees 30 at the release and 0 at the rest.
        view->scrollViewDidEndDragging(*pager, true);
        pager->setContentOffset(CGPointMake(x, 0));
        view->scrollViewDidEndDecelerating(*pager);
        // Lets the slide of the tab finish, so tabX reads its final place.
        Clock::advance(TLCQGImgPhotoView::tabSlideSeconds);
    }
    static double tabX(const Ref<TLCQGImgPhotoView>& view) { return view->imgvPush2Left()->frame().origin.x; }

    Ref<TLCQGAttachInfoView> attach(const std::string& skuID)
    {
        auto goods = std::make_shared<TLMQGDetailGoodsInfoData>();
        goods->goodsNo = "G1";
        goods->skuID = skuID;
        auto view = TLCQGAttachInfoView::qgAttachInfoViewWithParams(goods);
        // Keeps the size the view chose for itself and only moves it to the window's corner.
        view->setFrame(CGRectMake(0, 0, view->frame().size.width, view->frame().size.height));
        return show(view);
    }
    // Waits for the first tab's page, then lets the progress indicator fade.
    bool introductionShown(const Ref<TLCQGAttachInfoView>& view)
    {
        // The page is fetched anew in each round, because the view has no selected page until its
        // reply has come and may replace it later.
        bool shown = TestSupport::runUntil([&] {
            window()->layoutIfNeeded();
            auto page = view->viewCurrentSelected();
            return page && !page->isLoading() && !page->pageHTML().empty();
        });
        Clock::advance(1);
        return shown;
    }

    int opened { 0 };
};

TEST_F(FlashSalePicturesTest, TheIndexCountsFromOneWithinItsBounds)
{
    auto empty = strip(0);
    EXPECT_EQ(empty->labIndex_Type01()->text(), "0 / 0");
    EXPECT_TRUE(UIDriver::findAllByClass(empty->scrvImgs(), "TLBImageView").empty());

    auto three = strip(3);
    auto label = three->labIndex_Type01();
    EXPECT_EQ(label->text(), "1 / 3");
    // On a strip 320 points wide and high this leaves 10 points to the right and 10 below.
    EXPECT_EQ(label->frame(), CGRectMake(270, 290, 40, 20));
    auto colour = [&](size_t index) {
        return label->attributedText()->attributesAtIndex(index).at(NSForegroundColorAttributeName).objectAs<UIColor>();
    };
    // In "1 / 3" character 0 is the current number and character 2 the slash, so the number alone
    // stands out.
    EXPECT_EQ(*colour(0), *ControlStyle::rgbColor(239, 48, 48));
    EXPECT_EQ(*colour(2), *ControlStyle::rgbColor(132, 137, 139));
    struct Case {
        double x;
        long index;
    };
    // The offset is rounded to the nearest page and counted from one: 159 / 320 stays on the
    // first, 160 / 320 is half a page and goes to the second. Results are held between 0 and 4,
    // one place beyond the three pictures on either side, so 5000 gives 4 like 1000.
    for (auto row : { Case { 0, 1 }, Case { 159, 1 }, Case { 160, 2 }, Case { 640, 3 }, Case { -161, 0 },
             Case { 1000, 4 }, Case { 5000, 4 } }) {
        SCOPED_TRACE(row.x);
        EXPECT_EQ(three->pageIndexForOffset(row.x), row.index);
    }
    ASSERT_TRUE(UIDriver::scrollTo(three->scrvImgs(), CGPointMake(320, 0)).ok());
    EXPECT_EQ(label->text(), "2 / 3");
    EXPECT_EQ(three->scrvImgs()->contentSize(), CGSizeMake(960, 320));

    // Showing a second list must replace the pictures; adding them would leave five.
    three->showImgPhotoWithWebImages(pictures(2));
    EXPECT_EQ(UIDriver::findAllByClass(three->scrvImgs(), "TLBImageView").size(), 2u) << "another SKU's pictures";
}

TEST_F(FlashSalePicturesTest, FromTheLastPictureTheFirstPullShowsTheTabAndTheNextOpensTheInformation)
{
    auto one = strip(1);
    EXPECT_EQ(tabX(one), 320) << "beyond the right edge";
    // A single picture is the last one from the start, so the very first pull already brings the
    // tab in by 30 points.
    rest(one, 0, 30);
    EXPECT_EQ(tabX(one), 290);
    EXPECT_EQ(opened, 0);
    rest(one, 0, 30);
    EXPECT_EQ(opened, 1);
    // Opening the information also sends the tab back, so the next pull starts from the beginning.
    EXPECT_EQ(tabX(one), 320);

    opened = 0;
    auto three = strip(3);
    // Reaching the last picture by paging counts as the arrival, not as a pull; the tab needs a
    // further drag from there.
    rest(three, 2);
    EXPECT_EQ(tabX(three), 320) << "the first arrival only arms the tab";
    rest(three, 2, 20);
    EXPECT_EQ(tabX(three), 290);
    // Leaving the last picture clears what the earlier pull had prepared, so nothing has been
    // opened by then.
    rest(three, 1);
    EXPECT_EQ(tabX(three), 320) << "away from the end the tab goes back";
    EXPECT_FALSE(three->isLastPage);
    EXPECT_EQ(opened, 0);

    // The direct call needs neither the last picture nor a visible tab.
    three->push2XiangQing();
    EXPECT_EQ(opened, 1);
}

TEST_F(FlashSalePicturesTest, ATapOpensTheBrowserAtThatPictureOnTheFrontScreen)
{
    auto front = std::make_shared<SBViewController>();
    auto navigation = std::make_shared<UINavigationController>();
    navigation->initWithRootViewController(front);
    window()->setRootViewController(navigation);
    // The strip has no controller of its own here; the browser is expected on the navigation stack
    // of the screen stored in the manager.
    TPTabBarManager::share()->pushRootVC = front;
    auto view = strip(3);
    // The root controller's view shares the window, so the strip goes on top to receive the tap.
    window()->bringSubviewToFront(view);
    ASSERT_TRUE(UIDriver::scrollTo(view->scrvImgs(), CGPointMake(320, 0)).ok());
    // Picture views carry their position from 0 as tag, so tag 1 is the second picture, the one
    // scrolled into view.
    auto second = UIDriver::findByTag(view->scrvImgs(), 1);
    ASSERT_TRUE(UIDriver::tap(second).ok());
    // Gives the push time to finish before the top controller is read.
    Clock::advance(0.5);
    auto browser = std::dynamic_pointer_cast<MWPhotoBrowser>(navigation->topViewController());
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->numberOfPhotos(), 3u);
    EXPECT_EQ(browser->currentIndex(), 1u);
    EXPECT_FALSE(browser->displayActionButton);
    EXPECT_EQ(browser->photoAtIndex(2)->photoURL(), "http://img.test/s3.png");
    // Position 3 is one past the last of three pictures and must give null, not a read beyond the
    // list.
    EXPECT_FALSE(view->photoBrowserPhotoAtIndex(*browser, 3));
}

TEST_F(FlashSalePicturesTest, ThePushTipRunsItsBlock)
{
    int pulls = 0;
    auto tip = TLCQGPushTipView::qgPushTipViewWithBlock([&pulls] { ++pulls; });
    show(tip);
    EXPECT_EQ(tip->frame(), CGRectMake(0, 0, 320, 50));
    ASSERT_TRUE(UIDriver::tapText(tip, "上拉查看图文详情").ok());
    EXPECT_EQ(pulls, 1);
}

TEST_F(FlashSalePicturesTest, TheDetailsLoadTheSummaryWithTheViewportForTheWidth)
{
    struct Case {
        double width;
        const char* scale;
    };
    // The scale grows with the width from 0.41 at 320 and is written with six decimals: 0.41 * 375
    // / 320 is 0.48046875, shown as 0.480469.
    for (auto row : { Case { 320, "0.410000" }, Case { 375, "0.480469" }, Case { 414, "0.530438" } }) {
        SCOPED_TRACE(row.width);
        // The width has to be set before the view is built, since the view takes its frames and
        // the scale from it.
        setDeviceWidth(row.width);
        // Forgets the requests of the previous width, so that waiting for one arrival means the
        // request of this row.
        backEnd.clearRequests();
        reply(summaryPath, goodReply("1"));
        auto view = attach("S1");
        ASSERT_TRUE(arrivals(1));
        EXPECT_EQ(lastBody(), Json({ { "goodsNo", "G1" }, { "skuID", "S1" } }));
        EXPECT_EQ(lastPath(), std::string("/mobile") + summaryPath);
        ASSERT_TRUE(introductionShown(view));
        auto page = view->viewCurrentSelected();
        EXPECT_NE(page->pageHTML().find(std::string("initial-scale=") + row.scale), std::string::npos);
        // The view fills the list between the navigation bar and the bottom bar: the tabs at its top, the page
        // under them to its foot and the back-to-top button inside it.
        EXPECT_EQ(view->frame().size.height, ControlStyle::screenHeight() - 64 - 53);
        EXPECT_EQ(page->frame(), CGRectMake(0, 39, row.width, ControlStyle::screenHeight() - 64 - 53 - 39));
        EXPECT_EQ(page->scrollView()->tag, 10000);
        // The hint ends at y 0, just above the content, and so comes into sight only when the page
        // is pulled down.
        EXPECT_EQ(page->view2Top->frame(), CGRectMake(0, -50, row.width, 50));
        // The 44 point button keeps 7 points to the right edge and 4 to the foot.
        EXPECT_EQ(view->btnBack2Top->frame(),
            CGRectMake(row.width - 51, ControlStyle::screenHeight() - 64 - 53 - 48, 44, 44));
        EXPECT_TRUE(CGRectContainsRect(view->bounds(), view->btnBack2Top->frame()));
        // The button must be the last subview, or a page added later would cover it.
        EXPECT_EQ(view->subviews().back(), view->btnBack2Top);
        view->removeFromSuperview();
    }
}

TEST_F(FlashSalePicturesTest, ADescriptionWithoutAHeadLoadsUnchanged)
{
    // Without a head there is no place for the viewport, so the text goes through as it is. The
    // reply also leaves out the other tabs' texts, which the second half relies on.
    reply(summaryPath, Json({ { "isSuccess", "Y" }, { "goodsDesc", "<p>没有头部</p>" } }).dump());
    auto view = attach("S1");
    ASSERT_TRUE(introductionShown(view));
    EXPECT_EQ(view->viewCurrentSelected()->pageHTML(), "<p>没有头部</p>");
    ASSERT_TRUE(UIDriver::tapText(view->viewTop4Menu, "规格参数").ok());
    ASSERT_TRUE(shown(view->viewCurrentSelected()));
    EXPECT_EQ(view->viewCurrentSelected()->pageHTML(), placeholder) << "a missing text";
}

TEST_F(FlashSalePicturesTest, AFailureShowsThePlaceholderAndALinkGoesNowhere)
{
    backEnd.route("POST", std::string("/mobile") + summaryPath, FakeReply { .status = 500, .body = "" });
    auto view = attach("S1");
    ASSERT_TRUE(introductionShown(view));
    EXPECT_EQ(view->viewCurrentSelected()->pageHTML(), placeholder);

    reply(summaryPath, goodReply("1"));
    // Asks again after the failure. The placeholder page may still be up for a while, so the wait
    // looks for a text from the new reply and not just for a loaded page.
    view->req_WebData_URLWithGoodsInfoData(std::make_shared<TLMQGDetailGoodsInfoData>());
    ASSERT_TRUE(TestSupport::runUntil([&] {
        auto page = view->viewCurrentSelected();
        return page && page->pageHTML().find("品牌故事") != std::string::npos;
    }));
    auto page = view->viewCurrentSelected();
    // Makes sure that the text is a real link; otherwise the tap would prove nothing.
    ASSERT_FALSE(page->links().empty());
    ASSERT_TRUE(UIDriver::tapText(page, "品牌故事").ok());
    TestSupport::waitForQuietNetwork();
    EXPECT_NE(page->pageHTML().find("品牌故事"), std::string::npos) << "still the description";
}

TEST_F(FlashSalePicturesTest, TabsSlideFromTheirSideAndAnotherSkuStartsOver)
{
    reply(summaryPath, goodReply("1"));
    auto view = attach("S1");
    ASSERT_TRUE(introductionShown(view));
    auto introduction = view->viewCurrentSelected();

    auto status = UIDriver::tapText(view->viewTop4Menu, "包装清单");
    ASSERT_TRUE(status.ok()) << status.error().message;
    auto packing = view->viewCurrentSelected();
    ASSERT_TRUE(packing && packing != introduction);
    ASSERT_TRUE(shown(packing));
    EXPECT_EQ(packing->pageHTML(), "<p>清单1</p>");
    // The headless animation keeps the end values and the duration; the start side is the shared tab bar's.
    auto slide = packing->layer()->animationForKey("position");
    ASSERT_TRUE(slide) << "the page slides in";
    EXPECT_DOUBLE_EQ(slide->duration, 0.3);
    EXPECT_EQ(packing->frame().origin.x, 0);
    EXPECT_EQ(view->subviews().back(), view->btnBack2Top);
    EXPECT_EQ(view->viewSelectedIndex()->frame().origin.x, 160);

    ASSERT_TRUE(UIDriver::tapText(view->viewTop4Menu, "商品介绍").ok());
    // Pages are kept per tab: coming back gives the same object, not a fresh load.
    EXPECT_EQ(view->viewCurrentSelected(), introduction);
    slide = introduction->layer()->animationForKey("position");
    ASSERT_TRUE(slide) << "the first page slides back in";
    EXPECT_EQ(view->viewSelectedIndex()->frame().origin.x, 0);

    // The same SKU asks nothing; another drops the pages and shows the first tab from its reply.
    auto count = backEnd.requestCount();
    auto same = std::make_shared<TLMQGDetailGoodsInfoData>();
    // The goods number is left out on purpose of the comparison: the same skuID alone is enough to
    // suppress the request.
    same->skuID = "S1";
    view->req_WebData_URLWithGoodsInfoData(same);
    ASSERT_TRUE(TestSupport::waitForQuietNetwork(0.3));
    EXPECT_EQ(backEnd.requestCount(), count);
    // Opens the fourth tab so that a page exists at index 3, which the change of SKU must then
    // drop.
    ASSERT_TRUE(UIDriver::tapText(view->viewTop4Menu, "售后服务").ok());

    // S2 is answered after 400 milliseconds and any other SKU at once, so the reply for S3
    // overtakes the one for S2.
    backEnd.route("POST", std::string("/mobile") + summaryPath, [](const RecordedRequest& request) {
        auto body = Json::parse(request.field("body").value_or("{}"));
        bool isOld = body.value("skuID", "") == "S2";
        return FakeReply { .body = goodReply(isOld ? "旧" : "新"), .delayMilliseconds = isOld ? 400 : 0 };
    });
    auto older = std::make_shared<TLMQGDetailGoodsInfoData>();
    older->skuID = "S2";
    view->req_WebData_URLWithGoodsInfoData(older);
    EXPECT_FALSE(view->pageAt(3)) << "the pages are dropped";
    EXPECT_EQ(view->viewSelectedIndex()->frame().origin.x, 0);
    // The request for S2 must have reached the back end before S3 is asked for; otherwise there
    // might be no late reply to drop.
    ASSERT_TRUE(arrivals(count + 1));
    auto newer = std::make_shared<TLMQGDetailGoodsInfoData>();
    newer->skuID = "S3";
    view->req_WebData_URLWithGoodsInfoData(newer);
    // The quiet time of 0.6 seconds outlasts the 400 millisecond delay, so the late reply has had
    // its chance to overwrite the page.
    ASSERT_TRUE(TestSupport::waitForQuietNetwork(0.6));
    ASSERT_TRUE(introductionShown(view));
    EXPECT_NE(view->viewCurrentSelected()->pageHTML().find("介绍新"), std::string::npos)
        << "the earlier SKU's late reply is dropped";
    // Tag 100 is the first tab's button; its selection must follow the pages back to the start.
    auto first = std::dynamic_pointer_cast<UIButton>(UIDriver::findByTag(view->viewTop4Menu, 100));
    EXPECT_TRUE(first && first->isSelected());
}

TEST_F(FlashSalePicturesTest, APullDownOfEightyPointsGoesBackAndTheButtonToTheTop)
{
    reply(summaryPath, goodReply("1"));
    auto view = attach("S1");
    ASSERT_TRUE(introductionShown(view));
    int backs = 0;
    int tops = 0;
    view->setBlockScroll2Top([&backs] { ++backs; });
    view->setBlockBtnClick2Top([&tops] { ++tops; });
    auto scroller = view->viewCurrentSelected()->scrollView();
    // One point short of the limit nothing happens; at -80 the block runs from the offset change
    // itself, without a release.
    scroller->setContentOffset(CGPointMake(0, -79));
    EXPECT_EQ(backs, 0);
    scroller->setContentOffset(CGPointMake(0, -80));
    EXPECT_EQ(backs, 1);
    ASSERT_TRUE(UIDriver::tap(view->btnBack2Top).ok());
    EXPECT_EQ(tops, 1);
}

TEST_F(FlashSalePicturesTest, AReplyAfterTheViewHasGoneCallsNothing)
{
    backEnd.route(
        "POST", std::string("/mobile") + summaryPath, FakeReply { .body = goodReply("1"), .delayMilliseconds = 200 });
    auto view = attach("S1");
    ASSERT_TRUE(arrivals(1));
    // A weak reference lets the test see whether the pending request keeps the view alive.
    WeakRef<TLCQGAttachInfoView> weakView = view;
    view->removeFromSuperview();
    view.reset();
    EXPECT_TRUE(weakView.expired());
    // Waits past the 200 millisecond delay, so the reply does arrive while no view is left; a
    // callback that still used the view would fail here.
    EXPECT_TRUE(TestSupport::waitForQuietNetwork(0.5));
}

}
