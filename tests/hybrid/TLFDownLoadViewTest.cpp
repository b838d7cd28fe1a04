// The download progress views on the manual clock: queued steps, clamping, the finish and the pause look.

#include "src/hybrid/packages/TLFDownLoadView.h"

#include "src/hybrid/packages/TLFDownLoadProgressView.h"

#include "platform/core/Clock.h"
#include "platform/ui/CAAnimation.h"
#include "platform/ui/CAShapeLayer.h"
#include "platform/ui/CircularProgressShapeView.h"
#include "platform/ui/UIBezierPath.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// The 80 by 60 tile fixes the numbers in these tests. The overlay covers it, and the progress view
// is the overlay's own, so steps can be given to either of them.
class DownloadOverlayTest : public testing::Test {
protected:
    void SetUp() override
    {
        tile = std::make_shared<UIView>();
        tile->initWithFrame(CGRectMake(0, 0, 80, 60));
        overlay = std::make_shared<TLFDownLoadView>();
        overlay->initWithFrame(tile->bounds());
        tile->addSubview(overlay);
        progress = overlay->progressView();
    }
    Ref<CAAnimation> progressAnimation() const
    {
        // Gives null when no animation is stored under the key, which the tests read as a disc
        // that is not moving.
        return progress->progressView->shapeLayer()->animationForKey(TLFDownLoadProgressView::progressAnimationKey);
    }

    Ref<UIView> tile;
    Ref<TLFDownLoadView> overlay;
    Ref<TLFDownLoadProgressView> progress;
};

TEST_F(DownloadOverlayTest, TheOverlayDarkensAllButAWindowAndTheDiscFillsIt)
{
    // The shorter side is 60, so the size is 30, and the origin is (80 - 30) / 2 = 25 and (60 -
    // 30) / 2 = 15.
    EXPECT_EQ(progress->frame(), CGRectMake(25, 15, 30, 30)) << "half the shorter side, centred";
    // Half of the 30 point side, so the stroke reaches the centre and the ring looks like a full
    // disc.
    EXPECT_EQ(progress->lineWidth(), 15);
    EXPECT_TRUE(progress->isNiShiZhen());
    auto out = overlay->shaplayerOut();
    EXPECT_TRUE(out->fillsPoint(CGPoint { 2, 2 }));
    EXPECT_FALSE(out->fillsPoint(CGPoint { 40, 30 })) << "the window in the middle";
    EXPECT_FALSE(overlay->bzEnd()->copy()->containsPoint(CGPoint { 2, 2 })) << "the open window covers the tile";
    auto& layers = overlay->layer()->sublayers();
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0], out) << "the overlay lies under the progress view";
}

TEST_F(DownloadOverlayTest, AFinishWithNothingPendingOpensAtOnceAndGoesAfterAMoment)
{
    std::vector<std::string> heard;
    // The overlay has its own block here, which opens the window and removes the overlay. The
    // test's block has to call it, or nothing after the report would happen.
    auto overlayFinish = progress->progressAnimationFinishBlock;
    progress->progressAnimationFinishBlock = [&](bool isFinish, bool isSuccess) {
        // A bool becomes 1 or 0, so "11" means finished and successful.
        heard.push_back(std::to_string(isFinish) + std::to_string(isSuccess));
        overlayFinish(isFinish, isSuccess);
    };
    overlay->updateProgress(1, true, true, true);
    EXPECT_EQ(heard, std::vector<std::string> { "11" }) << "at once";
    EXPECT_FALSE(progressAnimation()) << "the disc does not animate";
    EXPECT_TRUE(overlay->shaplayerOut()->animationForKey(TLFDownLoadView::finishAnimationKey));
    // The two advances, 0.29 and then 0.31 in all, bracket a duration of 0.3 seconds.
    Clock::advance(0.29);
    EXPECT_EQ(overlay->superview(), tile);
    Clock::advance(0.02);
    EXPECT_EQ(overlay->superview(), nullptr);
}

TEST_F(DownloadOverlayTest, AFailedFinishHidesTheOverlayAndKeepsIt)
{
    overlay->updateProgress(1, true, false, false);
    Clock::advance(0.3);
    EXPECT_TRUE(overlay->isHidden());
    // Unlike a successful finish, a failed one leaves the overlay in the tile, so it can be shown
    // again.
    EXPECT_EQ(overlay->superview(), tile);
}

TEST_F(DownloadOverlayTest, StepsRunOneAtATimeAndAQueuedFinishFiresWhenReached)
{
    std::vector<std::string> finishes;
    // Replaces the overlay's block without calling it, so the overlay does not react and the steps
    // can be watched alone.
    progress->progressAnimationFinishBlock = [&](bool isFinish, bool isSuccess) {
        finishes.push_back(std::to_string(isFinish) + std::to_string(isSuccess));
    };
    auto strokeStart = [&] { return progress->progressView->shapeLayer()->strokeStart; };
    progress->setProgress(0.4, false, false, true);
    progress->setProgress(1.7, true, true, true); // Queued behind the first, shown as 1.
    // The running step stays in the queue until it ends, so it is counted along with the waiting
    // one.
    EXPECT_EQ(progress->pendingSteps().size(), 2u);
    auto first = std::dynamic_pointer_cast<CABasicAnimation>(progressAnimation());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->keyPath, "strokeStart") << "counter-clockwise";
    EXPECT_EQ(first->toValue.description(), "0.4");
    // One step lasts 0.3 seconds. At its end the layer holds 0.4 and the next step starts at once,
    // with 1.7 already cut to 1.
    Clock::advance(0.3);
    EXPECT_DOUBLE_EQ(strokeStart(), 0.4);
    auto second = std::dynamic_pointer_cast<CABasicAnimation>(progressAnimation());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->toValue.description(), "1");
    // The finish belongs to the second step, so it must not be reported when the first one ends.
    EXPECT_TRUE(finishes.empty());
    Clock::advance(0.3);
    EXPECT_EQ(finishes, std::vector<std::string> { "11" });
    EXPECT_EQ(progress->progress(), 0) << "ready for the next download";
    EXPECT_TRUE(progress->pendingSteps().empty());
}

TEST_F(DownloadOverlayTest, ValuesAreClampedAndStepsEqualToTheProgressAreDropped)
{
    // Called with the value alone, the progress changes at once and leaves no step behind.
    progress->setProgress(-0.5);
    EXPECT_EQ(progress->progress(), 0);
    progress->setProgress(0.5);
    EXPECT_EQ(progress->progress(), 0.5);
    // Both steps ask for the 0.5 already reached. Left in the queue, they would hold up later
    // steps with animations that move nothing.
    progress->setProgress(0.5, false, false, true);
    progress->setProgress(0.5, false, false, true);
    EXPECT_TRUE(progress->pendingSteps().empty()) << "dropped at once";
    EXPECT_FALSE(progressAnimation());
}

TEST_F(DownloadOverlayTest, PauseShowsTheSymbolAndRestartGoesBackToTheDisc)
{
    overlay->pauseAnimation();
    auto pause = overlay->shaplayerPause();
    EXPECT_EQ(pause->superlayer(), progress->progressView->layer());
    // The thinner stroke turns the disc into a ring, which leaves room for the symbol.
    EXPECT_EQ(progress->lineWidth(), 5);
    auto first = pause->animationForKey(TLFDownLoadView::pauseAnimationKey);
    ASSERT_TRUE(first);
    EXPECT_TRUE(overlay->bzPauseEnd()->containsPoint(CGPoint { 8, 8 }));
    // The view is 30 points wide with its centre at (15, 15), so this point lies 2.5 to the left
    // of it, inside the left bar.
    EXPECT_FALSE(overlay->bzPauseEnd()->containsPoint(CGPoint { 12.5, 15 })) << "the bars are cut out";
    overlay->pauseAnimation();
    auto second = pause->animationForKey(TLFDownLoadView::pauseAnimationKey);
    EXPECT_NE(first, second) << "pausing again restarts the animation";
    // The old animation must be stopped and not just replaced, or two would run on the same layer.
    EXPECT_FALSE(first->isRunning());

    overlay->reSatrtAnimation();
    // A restart has to undo all that the pause did: the layer, its animation and the line width.
    EXPECT_EQ(pause->superlayer(), nullptr);
    EXPECT_FALSE(pause->animationForKey(TLFDownLoadView::pauseAnimationKey));
    EXPECT_EQ(progress->lineWidth(), 15);
    overlay->reSatrtAnimation();
    EXPECT_EQ(progress->lineWidth(), 15) << "a restart without a pause only resets";
}

}
