/*
 * Exercises the switch and the two forms of the progress view, bar and ring. Switch tests tap,
 * drag or animate the control, advance the manual clock past its animation and compare the
 * reported states in order. Progress tests set a value and inspect the recorded drawing commands;
 * one also renders the ring and samples its pixels, tying the recorded arcs to what appears on
 * screen.
 */
#include "src/ui/controls/TLCSwitch.h"
#include "src/ui/controls/TLProgressView.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/LayerRenderer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIWindow.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

class TLCSwitchTest : public ControlsTest {
protected:
    // Asks for 80 by 80 points, but the control keeps its own size of 49 by 33 at the given
    // origin. The handler captures a raw pointer because a strong one, stored inside the control,
    // would keep the control alive for ever.
    Ref<TLCSwitch> makeSwitch()
    {
        auto control = makeView<TLCSwitch>(CGRectMake(100, 200, 80, 80));
        control->addTarget(
            WeakRef<NSObject>(), [this, raw = control.get()](UIControl&) { events.push_back(raw->isOn()); },
            UIControlEvents::ValueChanged);
        window()->addSubview(control);
        return control;
    }

    // One entry for each ValueChanged event, holding the state read while the event was being
    // sent. An unwanted report therefore shows as an extra element.
    std::vector<bool> events;
};

std::vector<std::string> descriptions(const std::vector<CGDrawCommand>& commands)
{
    // Turning the commands into text lets a test compare a whole drawing at once, including the
    // order of the commands.
    std::vector<std::string> lines;
    for (auto& command : commands)
        lines.push_back(command.description());
    return lines;
}

}

TEST_F(TLCSwitchTest, ATapAnimatesThenReports)
{
    auto control = makeSwitch();
    EXPECT_EQ(control->frame(), CGRectMake(100, 200, 49, 33));
    EXPECT_FALSE(control->isOn());
    EXPECT_EQ(control->imgvOnBackground->alpha(), 0);
    EXPECT_EQ(control->imgvThumb->image()->leftCapWidth(), 14);

    ASSERT_TRUE(UIDriver::tap(control).ok());
    EXPECT_TRUE(events.empty()) << "only once the animation has finished";
    Clock::advance(0.4);
    EXPECT_EQ(events, std::vector<bool> { true });
    EXPECT_TRUE(control->isOn());
    // The thumb is 29 wide in a control of 49, so the on position starts at 49 - 29 = 20.
    EXPECT_EQ(control->imgvThumb->frame(), CGRectMake(20, 0, 29, 33));
    EXPECT_EQ(control->imgvOffBackground->transform(), CGAffineTransformMakeScale(0, 0));

    control->setIsOn(false);
    control->setIsOn(true);
    // The wait is longer than the animation, so a report sent late would be counted as well.
    Clock::advance(1);
    EXPECT_EQ(events.size(), 1u) << "setting the state sends nothing";
}

TEST_F(TLCSwitchTest, AFlickReportsEvenWhenTheStateStays)
{
    // The drags start at 114, 216 in the window, which is 14, 16 inside the control and so on the
    // thumb while the switch is off.
    auto control = makeSwitch();
    // Down on the thumb, moved left and lifted while moving.
    dragFrom(*window(), { 114, 216 }, { -15, 0 }, { -300, 0 });
    Clock::advance(0.4);
    // The switch was off already, yet the flick to the left still reports false.
    EXPECT_EQ(events, std::vector<bool> { false });
    EXPECT_EQ(control->imgvThumb->frame(), CGRectMake(0, 0, 29, 33));

    // The callback looks at the thumb in the middle of the drag, when it is 34 wide instead of 29.
    dragFrom(*window(), { 114, 216 }, { 15, 0 }, { 300, 0 },
        [&] { EXPECT_EQ(control->imgvThumb->frame().size.width, 34) << "the thumb widens while dragged"; });
    Clock::advance(0.4);
    EXPECT_EQ(events, (std::vector<bool> { false, true }));
}

TEST_F(TLCSwitchTest, AnInterruptedAnimationReportsNothing)
{
    auto control = makeSwitch();
    control->animateWithDuration(0.3, true);
    // At 0.1 of 0.3 seconds the first animation is still running when the second replaces it. Its
    // completion must not report true, so the one event comes from the second.
    Clock::advance(0.1);
    control->animateWithDuration(0.3, false);
    Clock::advance(1);
    EXPECT_EQ(events, std::vector<bool> { false });
    EXPECT_FALSE(control->isOn());
}

TEST_F(TLCSwitchTest, TheBarFillsItsShareAndClipsTheRest)
{
    auto bar = TLProgressView::getProgressVWithFrame(CGRectMake(0, 0, 200, 10));
    bar->setCurrentProgress(50);
    // Half of the 200-point width is filled, 50 / 100 * 200 = 100, over a track painted first
    // across the full bar.
    EXPECT_EQ(descriptions(UIDriver::drawing(bar)),
        (std::vector<std::string> { "setFillColor 0.901961 0.901961 0.901961 1",
            "fillRect {{0, 0}, {200, 10}} fill 0.901961 0.901961 0.901961 1",
            "setFillColor 0.517647 0.74902 0.913725 1",
            "fillRect {{0, 0}, {100, 10}} fill 0.517647 0.74902 0.913725 1" }));
    bar->setCurrentProgress(150);
    EXPECT_TRUE(bar->needsDisplay());
    // The fill is not limited to the bar: 150 gives 300 points in a width of 200, and clipping to
    // the bounds hides the excess.
    EXPECT_EQ(UIDriver::drawing(bar).back().rect.size.width, 300);
    EXPECT_TRUE(bar->clipsToBounds());

    auto square = TLProgressView::getProgressViewWithFrame(CGRectMake(0, 0, 100, 8), 0, 1, nullptr, nullptr, nullptr);
    EXPECT_EQ(square->layer()->cornerRadius, 0);
    EXPECT_EQ(square->layer()->borderWidth, 1);
    // Layout sets the radius to half the height, 8 / 2 = 4; before it the radius is still 0.
    square->layoutIfNeeded();
    EXPECT_EQ(square->layer()->cornerRadius, 4) << "a capsule after layout";
    EXPECT_TRUE(square->clipsToBounds());
}

TEST_F(TLCSwitchTest, TheRingDrawsAQuarterFromTwelveOClock)
{
    auto ring = TLProgressView::getCircleProgressVWithFrame(CGRectMake(0, 0, 50, 50));
    // The ring takes progress as a percentage whatever maxValue says: 25 gives a quarter turn even
    // with a maximum of 1.
    ring->maxValue = 1;
    ring->setCurrentProgress(25);
    auto drawing = UIDriver::drawing(ring);
    std::vector<CGDrawCommand> arcs;
    for (auto& command : drawing) {
        if (command.kind == CGDrawCommand::Kind::AddArc)
            arcs.push_back(command);
    }
    // The first arc is the full track and the second the progress. The count is asserted because
    // the lines below index both.
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(arcs[0].center, CGPointMake(25, 25));
    EXPECT_EQ(arcs[0].radius, 20);
    EXPECT_DOUBLE_EQ(arcs[0].endAngle - arcs[0].startAngle, 2 * std::numbers::pi);
    EXPECT_DOUBLE_EQ(arcs[1].startAngle, -std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(arcs[1].endAngle, 0) << "twelve to three o'clock";
    EXPECT_TRUE(arcs[1].clockwise);
    auto& last = drawing.back();
    EXPECT_EQ(last.kind, CGDrawCommand::Kind::StrokePath);
    EXPECT_EQ(last.lineWidth, 4);
    EXPECT_TRUE(sameColor(last.strokeColor, UIColor::colorWithRed(1, 94 / 255.0, 94 / 255.0, 1)));

    // Assigning this field asks for no redraw, whereas setTintColor does.
    ring->trackTintColor = UIColor::blackColor();
    EXPECT_FALSE(ring->needsDisplay());
    ring->setTintColor(UIColor::blueColor());
    EXPECT_TRUE(ring->needsDisplay());
}

TEST_F(TLCSwitchTest, TheRingsPictureFollowsItsRecordedArcs)
{
    auto ring = TLProgressView::getCircleProgressVWithFrame(CGRectMake(0, 0, 50, 50));
    ring->setCurrentProgress(25);
    auto picture = LayerRenderer::renderView(*ring);
    // At scale 2, the pixel under a point on the ring's circle (radius 20 around the centre) at an angle.
    auto onRing = [&](double angle) {
        return picture.pixel(
            static_cast<int>(2 * (25 + 20 * std::cos(angle))), static_cast<int>(2 * (25 + 20 * std::sin(angle))));
    };
    constexpr double pi = std::numbers::pi;
    // The angle lies halfway along the progress arc, well away from its ends. It falls on pixel
    // 78, 21, in the upper right because y grows downwards.
    EXPECT_EQ(onRing(-pi / 4), (RGBA { 255, 94, 94, 255 })) << "the progress, from twelve to three o'clock";
    EXPECT_EQ(onRing(3 * pi / 4), (RGBA { 238, 238, 238, 255 })) << "the track";
    EXPECT_EQ(picture.pixel(50, 50).alpha, 0) << "nothing inside the ring";
}
