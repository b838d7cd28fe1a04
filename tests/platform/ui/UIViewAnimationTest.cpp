/*
 * Runs view and layer animations against a Clock that the tests move by hand, so that starts, ends
 * and timers fall due at chosen moments. The UIView tests change properties inside an animation
 * block, then check the new values, the layer's animation keys and the flag passed to the
 * completion. The CALayer tests add animation objects under a key and follow them through a
 * delegate that records times, weak references, the run loop's count of waiting blocks or the
 * presentation layer. The last test checks drawn pixels.
 */
#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"
#include "platform/ui/CAAnimation.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/CATextLayer.h"
#include "platform/ui/LayerRenderer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The view has no window or superview, which is enough for its animations to be recorded and run.
Ref<UIView> makeView()
{
    auto view = std::make_shared<UIView>();
    view->initWithFrame(CGRectMake(0, 0, 100, 100));
    return view;
}

// Logs each start and stop with the seconds since the delegate was made, so the expected strings
// do not depend on where the clock stood before. std::to_string prints six decimals, hence "start
// 0.000000". An end reads "stop" if the animation finished and "cut" if it was interrupted.
class RecordingDelegate final : public CAAnimationDelegate {
public:
    std::vector<std::string> log;
    void animationDidStart(CAAnimation& animation) override
    {
        log.push_back("start " + std::to_string(Clock::monotonicNow() - origin));
    }
    void animationDidStop(CAAnimation&, bool finished) override
    {
        log.push_back(std::string(finished ? "stop " : "cut ") + std::to_string(Clock::monotonicNow() - origin));
    }
    double origin { Clock::monotonicNow() };
};

}

TEST(UIViewAnimation, EndValuesAtOnceAndCompletionWhenTheClockPassesTheEnd)
{
    auto view = makeView();
    std::vector<bool> completions;
    UIView::animateWithDuration(
        0.3,
        [&] {
            view->setAlpha(0);
            view->setFrame(CGRectMake(10, 10, 50, 50));
        },
        [&](bool finished) { completions.push_back(finished); });

    // The view itself holds the end values as soon as the call returns; only what is shown moves
    // over time.
    EXPECT_EQ(view->alpha(), 0);
    EXPECT_EQ(view->frame(), CGRectMake(10, 10, 50, 50));
    // The keys follow the order of the changes. The frame has no key of its own: it is animated as
    // a position and a bounds.
    EXPECT_EQ(view->layer()->animationKeys(), (std::vector<std::string> { "opacity", "position", "bounds" }));

    // The two steps add up to 0.3, so the completion is due when the clock reaches the end, not
    // some time after it.
    Clock::advance(0.29);
    EXPECT_TRUE(completions.empty());
    Clock::advance(0.01);
    EXPECT_EQ(completions, std::vector<bool> { true });
    EXPECT_TRUE(view->layer()->animationKeys().empty());

    // A long further advance shows that the completion is called only once.
    Clock::advance(5);
    EXPECT_EQ(completions, std::vector<bool> { true });
}

TEST(UIViewAnimation, DelayAndNothingAnimatedStillWaitForTheClock)
{
    auto view = makeView();
    std::vector<std::string> log;
    UIView::animateWithDuration(
        0.25, 0.5, UIViewAnimationOptionCurveEaseIn, [&] { view->setAlpha(0.5); },
        [&](bool finished) { log.push_back(finished ? "moved" : "cut"); });
    UIView::animateWithDuration(
        0.25, [] {}, [&](bool finished) { log.push_back("empty"); });
    // The delay holds back the animation, not the value, which is already the final one.
    EXPECT_EQ(view->alpha(), 0.5);

    Clock::advance(0.25);
    EXPECT_EQ(log, std::vector<std::string> { "empty" });
    // The clock now stands at 0.25 + 0.49 = 0.74, just short of the 0.5 delay plus 0.25 duration.
    // The next 0.01 reaches 0.75 and completes the run. The empty block, with no delay, was done
    // at 0.25.
    Clock::advance(0.49);
    EXPECT_EQ(log, std::vector<std::string> { "empty" });
    Clock::advance(0.01);
    EXPECT_EQ(log, (std::vector<std::string> { "empty", "moved" }));
}

TEST(UIViewAnimation, ACutShortAnimationCompletesAtOnceUnfinished)
{
    auto view = makeView();
    std::vector<std::string> log;
    UIView::animateWithDuration(
        1, [&] { view->setAlpha(0); }, [&](bool finished) { log.push_back(finished ? "first done" : "first cut"); });
    Clock::advance(0.5);

    // A second animation of the same property of the same view replaces the first.
    UIView::animateWithDuration(
        1, [&] { view->setAlpha(1); }, [&](bool finished) { log.push_back(finished ? "second done" : "second cut"); });
    // The first completion has already run, with false, although the clock has not moved since the
    // replacement.
    EXPECT_EQ(log, std::vector<std::string> { "first cut" });

    // Another property of the same view, or the same property of another view, leaves it running.
    auto other = makeView();
    // A run is replaced only by the same property on the same layer. Here one change is a position
    // on this view and the other an opacity on another view, so the second fade reaches its end
    // one second after it began.
    UIView::animateWithDuration(0.2, [&] {
        view->setCenter(CGPointMake(5, 5));
        other->setAlpha(0);
    });
    Clock::advance(1);
    EXPECT_EQ(log, (std::vector<std::string> { "first cut", "second done" }));

    UIView::animateWithDuration(
        1, [&] { view->setBackgroundColor(UIColor::redColor()); },
        [&](bool finished) { log.push_back(finished ? "third done" : "third cut"); });
    // Removing the layer's animations calls the completion at once with false. The count after the
    // last advance shows that it is not called again at the planned end.
    view->layer()->removeAllAnimations();
    EXPECT_EQ(log.back(), "third cut");
    Clock::advance(2);
    EXPECT_EQ(log.size(), 3u);
}

TEST(UIViewAnimation, ARunWhoseTimerIsDroppedLetsItsCompletionAndItsViewsGo)
{
    // The completion holds the view that holds the animated view: a cycle through the layer's animations until
    // the run ends. Dropping the run loop's timers (as a test's end does) must not leave it alive.
    auto container = makeView();
    auto panel = makeView();
    container->addSubview(panel);
    // Weak references let the test see when the views are freed without keeping them alive itself.
    WeakRef<UIView> weakContainer = container;
    WeakRef<UIView> weakPanel = panel;
    std::vector<std::string> log;
    UIView::animateWithDuration(
        0.3,
        [panel] {
            panel->setFrame(CGRectMake(0, 200, 100, 100));
            panel->setAlpha(0);
        },
        [container, &log](bool) {
            log.push_back("completion");
            container->removeFromSuperview();
        });
    // From here only the run keeps the views: its completion owns the container, and the container
    // owns the panel.
    container = nullptr;
    panel = nullptr;
    EXPECT_FALSE(weakContainer.expired()) << "a running animation keeps its completion";

    // Dropping the timers releases the completion without calling it, which breaks the cycle and
    // frees both views.
    NSRunLoop::mainRunLoop().resetForTesting();
    EXPECT_TRUE(weakContainer.expired());
    EXPECT_TRUE(weakPanel.expired());
    Clock::advance(1);
    EXPECT_TRUE(log.empty()) << "a run let go tells no one";
}

TEST(UIViewAnimation, ChangesWithoutAnimationAreNotRecorded)
{
    auto view = makeView();
    std::vector<bool> completions;
    // The inner call keeps the change of alpha from becoming an animation, yet the outer block
    // still has its duration: its completion arrives with true after one second, like that of an
    // empty block.
    UIView::animateWithDuration(
        1, [&] { UIView::performWithoutAnimation([&] { view->setAlpha(0.2); }); },
        [&](bool finished) { completions.push_back(finished); });
    EXPECT_TRUE(view->layer()->animationKeys().empty());
    // The block has returned, so this is an ordinary change even though its completion is still
    // waiting.
    view->setAlpha(0.4);
    EXPECT_TRUE(view->layer()->animationKeys().empty());

    // A transition is recorded on the view's layer under a key of its own, even when its block
    // changes nothing. Its 0.5 seconds end within the advance below.
    UIView::transitionWithView(view, 0.5, UIViewAnimationOptionTransitionCrossDissolve, [] {}, {});
    EXPECT_EQ(view->layer()->animationKeys(), std::vector<std::string> { "transition" });
    Clock::advance(1);
    EXPECT_EQ(completions, std::vector<bool> { true });
    EXPECT_TRUE(view->layer()->animationKeys().empty());
}

TEST(CALayerAnimation, GroupsStartAndStopOnTheClock)
{
    auto layer = CALayer::layer();
    auto delegate = std::make_shared<RecordingDelegate>();

    auto spin = CABasicAnimation::animationWithKeyPath("transform.rotation.z");
    spin->fromValue = -0.26;
    spin->toValue = 0.26;
    spin->duration = 0.5;
    spin->autoreverses = true;
    // Repeating forever does not keep the group going: the group's own duration of 1 ends the run,
    // and the delegate on the group hears of it.
    spin->repeatCount = CAAnimationRepeatForever;
    auto pop = CAKeyframeAnimation::animationWithKeyPath("transform.scale");
    pop->values = { Json::array({ 0, 0 }), Json::array({ 1.4, 1.4 }), Json::array({ 1, 1 }) };
    pop->duration = 0.5;
    auto group = CAAnimationGroup::animation();
    group->animations = { spin, pop };
    group->duration = 1;
    group->delegate = delegate;
    layer->addAnimation(group, "move-rotate-layer");

    // The layer gives back the very object that was added, so the test can go on asking it whether
    // it finished.
    EXPECT_EQ(layer->animationForKey("move-rotate-layer"), group);
    EXPECT_TRUE(delegate->log.empty());
    // Adding does not report the start. Advancing by zero lets work that is already due run
    // without any time passing.
    Clock::advance(0);
    EXPECT_EQ(delegate->log, std::vector<std::string> { "start 0.000000" });
    Clock::advance(1);
    EXPECT_EQ(delegate->log, (std::vector<std::string> { "start 0.000000", "stop 1.000000" }));
    EXPECT_EQ(layer->animationForKey("move-rotate-layer"), nullptr);
    EXPECT_TRUE(group->didFinish());
}

TEST(CALayerAnimation, RemovalAndReplacementStopUnfinished)
{
    auto layer = CALayer::layer();
    auto delegate = std::make_shared<RecordingDelegate>();
    auto endless = CABasicAnimation::animationWithKeyPath("opacity");
    endless->repeatCount = CAAnimationRepeatForever;
    endless->delegate = delegate;
    layer->addAnimation(endless, "fade");
    // However far the clock goes, an endless animation reports its start once and no end.
    Clock::advance(100);
    EXPECT_EQ(delegate->log, std::vector<std::string> { "start 0.000000" });

    auto replacement = CABasicAnimation::animationWithKeyPath("opacity");
    replacement->duration = 2;
    replacement->removedOnCompletion = false;
    replacement->delegate = delegate;
    // Reusing the key cuts the running animation inside this call. The replacement's own start
    // waits for the clock, which is why "cut" is still the last entry.
    layer->addAnimation(replacement, "fade");
    EXPECT_EQ(delegate->log.back(), "cut 100.000000");
    Clock::advance(2);
    EXPECT_EQ(delegate->log.back(), "stop 102.000000");
    // Kept after its end, as asked.
    EXPECT_EQ(layer->animationKeys(), std::vector<std::string> { "fade" });
    // This animation had already finished, so removing it reports nothing more. The four entries
    // are start, cut, start and stop.
    layer->removeAnimationForKey("fade");
    EXPECT_TRUE(layer->animationKeys().empty());
    EXPECT_EQ(delegate->log.size(), 4u);
}

// A loading indicator's spin is planned for a thousand seconds and removed after a moment: the removal, a
// replacement or a stop of every animation lets the animation go at once, while a layer that goes away mid-run
// still ends its run at the planned time.
TEST(CALayerAnimation, AnAnimationStoppedBeforeItsPlannedEndIsNotKeptAliveUntilThen)
{
    auto layer = CALayer::layer();
    // The animation waits 0.5 seconds and then runs 1024 passes of one second, so its planned end
    // is 1024.5 seconds after it is made.
    auto spin = [] {
        auto animation = CABasicAnimation::animationWithKeyPath("transform.rotation.z");
        animation->duration = 1;
        animation->repeatCount = 1024;
        animation->beginTime = Clock::monotonicNow() + 0.5;
        return animation;
    };
    // Three ways to end a run early: removing its key, adding another animation under the same
    // key, and removing everything.
    std::vector<std::function<void()>> stops = { [&] { layer->removeAnimationForKey("spin"); },
        [&] { layer->addAnimation(CABasicAnimation::animationWithKeyPath("opacity"), "spin"); },
        [&] { layer->removeAllAnimations(); } };
    for (size_t index = 0; index < stops.size(); ++index) {
        SCOPED_TRACE(index);
        WeakRef<CAAnimation> watched;
        {
            // The inner scope drops the test's own reference, so that afterwards the layer and the
            // pending run alone can keep the animation alive.
            auto animation = spin();
            watched = animation;
            layer->addAnimation(animation, "spin");
        }
        Clock::advance(1);
        ASSERT_FALSE(watched.expired());
        stops[index]();
        EXPECT_TRUE(watched.expired());
        // The second way leaves its replacement on the layer, which must be gone before the next
        // round.
        layer->removeAllAnimations();
    }

    auto delegate = std::make_shared<RecordingDelegate>();
    WeakRef<CAAnimation> orphaned;
    {
        auto animation = spin();
        animation->delegate = delegate;
        orphaned = animation;
        layer->addAnimation(animation, "spin");
    }
    // Releasing the layer is not a stop: the run goes on without it, holds the animation past 1000
    // seconds and still reports a finished end.
    layer.reset();
    Clock::advance(1000);
    EXPECT_FALSE(orphaned.expired());
    // The clock goes to 1025 in one step, but the end is logged at 1024.5: a timer sees the time
    // at which it was due, not the time the advance reaches.
    Clock::advance(25);
    EXPECT_EQ(delegate->log.back(), "stop 1024.500000");
    EXPECT_TRUE(orphaned.expired());
}

// A loading indicator shown and hidden for each of a thousand searches, with hardly any time passing: every spin's
// timers leave the run loop with the spin, so the loop holds no more blocks after the thousandth than after the first.
TEST(CALayerAnimation, AnAnimationStoppedEarlyLeavesNoTimerWaitingInTheRunLoop)
{
    auto& loop = NSRunLoop::mainRunLoop();
    auto layer = CALayer::layer();
    // The count is compared with this starting value rather than zero, since other blocks may
    // already be waiting.
    auto before = loop.delayedBlockCount();
    std::vector<std::function<void()>> stops = { [&] { layer->removeAnimationForKey("spin"); },
        [&] { layer->addAnimation(CABasicAnimation::animationWithKeyPath("opacity"), "spin"); },
        [&] { layer->removeAllAnimations(); } };
    for (size_t index = 0; index < stops.size(); ++index) {
        SCOPED_TRACE(index);
        for (int shown = 0; shown < 1000; ++shown) {
            auto spin = CABasicAnimation::animationWithKeyPath("transform.rotation.z");
            spin->duration = 1;
            spin->repeatCount = 1024;
            layer->addAnimation(spin, "spin");
            // A thousand steps of 0.01 come to only 10 seconds, far short of a spin's 1024, so no
            // spin can leave by reaching its end.
            Clock::advance(0.01);
            stops[index]();
        }
        // When the stop is a replacement, the last one is still on the layer and has to be removed
        // before the blocks are counted.
        layer->removeAllAnimations();
        EXPECT_EQ(loop.delayedBlockCount(), before);
    }
}

TEST(CALayerAnimation, ASublayerTranslationRollsItsPassesAndSettlesOnTheModelValue)
{
    auto column = CALayer::layer();
    auto tile = CATextLayer::layer();
    tile->string = "7";
    column->addSublayer(tile);
    // The animation is added to the column but moves what lies inside it, so the tests read the
    // column's sublayerTransform and not its transform.
    auto roll = CABasicAnimation::animationWithKeyPath("sublayerTransform.translation.y");
    roll->fromValue = -255.0;
    roll->toValue = 0.0;
    roll->duration = 0.15;
    roll->repeatCount = 3;
    column->addAnimation(roll, "scrollLayerAnimation");
    Clock::advance(0);
    EXPECT_DOUBLE_EQ(column->presentationLayer()->sublayerTransform.m42, -255);
    // Half-way through the second pass.
    Clock::advance(0.225);
    // The clock is at 0.225, which is one pass of 0.15 plus 0.075, half of the next. Half-way from
    // -255 to 0 is -127.5.
    EXPECT_NEAR(column->presentationLayer()->sublayerTransform.m42, -127.5, 0.01);
    // Three passes of 0.15 seconds. The advance that follows takes the clock to 0.525, past that
    // end.
    EXPECT_DOUBLE_EQ(roll->activeDuration(), 0.45);
    Clock::advance(0.3);
    EXPECT_TRUE(roll->didFinish());
    EXPECT_DOUBLE_EQ(column->presentationLayer()->sublayerTransform.m42, 0);
}

// A finished animation kept on its layer with a forward fill goes on showing its last frame (a figure raised out of
// its envelope stays raised), alone or in a group; one that is let go, or that fills nothing, shows the model again.
TEST(CALayerAnimation, AKeptAnimationWithAForwardFillHoldsItsLastFrame)
{
    // Each row sets how the animation is added and what y the layer must show after the end: -80
    // where the last frame is held, 0 where the model shows again. Holding needs both settings, an
    // animation kept on the layer and a fill that reaches forward.
    struct Case {
        const char* name;
        bool isGrouped;
        bool isRemovedOnCompletion;
        const char* fillMode;
        double shownY;
    } cases[] = {
        { "alone, kept and filled forwards", false, false, kCAFillModeForwards, -80 },
        { "in a group kept and filled forwards", true, false, kCAFillModeForwards, -80 },
        { "filling both ways", false, false, kCAFillModeBoth, -80 },
        { "let go at its end", false, true, kCAFillModeForwards, 0 },
        { "kept but filling nothing", false, false, kCAFillModeRemoved, 0 },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto figure = CALayer::layer();
        auto rise = CABasicAnimation::animationWithKeyPath("transform.translation.y");
        rise->toValue = -80.0;
        rise->duration = 0.2;
        // The settings below go on the outermost animation. In the grouped row that is the group,
        // and the inner animation keeps its defaults.
        Ref<CAAnimation> added = rise;
        if (row.isGrouped) {
            auto group = CAAnimationGroup::animation();
            group->animations = { rise };
            group->duration = 0.2;
            added = group;
        }
        added->removedOnCompletion = row.isRemovedOnCompletion;
        added->fillMode = row.fillMode;
        figure->addAnimation(added, "rise");
        Clock::advance(0.1);
        // No start value is given, so the move begins at the model's 0 and is at -40 half-way
        // through its 0.2 seconds.
        EXPECT_NEAR(figure->presentationLayer()->transform.m42, -40, 0.01);
        Clock::advance(0.2);
        EXPECT_TRUE(added->didFinish());
        EXPECT_DOUBLE_EQ(figure->presentationLayer()->transform.m42, row.shownY);
        EXPECT_DOUBLE_EQ(figure->transform.m42, 0) << "the model stays where it was";
    }
}

// The drawing shows a view where a finished animation holding its last frame left it, not where its frame says.
TEST(CALayerAnimation, AViewIsDrawnWhereAHeldAnimationLeftIt)
{
    auto screen = std::make_shared<UIView>();
    screen->initWithFrame(CGRectMake(0, 0, 20, 40));
    screen->setBackgroundColor(UIColor::whiteColor());
    auto figure = std::make_shared<UIView>();
    // The figure fills y from 30 to 40 of the screen. Raised by 30 points, it is drawn from 0 to
    // 10.
    figure->initWithFrame(CGRectMake(0, 30, 10, 10));
    figure->setBackgroundColor(UIColor::redColor());
    screen->addSubview(figure);
    auto rise = CABasicAnimation::animationWithKeyPath("transform.translation.y");
    rise->toValue = -30.0;
    rise->duration = 0.2;
    rise->removedOnCompletion = false;
    rise->fillMode = kCAFillModeForwards;
    figure->layer()->addAnimation(rise, "rise");
    Clock::advance(0.3);
    auto picture = LayerRenderer::renderView(*screen, 1, LayerRenderer::Texts::Left);
    EXPECT_EQ(picture.pixel(5, 5).red, 255);
    // Red and white both have a red value of 255, so the green value is what tells the figure from
    // the ground: 0 on the figure, 255 on the ground.
    EXPECT_EQ(picture.pixel(5, 5).green, 0);
    EXPECT_EQ(picture.pixel(5, 35).green, 255) << "its frame's place shows the ground";
}
