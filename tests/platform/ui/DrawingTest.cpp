// Draw passes and the recording graphics context.

#include "platform/testing/UIDriver.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIView.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

namespace {

// Fills its bounds in red, strokes a half circle in blue and puts an image at its corner.
class Sketch : public UIView {
    TULO_OBJECT(Sketch, UIView)
public:
    // Counts real redraws, which a test could not tell from the returned commands alone.
    int passes { 0 };
    void drawRect(const CGRect& rect) override
    {
        ++passes;
        auto context = UIGraphicsGetCurrentContext();
        UIColor::redColor()->setFill();
        UIRectFill(rect);
        // Sets both fill and stroke colour, so it is logged as two commands, and the ellipse below
        // is filled in blue, not red.
        UIColor::blueColor()->set();
        CGContextSetLineWidth(context, 3);
        // In UIKit's y-down coordinates the clockwise flag 1 runs anticlockwise on screen, which
        // is the word the log uses.
        CGContextAddArc(context, 10, 10, 5, 0, std::numbers::pi, 1);
        CGContextStrokePath(context);
        UIImage::imageWithColor(UIColor::greenColor(), CGSizeMake(4, 2))->drawAtPoint({ 1, 2 });
        CGContextFillEllipseInRect(context, CGRectMake(0, 0, 6, 6));
    }
};

Ref<Sketch> makeSketch()
{
    auto sketch = std::make_shared<Sketch>();
    sketch->initWithFrame(CGRectMake(5, 5, 40, 20));
    return sketch;
}

std::vector<std::string> descriptions(const std::vector<CGDrawCommand>& commands)
{
    std::vector<std::string> lines;
    for (auto& command : commands)
        lines.push_back(command.description());
    return lines;
}

}

TEST(Drawing, ADrawPassRecordsTheCallsInOrder)
{
    auto sketch = makeSketch();
    // A new view starts out marked for drawing, with no call to setNeedsDisplay.
    EXPECT_TRUE(sketch->needsDisplay());
    auto commands = UIDriver::drawing(sketch);
    // The rectangle starts at {0, 0} although the frame starts at {5, 5}, because drawRect gets
    // the view's own bounds.
    EXPECT_EQ(descriptions(commands),
        (std::vector<std::string> {
            "setFillColor 1 0 0 1",
            "fillRect {{0, 0}, {40, 20}} fill 1 0 0 1",
            "setFillColor 0 0 1 1",
            "setStrokeColor 0 0 1 1",
            "setLineWidth 3",
            "addArc {10, 10} r 5 from 0 to 3.14159 anticlockwise",
            "strokePath stroke 0 0 1 1 width 3",
            "drawImage  {{1, 2}, {4, 2}}",
            "fillEllipse {{0, 0}, {6, 6}} fill 0 0 1 1",
        }));
    EXPECT_FALSE(sketch->needsDisplay());
    EXPECT_EQ(UIGraphicsGetCurrentContext(), nullptr) << "the pass leaves no current context";
}

TEST(Drawing, AViewDrawsAgainOnlyWhenMarked)
{
    auto sketch = makeSketch();
    UIDriver::drawing(sketch);
    // Nothing has marked the view since the first pass, so drawRect must not run again.
    UIDriver::drawing(sketch);
    EXPECT_EQ(sketch->passes, 1);
    sketch->setNeedsDisplay();
    UIDriver::drawing(sketch);
    EXPECT_EQ(sketch->passes, 2);
    sketch->setFrame(CGRectMake(0, 0, 50, 20));
    // Command 0 is setFillColor, so index 1 is the fillRect that carries the new bounds.
    EXPECT_EQ(UIDriver::drawing(sketch)[1].rect, CGRectMake(0, 0, 50, 20)) << "a new size draws again";
    // Only the origin changes and the size stays 50 by 20, so the count rests at 3: the first
    // pass, the explicit mark and the resize.
    sketch->setFrame(CGRectMake(9, 9, 50, 20));
    UIDriver::drawing(sketch);
    EXPECT_EQ(sketch->passes, 3) << "a move alone does not";
}

TEST(Drawing, OutsideADrawPassNothingIsRecorded)
{
    // No context is current here, so these calls must do nothing. The red set below must not carry
    // over either, as the context pushed later still fills in black.
    UIRectFill(CGRectMake(0, 0, 1, 1));
    UIColor::redColor()->setFill();
    CGContextFillRect(nullptr, CGRectMake(0, 0, 1, 1));

    auto own = std::make_shared<CGContext>();
    UIGraphicsPushContext(own);
    UIRectFill(CGRectMake(0, 0, 2, 2));
    // Each push needs its pop, or the context would stay current for the tests that follow.
    UIGraphicsPopContext();
    ASSERT_EQ(own->drawingCommands().size(), 1u);
    EXPECT_EQ(own->drawingCommands()[0].description(), "fillRect {{0, 0}, {2, 2}} fill 0 0 0 1") << "black until set";
}

TEST(Drawing, ALabelDrawsItsTextInItsColour)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectMake(0, 0, 80, 20));
    EXPECT_TRUE(UIDriver::drawing(label).empty()) << "no text, nothing drawn";
    label->setText("价格");
    label->setTextColor(UIColor::redColor());
    label->setFont(UIFont::systemFontOfSize(12));
    auto commands = UIDriver::drawing(label);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].description(), "drawText \"价格\" {{0, 0}, {80, 20}}");
    // The description holds only text and rectangle, so colour and font are checked on the command
    // itself.
    EXPECT_TRUE(sameColor(commands[0].fillColor, UIColor::redColor()));
    EXPECT_EQ(commands[0].font->pointSize(), 12);
    // The pass above cleared the mark, so it is the new alignment that sets it again.
    label->setTextAlignment(NSTextAlignment::Center);
    EXPECT_TRUE(label->needsDisplay());
}
