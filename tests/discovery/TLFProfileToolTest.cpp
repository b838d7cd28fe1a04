/*
 * These tests check the paths that tag labels move along, and the line break in their captions.
 * One group reads the elements of a flight curve and the points sampled from it; another seeds the
 * random source and inspects the closed, endless drift that is attached to a view's layer.
 */
#include "src/discovery/TLFProfileTool.h"

#include "platform/core/Random.h"
#include "platform/ui/CAAnimation.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/CGPath.h"
#include "platform/ui/UIView.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(TLFProfileTool, TheFlightBendsToTheRightOfItsDirection)
{
    // The first argument is where the curve ends, so this flight goes from (100, 100) to (160,
    // 100). The control point is at x = 100 + 60/3 = 120 and y = 100 + 60/2 = 130.
    auto path = TLFProfileTool::createCGPathFromLab(CGPointMake(160, 100), CGPointMake(100, 100));
    ASSERT_EQ(path->elements().size(), 2u);
    auto& curve = path->elements()[1];
    EXPECT_EQ(curve.type, CGPath::ElementType::AddQuadCurveToPoint);
    // A third of the way out and half the distance below the line, which is right of travel on screen.
    EXPECT_EQ(curve.points[0], CGPointMake(120, 130));
    EXPECT_EQ(curve.points[1], CGPointMake(160, 100));
}

TEST(TLFProfileTool, TheSampledFlightRunsFromTheLabelToTheProfile)
{
    // The labels lie left and right of the profile, and above and below it.
    for (auto label : { CGPointMake(84, 56), CGPointMake(237, 58), CGPointMake(62, 118) }) {
        SCOPED_TRACE(label.x);
        CGPoint profile = CGPointMake(160, 71);
        auto points = TLFProfileTool::computePathFromLabPoint(label, profile);
        ASSERT_GT(points.size(), 20u);
        auto distance = [](CGPoint a, CGPoint b) { return std::hypot(a.x - b.x, a.y - b.y); };
        EXPECT_LT(distance(points.front(), label), 3);
        EXPECT_LT(distance(points.back(), profile), 3);
        // Ordered from the label to the profile: no sample lies farther from the profile than the first.
        for (auto& point : points)
            EXPECT_LE(distance(point, profile), distance(points.front(), profile) + 1);
    }
    // Without sample points there is no path to build.
    EXPECT_FALSE(TLFProfileTool::createCGPathFormArray({}, CGPointMake(0, 0), CGPointMake(1, 1)));
}

TEST(TLFProfileTool, ADriftEndsWhereItBeganAndRepeatsForever)
{
    PlatformRandom::seed(7);
    auto view = std::make_shared<UIView>();
    view->initWithFrame(CGRectMake(60, 40, 45, 45));
    auto drift = TLFProfileTool::animationOfLabel(*view);
    ASSERT_TRUE(drift && drift->path);
    auto& elements = drift->path->elements();
    // One move to the centre and six curves; the last returns to the centre, so the loop has no
    // jump.
    ASSERT_EQ(elements.size(), 7u);
    EXPECT_EQ(elements.front().points[0], view->center());
    EXPECT_EQ(elements.back().points[1], view->center());
    for (size_t index = 1; index < 6; ++index) {
        auto end = elements[index].points[1];
        EXPECT_LE(std::fabs(end.x - view->center().x), 12);
        EXPECT_LE(std::fabs(end.y - view->center().y), 12);
    }
    EXPECT_EQ(drift->duration, 30);
    EXPECT_TRUE(std::isinf(drift->activeDuration()));
    EXPECT_EQ(view->layer()->animationForKey("bubbleAnimation"), drift);
    // The same seed gives the same drift.
    PlatformRandom::seed(7);
    // The first drift is still held, so its elements stay valid for the comparison.
    auto again = TLFProfileTool::animationOfLabel(*view);
    EXPECT_EQ(again->path->elements()[1].points, elements[1].points);
}

TEST(TLFProfileTool, NamesOfFourCharactersOrMoreBreakInTheMiddle)
{
    // Length counts characters, not bytes: three Chinese characters take nine bytes and stay on
    // one line. Five break after the second, leaving three below.
    const std::pair<std::string, std::string> cases[] { { "运动", "运动" }, { "家居馆", "家居馆" },
        { "数码达人", "数码\n达人" }, { "美妆护肤达", "美妆\n护肤达" }, { "", "" } };
    for (auto& [name, caption] : cases)
        EXPECT_EQ(TLFProfileTool::addNewLineForString(name), caption) << name;
}
