/*
 * Follows a short-lived heart view through its two animations, the whole heart and the broken one,
 * on a clock the tests advance by hand. Either call makes the view remove itself from its
 * superview once its one-second animation has ended. Without a call it stays where it is, with its
 * parts invisible.
 */
#include "src/ui/controls/TLHeartFavoriteView.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"
#include "platform/ui/CAAnimation.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

class TLHeartFavoriteViewTest : public ControlsTest {
protected:
    Ref<TLHeartFavoriteView> makeHeart()
    {
        // The host is a fixture member because the tests watch the heart leave its superview; a
        // new call replaces it.
        host = makeView<UIView>(CGRectMake(0, 400, 320, 49));
        auto heart = std::make_shared<TLHeartFavoriteView>();
        heart->initWithPoint({ 100, 20 });
        host->addSubview(heart);
        return heart;
    }

    Ref<UIView> host;
};

}

TEST_F(TLHeartFavoriteViewTest, TheHeartPopsAndIsGoneAfterOneSecond)
{
    auto heart = makeHeart();
    // The point given is the centre: 100 - 63 / 2 = 68.5 and 20 - 55 / 2 = -7.5.
    EXPECT_EQ(heart->frame(), CGRectMake(68.5, -7.5, 63, 55));
    EXPECT_FALSE(heart->userInteractionEnabled);
    EXPECT_EQ(heart->heart->image()->size(), CGSizeMake(63, 55));
    // The pivots were set after the frames: each half keeps its layer position, which becomes its bottom inner
    // corner.
    EXPECT_EQ(heart->brokeHeartLeft->layer()->position, CGPointMake(36, 27.5));
    // With the pivot in the bottom right corner, position (36, 27.5) puts the right edge at 4 + 32
    // = 36 and the bottom at -27.5 + 55 = 27.5. The right half mirrors this around x = 27.
    EXPECT_EQ(heart->brokeHeartLeft->frame(), CGRectMake(4, -27.5, 32, 55));
    EXPECT_EQ(heart->brokeHeartRight->frame(), CGRectMake(27, -27.5, 32, 55));

    heart->favorite();
    auto group = dynamicCast<CAAnimationGroup>(heart->heart->layer()->animationForKey("move-rotate-layer"));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->duration, 1);
    ASSERT_EQ(group->animations.size(), 3u);
    auto rotate = dynamicCast<CABasicAnimation>(group->animations[0]);
    auto pop = dynamicCast<CAKeyframeAnimation>(group->animations[2]);
    ASSERT_TRUE(rotate && pop);
    EXPECT_EQ(rotate->keyPath, "transform.rotation.z");
    EXPECT_TRUE(rotate->autoreverses);
    EXPECT_EQ(pop->values.size(), 4u);
    EXPECT_EQ(pop->values[1].jsonOr(Json()), Json::array({ 1.4, 1.4 }));

    Clock::advance(0.3);
    EXPECT_EQ(heart->heart->alpha(), 1);
    // 0.3 + 0.69 = 0.99 seconds, just short of the end; the next 0.02 passes it.
    Clock::advance(0.69);
    EXPECT_TRUE(heart->superview()) << "still there before the group ends";
    Clock::advance(0.02);
    EXPECT_EQ(heart->heart->alpha(), 0);
    EXPECT_FALSE(heart->superview());
    EXPECT_TRUE(heart->heart->layer()->animationKeys().empty());
}

TEST_F(TLHeartFavoriteViewTest, TheBrokenHeartStartsTwoGroups)
{
    auto heart = makeHeart();
    int starts = 0;
    heart->blockFavorite = [&] { ++starts; };
    heart->cancelFavorite();
    EXPECT_TRUE(heart->brokeHeartLeft->layer()->animationForKey("move-rotate-cancel"));
    EXPECT_TRUE(heart->brokeHeartRight->layer()->animationForKey("move-rotate-cancel2"));
    // The start callbacks are counted after one turn of the run loop. Each half has its own group,
    // so the block runs twice for one cancel.
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(starts, 2);
    Clock::advance(1.01);
    EXPECT_FALSE(heart->superview());
    EXPECT_EQ(heart->brokeHeartLeft->alpha(), 0);
}

TEST_F(TLHeartFavoriteViewTest, AnUnstartedHeartStaysAndADestroyedOneTakesItsAnimations)
{
    auto idle = makeHeart();
    Clock::advance(3);
    EXPECT_TRUE(idle->superview());
    EXPECT_EQ(idle->heart->alpha(), 0);
    EXPECT_EQ(idle->brokeHeartRight->alpha(), 0);

    auto heart = makeHeart();
    heart->favorite();
    // Layer and group are held separately so that they can still be inspected after the heart is
    // destroyed.
    auto layer = heart->heart->layer();
    auto group = layer->animationForKey("move-rotate-layer");
    heart->removeFromSuperview();
    // The superview's reference went with the removal, so this drops the last one the test holds.
    heart.reset();
    EXPECT_TRUE(layer->animationKeys().empty());
    EXPECT_FALSE(group->isRunning());
    // Runs past the group's one second, so a completion left behind would fire now, with the heart
    // already gone.
    Clock::advance(2);
}
