/*
 * Checks the TLBExtension helpers for colours, view frames, subview lookups, corners and images by
 * comparing their results with values worked out by hand. The helpers are free functions that take
 * the view or image as their first argument, so a test builds a view, calls one or more of them
 * and reads the view or its layer back. Tables of cases are walked under SCOPED_TRACE, which makes
 * a failure name its row. The image test writes the shared screen scale and the picture test goes
 * through the standard user defaults, so those two work on state that belongs to the whole
 * process.
 */
#include "src/foundation/TLBExtensionView.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/ui/CAAnimation.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <gtest/gtest.h>

#include <string>

using namespace TLBExtension;

namespace {

// Creation and initWithFrame are two steps, as in UIKit. View defaults to UIView, so a call names
// a type just where the class matters.
template <class View = UIView> Ref<View> makeView(const CGRect& frame)
{
    auto view = std::make_shared<View>();
    view->initWithFrame(frame);
    return view;
}

}

TEST(TLBExtensionView, ColoursFromHexText)
{
    struct Case {
        const char* text;
        double red, green, blue;
    };
    // Blanks, a leading # or 0x and the case of the digits make no difference. A pair that is not
    // hex counts as 0, so GG FF 00 comes out green, while a text that does not leave six digits
    // gives black. For #3366cc the channels are 51, 102 and 204 out of 255.
    const Case cases[] = {
        { "#FF0000", 1, 0, 0 },
        { "0xff0000", 1, 0, 0 },
        { "ff0000", 1, 0, 0 },
        { "# F F 0 0 0 0", 1, 0, 0 },
        { "#GGFF00", 0, 1, 0 },
        { "#3366cc", 0x33 / 255.0, 0x66 / 255.0, 0xCC / 255.0 },
        { "#FF000080", 0, 0, 0 },
        { "#F00", 0, 0, 0 },
        { "", 0, 0, 0 },
        { "##FF0000", 0, 0, 0 },
    };
    // The second round answers from the colours the first one kept.
    for (const char* round : { "first", "again" }) {
        for (auto& test : cases) {
            SCOPED_TRACE(std::string(round) + " " + test.text);
            auto color = tlColorWithHexString(test.text);
            EXPECT_DOUBLE_EQ(color->red(), test.red);
            EXPECT_DOUBLE_EQ(color->green(), test.green);
            EXPECT_DOUBLE_EQ(color->blue(), test.blue);
            // Alpha is 1 for the unreadable texts too: they give opaque black, not a clear colour.
            EXPECT_EQ(color->alpha(), 1);
        }
    }
}

TEST(TLBExtensionView, AReplyColourThatNamesNoColourKeepsTheViewsOwn)
{
    // The plain conversion reads every one of the broken texts as black (or, for "#GGFF00", as green): a view
    // coloured from a reply must keep its own colour for them instead.
    struct Case {
        const char* text;
        bool named;
        double red, green, blue;
    };
    // Spaces are ignored at the ends and between digits, but a tab is not, so the same kind of
    // text with a tab in front is refused. GG is refused here although the plain conversion reads
    // it as 0.
    const Case cases[] = {
        { "#3366cc", true, 0x33 / 255.0, 0x66 / 255.0, 0xCC / 255.0 },
        { "0XFF0000", true, 1, 0, 0 },
        { " ff 00 00 ", true, 1, 0, 0 },
        { "\t00ff00", false, 0, 0, 0 },
        { "", false, 0, 0, 0 },
        { "#F00", false, 0, 0, 0 },
        { "#FF000080", false, 0, 0, 0 },
        { "#GGFF00", false, 0, 0, 0 },
        { "##FF0000", false, 0, 0, 0 },
        { "null", false, 0, 0, 0 },
        { "red", false, 0, 0, 0 },
    };
    // None of the named cases has these channel values, so the fallback cannot be mistaken for a
    // converted colour.
    auto own = UIColor::colorWithRed(0.5, 0.25, 0.75, 1);
    for (auto& test : cases) {
        SCOPED_TRACE(test.text);
        EXPECT_EQ(isHexColorText(test.text), test.named);
        auto color = tlColorWithHexString(test.text, own);
        if (!test.named) {
            // Refs compare by pointer: the very object passed in has to come back, not an equal
            // copy.
            EXPECT_EQ(color, own);
            continue;
        }
        EXPECT_DOUBLE_EQ(color->red(), test.red);
        EXPECT_DOUBLE_EQ(color->green(), test.green);
        EXPECT_DOUBLE_EQ(color->blue(), test.blue);
    }
}

TEST(TLBExtensionView, SettersKeepTheOtherValuesOfTheFrame)
{
    // The checks form one chain, each starting from the frame the last call left. Height goes 50,
    // 40, 41, x goes 10, 5, 1 and width 100, 110, 30, so moving a line changes the expected values
    // below it.
    auto view = makeView(CGRectMake(10, 20, 100, 50));
    setHeight(*view, 40);
    EXPECT_EQ(view->frame(), CGRectMake(10, 20, 100, 40));
    addOriginX(*view, -5);
    EXPECT_EQ(view->frame(), CGRectMake(5, 20, 100, 40));
    addWidth(*view, 10);
    addOriginY(*view, 2);
    addHeight(*view, 1);
    EXPECT_EQ(view->frame(), CGRectMake(5, 22, 110, 41));
    setOrigin(*view, CGPointMake(1, 2));
    setSize(*view, CGSizeMake(30, 40));
    EXPECT_EQ(view->frame(), CGRectMake(1, 2, 30, 40));

    // From the frame (1, 2, 30, 40): right is 1 + 30 and bottom is 2 + 40.
    EXPECT_EQ(right(*view), 31);
    EXPECT_EQ(bottom(*view), 42);
    EXPECT_EQ(originTopRight(*view), CGPointMake(31, 2));
    EXPECT_EQ(originBottomLeft(*view), CGPointMake(1, 42));
    EXPECT_EQ(originBottomRight(*view), CGPointMake(31, 42));
}

TEST(TLBExtensionView, AnimatedSettersRunInAViewAnimation)
{
    auto view = makeView(CGRectMake(10, 20, 100, 50));
    setWidth(*view, 80, Animation::Animated);
    EXPECT_EQ(view->frame(), CGRectMake(10, 20, 80, 50)) << "end values apply at once";
    auto animation = view->layer()->animationForKey("bounds");
    ASSERT_TRUE(animation);
    EXPECT_DOUBLE_EQ(animation->duration, 0.3);

    // A fresh view is needed, since the first one's layer already carries an animation.
    auto other = makeView(CGRectMake(10, 20, 100, 50));
    setWidth(*other, 80);
    EXPECT_TRUE(other->layer()->animationKeys().empty()) << "the plain setter does not animate";
}

TEST(TLBExtensionView, RectsForNewViewsBesideTheFrame)
{
    auto view = makeView(CGRectMake(10, 20, 100, 50));
    struct Case {
        const char* name;
        CGRect rect;
        CGRect expected;
    };
    // The side rects lie in the coordinates of the view's parent: top is 20 - 30 = -10, right is
    // 10 + 100 = 110, and a gap of 5 moves the rect further out. The centre rect is in the view's
    // own coordinates: (100 - 20) / 2 = 40 and (50 - 10) / 2 = 20, without the origin (10, 20).
    const Case cases[] = {
        { "top", rectForAddViewTop(*view, 30), CGRectMake(10, -10, 100, 30) },
        { "bottom", rectForAddViewBottom(*view, 30), CGRectMake(10, 70, 100, 30) },
        { "left", rectForAddViewLeft(*view, 30), CGRectMake(-20, 20, 30, 50) },
        { "right", rectForAddViewRight(*view, 30), CGRectMake(110, 20, 30, 50) },
        { "top gap", rectForAddViewTop(*view, 30, 5), CGRectMake(10, -15, 100, 30) },
        { "bottom gap", rectForAddViewBottom(*view, 30, 5), CGRectMake(10, 75, 100, 30) },
        { "left gap", rectForAddViewLeft(*view, 30, 5), CGRectMake(-25, 20, 30, 50) },
        { "right gap", rectForAddViewRight(*view, 30, 5), CGRectMake(115, 20, 30, 50) },
        { "centre", rectForCenterofSize(*view, CGSizeMake(20, 10)), CGRectMake(40, 20, 20, 10) },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(test.rect, test.expected);
    }
}

TEST(TLBExtensionView, SubviewsOfAClassAndTagsOf32Bits)
{
    // The root holds plain and label, and plain holds nestedLabel, which tells a search of direct
    // children from one that goes deeper.
    auto root = makeView(CGRectMake(0, 0, 100, 100));
    auto label = makeView<UILabel>(CGRectZero);
    auto plain = makeView(CGRectZero);
    auto nestedLabel = makeView<UILabel>(CGRectZero);
    root->addSubview(plain);
    root->addSubview(label);
    plain->addSubview(nestedLabel);

    EXPECT_EQ(subviewsWithClass<UILabel>(*root), std::vector<Ref<UILabel>> { label });
    // A label is a UIView too, so both children match, in the order they were added. The nested
    // label is left out.
    EXPECT_EQ(subviewsWithClass<UIView>(*root), (std::vector<Ref<UIView>> { plain, label }));
    EXPECT_TRUE(subviewsWithClass<UIImageView>(*root).empty());

    nestedLabel->tag = 5;
    // Just the low 32 bits of the tag count, so 2^32 + 5 finds tag 5. Unlike the search by class,
    // this one reaches views below the direct children.
    EXPECT_EQ(viewWithTag2(*root, (1LL << 32) + 5), nestedLabel);
    EXPECT_EQ(viewWithTag2(*root, 6), nullptr);
}

TEST(TLBExtensionView, CornersAndBordersInDevicePixels)
{
    auto view = makeView(CGRectMake(0, 0, 40, 40));
    setCornerRadius(*view, 4, 0.5, UIColor::redColor());
    EXPECT_EQ(view->layer()->cornerRadius, 4);
    EXPECT_EQ(view->layer()->borderWidth, 0.5) << "one device pixel at scale 2";
    EXPECT_TRUE(sameColor(view->layer()->borderColor, UIColor::redColor()));
    EXPECT_TRUE(view->clipsToBounds());

    // The same view is used again to show that a width of 0 takes away the border set before.
    setCornerRadius(*view, 4, 0, UIColor::redColor());
    EXPECT_EQ(view->layer()->borderWidth, 0);
}

TEST(TLBExtensionView, ImagesAreRedrawnAtTheirSizeAndScale)
{
    auto source = UIImage::imageWithColor(UIColor::blueColor(), CGSizeMake(10, 20));
    // The target size wins over the proportions: 10 by 20 is stretched to 30 by 15.
    auto scaled = scaleToSize(source, CGSizeMake(30, 15));
    EXPECT_EQ(scaled->size(), CGSizeMake(30, 15));
    EXPECT_EQ(scaled->scale(), 1);
    EXPECT_TRUE(sameColor(scaled->fillColor(), UIColor::blueColor()));

    // The scale has to be set before the call, because the rounded image takes it over. The plain
    // colour image made afterwards still has scale 1.
    DeviceProfile::shared().screenScale = 3;
    auto rounded = imageWithCornerRadius(source, 4);
    EXPECT_EQ(rounded->size(), CGSizeMake(10, 20));
    EXPECT_EQ(rounded->scale(), 3);

    auto filled = imageWithColor(UIColor::redColor(), CGSizeMake(2, 3));
    EXPECT_EQ(filled->size(), CGSizeMake(2, 3));
    EXPECT_EQ(filled->scale(), 1);
    EXPECT_EQ(scaleToSize(nullptr, CGSizeMake(1, 1)), nullptr);
}

TEST(TLBExtensionView, NoImageModeIsOffUntilTheUserSwitchesPicturesOff)
{
    // The stored key means the opposite of the function's answer: it is true while pictures are
    // off. The last call switches them on again.
    EXPECT_TRUE(isDownloadImage());
    setDownloadImage(false);
    EXPECT_FALSE(isDownloadImage());
    EXPECT_TRUE(NSUserDefaults::standardUserDefaults()->boolForKey("MODE_No_Image"));
    setDownloadImage(true);
    EXPECT_TRUE(isDownloadImage());
}
