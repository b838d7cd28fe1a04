/*
 * Checks the swap of one child screen's view for another's inside a container: the views change
 * places within the call, and completion is reported later through the run loop or the clock. The
 * optional result tells "not reported yet" from true and false.
 */
#include "platform/ui/ViewControllerTransition.h"

#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"
#include "platform/ui/UIViewController.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

Ref<UIViewController> childOf(const Ref<UIViewController>& container)
{
    auto child = std::make_shared<UIViewController>();
    container->addChildViewController(child);
    return child;
}

TEST(ViewControllerTransition, SwapsTheViewsAndCompletesOnALaterTurn)
{
    auto container = std::make_shared<UIViewController>();
    auto from = childOf(container);
    auto to = childOf(container);
    // The outgoing view has to be in the container first, or its removal would prove nothing.
    container->view()->addSubview(from->view());
    bool animated = false;
    std::optional<bool> finished;
    ViewControllerTransition::transitionFromViewController(*container, from, to, 0, UIViewAnimationOptions {},
        [&] { animated = true; }, [&](bool done) { finished = done; });
    EXPECT_TRUE(animated);
    EXPECT_EQ(to->view()->superview(), container->view());
    EXPECT_FALSE(from->view()->superview());
    EXPECT_FALSE(finished) << "not before the call returns, even for duration 0";
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(finished, true);

    finished.reset();
    ViewControllerTransition::transitionFromViewController(
        *container, to, from, 0.3, UIViewAnimationOptions {}, {}, [&](bool done) { finished = done; });
    // Time is moved by hand: 0.2 is short of the 0.3 duration, and 0.4 in total passes it.
    Clock::advance(0.2);
    EXPECT_FALSE(finished);
    Clock::advance(0.2);
    EXPECT_EQ(finished, true);
    EXPECT_EQ(from->view()->superview(), container->view());
}

TEST(ViewControllerTransition, RefusesScreensThatAreNotChildren)
{
    auto container = std::make_shared<UIViewController>();
    auto from = childOf(container);
    auto stranger = std::make_shared<UIViewController>();
    container->view()->addSubview(from->view());
    std::optional<bool> finished;
    ViewControllerTransition::transitionFromViewController(
        *container, from, stranger, 0, UIViewAnimationOptions {}, {}, [&](bool done) { finished = done; });
    NSRunLoop::mainRunLoop().runOnce();
    // A refusal still reports, with false, so a caller waiting for completion is not left hanging.
    // The old view stays in place.
    EXPECT_EQ(finished, false);
    EXPECT_EQ(from->view()->superview(), container->view());
}

}
