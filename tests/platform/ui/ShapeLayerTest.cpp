/*
 * Covers bezier paths, the shape layer that fills and animates them, and the general pasteboard.
 * Paths are tested by asking which points lie inside, and by drawing them in a view and reading
 * back the recorded commands. The layer test moves the clock by hand, so an animation reaches its
 * end without waiting. The tests share no objects except the pasteboard, which its test resets on
 * both sides.
 */
#include "platform/ui/CAShapeLayer.h"

#include "platform/core/Clock.h"
#include "platform/ui/CAAnimation.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/UIBezierPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIPasteboard.h"
#include "platform/ui/UIView.h"

#include <gtest/gtest.h>

namespace {

// A 100 × 100 square with a centred circle of radius 30 and, apart, a rounded rectangle.
TEST(UIBezierPath, FillRulesDecideWhichPointsAreInside)
{
    auto path = UIBezierPath::bezierPathWithRect(CGRectMake(0, 0, 100, 100));
    // A radius of 30 on a side of 60 gives a circle around (50, 50). The point (22, 22) is about
    // 39.6 from that centre, so only the outer square contains it.
    path->appendPath(*UIBezierPath::bezierPathWithRoundedRect(CGRectMake(20, 20, 60, 60), 30));
    struct Row {
        CGPoint point;
        bool evenOdd;
        bool nonZero;
    };
    const Row rows[] = {
        { { 50, 50 }, false, true }, // Inside both shapes: the even-odd rule cuts the window out.
        { { 5, 5 }, true, true }, // The square only.
        { { 22, 22 }, true, true }, // Inside the circle's square but outside its rounded corner.
        { { 150, 50 }, false, false },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.point.x << "," << row.point.y);
        // The rule is switched between queries on the same path, so it has to be read at each
        // query and not fixed when the path is built.
        path->usesEvenOddFillRule = true;
        EXPECT_EQ(path->containsPoint(row.point), row.evenOdd);
        path->usesEvenOddFillRule = false;
        EXPECT_EQ(path->containsPoint(row.point), row.nonZero);
    }
    EXPECT_EQ(path->bounds(), CGRectMake(0, 0, 100, 100));
    EXPECT_EQ(UIBezierPath::bezierPathWithRoundedRect(CGRectMake(0, 0, 10, 40), 50)->shapes()[0].cornerRadius, 5)
        << "the radius is clamped to half the shorter side";
}

// Draws a closed triangle and an open two-segment outline, filled in red.
class OutlineView final : public UIView {
    TULO_OBJECT(OutlineView, UIView)
public:
    void drawRect(const CGRect& rect) override
    {
        auto path = UIBezierPath::bezierPath();
        // In the 8-point-wide view of the test below, half the width is 4, so the triangle's
        // corners are (4, 4), (8, 0) and (0, 0).
        path->moveToPoint({ rect.size.width / 2, 4 });
        path->addLineToPoint({ rect.size.width, 0 });
        path->addLineToPoint({ 0, 0 });
        path->closePath();
        path->addLineToPoint({ 1, 1 });
        UIColor::redColor()->setFill();
        path->fill();
    }
};

TEST(UIBezierPath, FilledOutlinesAreRecordedWhenTheViewDraws)
{
    auto view = std::make_shared<OutlineView>();
    view->initWithFrame(CGRectMake(0, 0, 8, 20));
    // Displaying the new view runs drawRect, and its single fill call records one command for each
    // outline, hence two.
    auto drawing = view->displayIfNeeded()->drawingCommands();
    ASSERT_EQ(drawing.size(), 2u);
    EXPECT_EQ(drawing[0].kind, CGDrawCommand::Kind::FillPath);
    EXPECT_EQ(drawing[0].points, (std::vector<CGPoint> { { 4, 4 }, { 8, 0 }, { 0, 0 } }));
    // Descriptions are compared because the two colours need not be the same object.
    EXPECT_EQ(drawing[0].fillColor->description(), UIColor::redColor()->description());
    EXPECT_EQ(drawing[1].points, (std::vector<CGPoint> { { 0, 0 }, { 1, 1 } })) << "a line after a close starts anew";
    EXPECT_EQ(UIBezierPath::bezierPath()->outlines().size(), 0u);
    // Nothing has asked for a redraw since, so this call must hand back what the earlier pass
    // recorded.
    EXPECT_FALSE(view->displayIfNeeded()->drawingCommands().empty()) << "the last pass stays readable";
}

TEST(CAShapeLayer, KeyedStrokeAnimationsRunOnTheClockAndKeepTheModel)
{
    auto layer = CAShapeLayer::layer();
    layer->path = UIBezierPath::bezierPathWithRect(CGRectMake(0, 0, 10, 10));
    layer->fillRule = kCAFillRuleEvenOdd;
    // With a single rectangle both fill rules put (5, 5) inside, so only the colour makes the next
    // check differ.
    EXPECT_TRUE(layer->fillsPoint(CGPoint { 5, 5 }));
    layer->fillColor = UIColor::clearColor();
    EXPECT_FALSE(layer->fillsPoint(CGPoint { 5, 5 })) << "a clear fill fills nothing";

    auto stroke = CABasicAnimation::animationWithKeyPath("strokeStart");
    stroke->fromValue = Value(0.0);
    stroke->toValue = Value(0.5);
    stroke->duration = 0.3;
    // By default a finished animation leaves its layer, and the lookup after the end would then
    // find nothing.
    stroke->removedOnCompletion = false;
    stroke->fillMode = kCAFillModeForwards;
    layer->addAnimation(stroke, "progress");
    EXPECT_TRUE(stroke->isRunning());
    // Advancing by exactly the duration is enough to finish; no step beyond it is needed.
    Clock::advance(0.3);
    EXPECT_TRUE(stroke->didFinish());
    EXPECT_EQ(layer->animationForKey("progress"), stroke) << "kept after its end";
    EXPECT_EQ(layer->strokeStart, 0) << "an animation changes no model value";

    auto path = CABasicAnimation::animationWithKeyPath("path");
    path->toValue = Value(UIBezierPath::bezierPath());
    // The key is still held by the finished stroke, which this animation replaces although it
    // drives another property.
    layer->addAnimation(path, "progress");
    EXPECT_TRUE(path->isRunning());
    EXPECT_EQ(layer->animationForKey("progress"), path) << "one animation per key";
}

TEST(UIPasteboard, TheGeneralPasteboardHoldsOneTypedItem)
{
    // The pasteboard is shared, and both the empty first read and the change count below rely on
    // starting afresh.
    UIPasteboard::resetForTesting();
    auto pasteboard = UIPasteboard::generalPasteboard();
    EXPECT_FALSE(pasteboard->string());
    pasteboard->setString("途洛");
    EXPECT_EQ(pasteboard->string(), "途洛");
    pasteboard->setValue("链接", "public.text");
    EXPECT_EQ(pasteboard->string(), "链接") << "plain text of either type reads as the string";
    EXPECT_EQ(pasteboard->items().size(), 1u) << "a write replaces the item";
    // One change for each of the two writes; the reads in between don't count.
    EXPECT_EQ(pasteboard->changeCount(), 2);
    UIPasteboard::resetForTesting();
}

}
