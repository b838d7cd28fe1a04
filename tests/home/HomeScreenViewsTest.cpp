/*
 * Checks three views of the home screen without the screen around them: the footer of the goods
 * list, the loading picture and the float ball. Each test makes its view directly and calls its
 * methods in the order a screen might. Timers and animations run on Clock, which the tests advance
 * by hand, so frames and positions are read at exact moments. The float ball's picture comes from
 * a back end that its test starts and stops itself.
 */
#include "src/home/content/TLMPromsCMSFloatBall.h"
#include "src/home/screen/TLFFloatBallView.h"
#include "src/home/screen/TLFSYFooterView.h"
#include "src/home/screen/TLFSYLoadingView.h"
#include "tests/home/FloorTestSupport.h"
#include "tests/home/HomeTestSupport.h"

#include "src/ui/base/MBProfressHUD_SubLoadingView.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Clock.h"
#include "platform/ui/UIImage.h"

namespace {

// What the footer shows: the text with "+spinner" while the spinner runs, or "no more".
std::string footerState(TLFSYFooterView& footer)
{
    // "no more" needs both the text and the spinner hidden. If either still shows beside the
    // no-more view, the answer is "no more?", which matches no expected state and so makes the
    // comparison fail.
    if (!footer.viewNoMore()->isHidden())
        return footer.labTitle()->isHidden() && footer.loadingView()->isHidden() ? "no more" : "no more?";
    return footer.labTitle()->text() + (footer.loadingView()->isHidden() ? "" : "+spinner");
}

Ref<TLFSYFooterView> makeFooter()
{
    auto footer = std::make_shared<TLFSYFooterView>();
    footer->initWithFrame(CGRect { 0, 0, 320, TLFSYFooterView::height });
    return footer;
}

class HomeScreenViewsTest : public FloorViewTest { };

}

TEST_F(HomeScreenViewsTest, TheFooterMovesThroughItsStatesAndStaysQuietOnceNothingIsLeft)
{
    auto footer = makeFooter();
    std::vector<std::string> seen { footerState(*footer) };
    footer->beginLoadData();
    seen.push_back(footerState(*footer));
    // The argument says whether the load worked: false leaves the failure text, true brings back
    // the first text. A failed footer can begin loading again.
    footer->loadDataDidSucessed(false);
    seen.push_back(footerState(*footer));
    footer->beginLoadData();
    seen.push_back(footerState(*footer));
    footer->loadDataDidSucessed(true);
    seen.push_back(footerState(*footer));
    footer->setIsHaveMore(false);
    seen.push_back(footerState(*footer));
    // With nothing left, neither a new load nor a failed one may change the view, so the state
    // stays "no more" until setIsHaveMore(true).
    footer->beginLoadData();
    footer->loadDataDidSucessed(false);
    seen.push_back(footerState(*footer));
    footer->setIsHaveMore(true);
    seen.push_back(footerState(*footer));
    EXPECT_EQ(seen,
        (std::vector<std::string> { "上拉加载更多", "加载中...+spinner", "数据加载失败，请稍后重试",
            "加载中...+spinner", "上拉加载更多", "no more", "no more", "上拉加载更多" }));
}

TEST_F(HomeScreenViewsTest, TheFooterCentresTheSpinnerAndTextTogetherAboveTheTabBar)
{
    auto footer = makeFooter();
    footer->beginLoadData();
    auto label = footer->labTitle()->frame();
    auto spinner = footer->loadingView()->frame();
    EXPECT_DOUBLE_EQ(label.size.height, 40);
    // The text starts 10 points to the right of the spinner.
    EXPECT_DOUBLE_EQ(CGRectGetMinX(label), CGRectGetMaxX(spinner) + 10);
    // The space left of the spinner equals the space right of the text in a footer 320 wide, so
    // the two are centred as one block and not each alone.
    EXPECT_NEAR(CGRectGetMinX(spinner), 320 - CGRectGetMaxX(label), 1e-9) << "the pair is centred";
    EXPECT_DOUBLE_EQ(spinner.origin.y, 10);
    // When the load ends the spinner no longer takes up room, and the text alone is centred at 320
    // / 2 = 160.
    footer->loadDataDidSucessed(true);
    EXPECT_NEAR(CGRectGetMidX(footer->labTitle()->frame()), 160, 1e-9);
}

TEST_F(HomeScreenViewsTest, TheLoadingPictureAlternatesItsFramesWithOneTimerAfterTwoStarts)
{
    auto host = std::make_shared<UIView>();
    host->initWithFrame(CGRect { 0, 0, 320, 568 });
    auto loading = std::make_shared<TLFSYLoadingView>();
    loading->initWithFrame(CGRect { 98, 256, TLFSYLoadingView::width, TLFSYLoadingView::height });
    auto frameShown = [&] { return loading->imgv_->image() ? loading->imgv_->image()->name() : std::string("none"); };

    loading->startLoadingWithView(host);
    // The second start comes while the first is running and has to leave a single timer.
    loading->startLoadingWithView(host);
    EXPECT_EQ(loading->superview(), host);
    std::vector<std::string> frames { frameShown() };
    for (int tick = 0; tick < 3; ++tick) {
        // One interval is one step. The first step shows sy_loading1 again, the second sy_loading2
        // and the third sy_loading1. Two timers would take two steps at once and show sy_loading2
        // after the first interval.
        Clock::advance(TLFSYLoadingView::frameInterval);
        frames.push_back(frameShown());
    }
    EXPECT_EQ(frames, (std::vector<std::string> { "sy_loading1", "sy_loading1", "sy_loading2", "sy_loading1" }))
        << "two starts must not leave two timers, which would skip frames";

    loading->stopLoading();
    EXPECT_EQ(loading->superview(), nullptr);
    // Time goes on after the stop, and the picture must keep the frame it had.
    Clock::advance(1);
    EXPECT_EQ(frameShown(), "sy_loading1");
}

TEST_F(HomeScreenViewsTest, TheFloatBallLoadsEachModelOnceAndHidesWithoutPicture)
{
    FakeBackEnd pictures;
    ASSERT_TRUE(pictures.start());
    pictures.route(
        "GET", "/ball.png", FakeReply { .contentType = "image/png", .body = HomeTestSupport::onePixelPNG() });
    auto ball = shown(std::make_shared<TLFFloatBallView>());
    ball->initWithFrame(CGRect { 260, 349, 60, 60 });
    auto model = std::make_shared<TLMPromsCMSFloatBall>();
    model->imageUrl = pictures.baseURL() + "/ball.png";

    ball->setModelBall(model);
    // The first request has to arrive before the same model is set again, so the count below
    // speaks for the second call alone.
    ASSERT_TRUE(pictures.waitForRequests(1));
    ball->setModelBall(model);
    TestSupport::waitForQuietNetwork();
    EXPECT_EQ(pictures.requestCount(), 1u) << "the same ball again loads nothing";
    EXPECT_FALSE(ball->isHidden());

    // This model has no picture address, which hides a ball that was visible before.
    auto bare = std::make_shared<TLMPromsCMSFloatBall>();
    ball->setModelBall(bare);
    EXPECT_TRUE(ball->isHidden());
    pictures.stop();
}

TEST_F(HomeScreenViewsTest, TheFloatBallStaysInItsBandAndSnapsToTheNearerSide)
{
    setScreen(320, 568);
    auto ball = std::make_shared<TLFFloatBallView>();
    ball->initWithFrame(CGRect { 100, 100, 60, 60 });

    // The step would lead to (110, 50). The height of 50 is outside the band, so that part is
    // dropped, while the sideways part still counts and the answer is true.
    EXPECT_TRUE(ball->moveBy(CGPoint { 10, -50 })) << "sideways still moves when up is blocked";
    EXPECT_EQ(ball->frame().origin, (CGPoint { 110, 100 }));
    // The step would lead to (-90, 50), outside on both axes. A blocked axis keeps its old value
    // and is not moved up to the edge, so x stays 110 and does not become 0.
    EXPECT_FALSE(ball->moveBy(CGPoint { -200, -50 })) << "a corner stops the ball";
    EXPECT_EQ(ball->frame().origin, (CGPoint { 110, 100 }));
    EXPECT_TRUE(ball->moveBy(CGPoint { 20, 300 }));
    EXPECT_EQ(ball->frame().origin, (CGPoint { 130, 400 }));
    // The height would become 406, which is past the lower end of the band, so the ball stays at
    // 400.
    ball->moveBy(CGPoint { 0, 6 });
    EXPECT_EQ(ball->frame().origin, (CGPoint { 130, 400 })) << "the back-to-top button's band stays free";

    // The ball is 60 wide, so its centre is at 130 + 30 = 160, exactly half of 320. The tie goes
    // right, to 320 - 60 = 260.
    ball->snapToSide();
    Clock::advance(TLFFloatBallView::snapDuration);
    EXPECT_EQ(ball->frame().origin, (CGPoint { 260, 400 })) << "the centre exactly mid-screen goes right";
    // Now x is 260 - 160 = 100 and the centre 130, left of the middle, so the ball snaps to 0.
    ball->moveBy(CGPoint { -160, 0 });
    ball->snapToSide();
    Clock::advance(TLFFloatBallView::snapDuration);
    EXPECT_EQ(ball->frame().origin, (CGPoint { 0, 400 }));
}
