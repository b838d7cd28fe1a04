// Pictures of view trees: pixel checks at known points.

#include "platform/ui/LayerRenderer.h"
#include "platform/core/NSBundle.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/AlertPainter.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/CATextLayer.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/GlyphCache.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIToolbar.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

namespace {

constexpr RGBA white { 255, 255, 255, 255 };
constexpr RGBA red { 255, 0, 0, 255 };
constexpr RGBA blue { 0, 0, 255, 255 };

Ref<UIView> plainView(const CGRect& frame, const Ref<UIColor>& colour)
{
    auto view = std::make_shared<UIView>();
    view->initWithFrame(frame);
    view->setBackgroundColor(colour);
    return view;
}

// The pixel under a point of the picture, at scale 2.
RGBA at(const Bitmap& picture, double x, double y)
{
    return picture.pixel(static_cast<int>(std::floor(x * 2)), static_cast<int>(std::floor(y * 2)));
}

bool isDark(RGBA pixel) { return pixel.alpha > 0 && pixel.red + pixel.green + pixel.blue < 3 * 160; }

// Dark pixels of the picture inside the rect (points), and outside it.
struct DarkCount {
    int inside { 0 };
    int outside { 0 };
};

DarkCount darkPixels(const Bitmap& picture, const CGRect& rect)
{
    DarkCount count;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!isDark(picture.pixel(x, y)))
                continue;
            if (CGRectContainsPoint(rect, CGPointMake((x + 0.5) / 2, (y + 0.5) / 2)))
                ++count.inside;
            else
                ++count.outside;
        }
    }
    return count;
}

Ref<UILabel> blackLabel(const CGRect& frame, const std::string& text)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setFont(UIFont::systemFontOfSize(16));
    label->setText(text);
    return label;
}

}

TEST(LayerRenderer, BackgroundsRoundedCornersAndBorders)
{
    auto root = plainView(CGRectMake(0, 0, 100, 100), UIColor::whiteColor());
    auto card = plainView(CGRectMake(10, 10, 40, 40), UIColor::redColor());
    card->layer()->cornerRadius = 10;
    card->layer()->borderWidth = 2;
    card->layer()->borderColor = UIColor::blueColor();
    root->addSubview(card);

    auto picture = LayerRenderer::renderView(*root);
    ASSERT_EQ(picture.width(), 200);
    ASSERT_EQ(picture.height(), 200);
    EXPECT_EQ(at(picture, 30, 30), red);
    // Outside the rounded corner the parent shows; the border lies inside the edge.
    EXPECT_EQ(at(picture, 10.5, 10.5), white);
    EXPECT_EQ(at(picture, 49.5, 49.5), white);
    EXPECT_EQ(at(picture, 30, 10.5), blue);
    EXPECT_EQ(at(picture, 30, 13), red);
    EXPECT_EQ(at(picture, 60, 60), white);
}

// A bar's frosting, also where a view borrows the toolbar's layer without the toolbar as a subview (a blur view
// under a tab bar's buttons): the content beneath shows only faintly through a translucent bar, not at all
// through an opaque one, and a tint colours it.
TEST(LayerRenderer, AToolbarsFrostingCoversWhatLiesBeneathItEvenWhenOnlyItsLayerIsBorrowed)
{
    struct Case {
        const char* name;
        bool borrowed;
        bool translucent;
        Ref<UIColor> tint;
        RGBA low; // Each channel of the pixel over the red content lies between low and high.
        RGBA high;
    };
    const Case cases[] = {
        { "a translucent bar", false, true, nullptr, { 240, 200, 200, 255 }, { 255, 225, 225, 255 } },
        { "its layer borrowed", true, true, nullptr, { 240, 200, 200, 255 }, { 255, 225, 225, 255 } },
        { "an opaque bar", true, false, nullptr, { 247, 247, 247, 255 }, { 248, 248, 248, 255 } },
        { "a tinted opaque bar", true, false, UIColor::blueColor(), blue, blue },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = plainView(CGRectMake(0, 0, 100, 100), UIColor::redColor());
        auto toolbar = std::make_shared<UIToolbar>();
        toolbar->initWithFrame(CGRectMake(0, 0, 100, 50));
        toolbar->translucent = c.translucent;
        toolbar->barTintColor = c.tint;
        if (c.borrowed) {
            auto holder = plainView(CGRectMake(0, 50, 100, 50), nullptr);
            holder->layer()->insertSublayer(toolbar->layer(), 0);
            root->addSubview(holder);
        } else {
            toolbar->setFrame(CGRectMake(0, 50, 100, 50));
            root->addSubview(toolbar);
        }
        auto picture = LayerRenderer::renderView(*root);
        EXPECT_EQ(at(picture, 50, 25), red);
        auto frosted = at(picture, 50, 75);
        EXPECT_TRUE(frosted.red >= c.low.red && frosted.red <= c.high.red) << int(frosted.red);
        EXPECT_TRUE(frosted.green >= c.low.green && frosted.green <= c.high.green) << int(frosted.green);
        EXPECT_TRUE(frosted.blue >= c.low.blue && frosted.blue <= c.high.blue) << int(frosted.blue);
    }
}

// Under a translucent bar a thin black line shows only as a soft shade, as through frosted glass, while the line
// beside the bar stays sharp: the blur takes nothing from outside the bar and gives nothing to it.
TEST(LayerRenderer, ATranslucentBarBlursWhatLiesBeneathItAndNothingBeside)
{
    auto root = plainView(CGRectMake(0, 0, 100, 100), UIColor::whiteColor());
    root->addSubview(plainView(CGRectMake(50, 0, 1, 100), UIColor::blackColor()));
    auto toolbar = std::make_shared<UIToolbar>();
    toolbar->initWithFrame(CGRectMake(0, 50, 100, 50));
    root->addSubview(toolbar);
    auto picture = LayerRenderer::renderView(*root);
    EXPECT_EQ(at(picture, 50.5, 25), (RGBA { 0, 0, 0, 255 }));
    EXPECT_EQ(at(picture, 40, 25), white);
    auto overLine = at(picture, 50.5, 75);
    auto aside = at(picture, 40, 75);
    EXPECT_LT(std::abs(int(overLine.red) - int(aside.red)), 12) << int(overLine.red) << " " << int(aside.red);
    EXPECT_LT(aside.red, 255);
}

TEST(LayerRenderer, HiddenAndTransparentViewsLeaveNoPixel)
{
    struct Case {
        const char* name;
        bool hidden;
        double alpha;
        RGBA expected;
    } cases[] = {
        { "shown", false, 1, red },
        { "hidden", true, 1, white },
        { "transparent", false, 0, white },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto root = plainView(CGRectMake(0, 0, 50, 50), UIColor::whiteColor());
        auto child = plainView(CGRectMake(10, 10, 20, 20), UIColor::redColor());
        child->setHidden(row.hidden);
        child->setAlpha(row.alpha);
        child->addSubview(plainView(CGRectMake(0, 0, 5, 5), UIColor::redColor()));
        root->addSubview(child);
        auto picture = LayerRenderer::renderView(*root);
        EXPECT_EQ(at(picture, 20, 20), row.expected);
        EXPECT_EQ(at(picture, 12, 12), row.expected);
    }

    // Half opacity mixes with what lies below; a lone view leaves the rest transparent.
    auto root = plainView(CGRectMake(0, 0, 50, 50), UIColor::whiteColor());
    auto child = plainView(CGRectMake(10, 10, 20, 20), UIColor::blackColor());
    child->setAlpha(0.5);
    root->addSubview(child);
    auto mixed = at(LayerRenderer::renderView(*root), 20, 20);
    EXPECT_NEAR(mixed.red, 128, 1);
    auto lone = plainView(CGRectMake(0, 0, 10, 10), nullptr);
    lone->addSubview(plainView(CGRectMake(0, 0, 5, 5), UIColor::redColor()));
    auto picture = LayerRenderer::renderView(*lone);
    EXPECT_EQ(at(picture, 2, 2), red);
    EXPECT_EQ(at(picture, 7, 7).alpha, 0);
}

TEST(LayerRenderer, ASnapshotOfTheViewThatHoldsItShowsThatViewWithoutItsOwnBranch)
{
    // A sheet over its host shows the host's snapshot behind its panel: the host's own content shows there, and the
    // sheet that holds the snapshot is not painted into it again.
    auto host = plainView(CGRectMake(0, 0, 100, 100), UIColor::whiteColor());
    host->addSubview(plainView(CGRectMake(0, 0, 100, 50), UIColor::redColor()));
    auto sheet = plainView(CGRectMake(0, 0, 100, 100), UIColor::blackColor());
    auto backdrop = std::make_shared<UIImageView>();
    backdrop->initWithFrame(CGRectMake(0, 0, 100, 100));
    backdrop->setImage(UIImage::snapshotOfView(*host));
    sheet->addSubview(backdrop);
    sheet->addSubview(plainView(CGRectMake(0, 80, 100, 20), UIColor::blueColor()));
    host->addSubview(sheet);
    auto picture = LayerRenderer::renderView(*host);
    EXPECT_EQ(at(picture, 50, 20), red);
    EXPECT_EQ(at(picture, 50, 65), white);
    EXPECT_EQ(at(picture, 50, 90), blue);
}

TEST(LayerRenderer, ClippingKeepsChildrenInsideTheirParent)
{
    struct Case {
        const char* name;
        bool clips;
        double radius;
        RGBA outsideParent;
        RGBA inParentCorner;
    } cases[] = {
        { "not clipping", false, 0, blue, blue },
        { "clipping", true, 0, white, blue },
        { "clipping to rounded corners", true, 8, white, white },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto root = plainView(CGRectMake(0, 0, 100, 100), UIColor::whiteColor());
        auto parent = plainView(CGRectMake(20, 20, 40, 40), nullptr);
        parent->setClipsToBounds(row.clips);
        parent->layer()->cornerRadius = row.radius;
        parent->addSubview(plainView(CGRectMake(-10, -10, 80, 80), UIColor::blueColor()));
        root->addSubview(parent);
        auto picture = LayerRenderer::renderView(*root);
        EXPECT_EQ(at(picture, 40, 40), blue);
        EXPECT_EQ(at(picture, 15, 15), row.outsideParent);
        EXPECT_EQ(at(picture, 20.5, 20.5), row.inParentCorner);
    }
}

namespace {

// A bar and a ring drawn as far as a value goes, as a progress view draws a share read from a reply.
class ValueBar : public UIView {
public:
    double value { 0 };

    void drawRect(const CGRect& rect) override
    {
        auto context = UIGraphicsGetCurrentContext();
        CGContextSetFillColorWithColor(context, UIColor::redColor());
        CGContextFillRect(context, CGRectMake(rect.origin.x, rect.origin.y, value, 10));
        CGContextSetStrokeColorWithColor(context, UIColor::blueColor());
        CGContextSetLineWidth(context, 4);
        CGContextAddArc(context, 25, 35, 10, 0, value, 0);
        CGContextStrokePath(context);
    }
};

}

// Frames, rectangles and arcs beyond any pixel (a width of 1e99 or an infinity from a reply, NaN) are held to the
// picture: what reaches past an edge is drawn up to it, and a rectangle or frame that is not finite draws nothing; an
// arc's sweep of a turn or more is a whole ring.
TEST(LayerRenderer, GeometryBeyondAnyPixelIsHeldToThePicture)
{
    struct Case {
        const char* name;
        double value;
        RGBA barEnd;
        RGBA ringTop;
    } cases[] = {
        { "1e99", 1e99, red, blue },
        { "3e9", 3e9, red, blue },
        { "infinity", INFINITY, white, blue },
        { "-1e99", -1e99, white, blue },
        { "-infinity", -INFINITY, white, blue },
        { "NaN", NAN, white, white },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto root = plainView(CGRectMake(0, 0, 50, 100), UIColor::whiteColor());
        auto bar = std::make_shared<ValueBar>();
        bar->initWithFrame(CGRectMake(0, 0, 50, 50));
        bar->value = row.value;
        root->addSubview(bar);
        // Clipping to rounded corners and to a plain rectangle.
        for (double radius : { 4.0, 0.0 }) {
            auto card = plainView(CGRectMake(0, radius > 0 ? 60 : 80, row.value, 20), nullptr);
            card->setClipsToBounds(true);
            card->layer()->cornerRadius = radius;
            card->layer()->borderWidth = 1;
            card->layer()->borderColor = UIColor::blueColor();
            card->addSubview(plainView(CGRectMake(0, 0, row.value, 20), UIColor::redColor()));
            root->addSubview(card);
        }
        auto picture = LayerRenderer::renderView(*root);
        EXPECT_EQ(at(picture, 49, 5), row.barEnd);
        EXPECT_EQ(at(picture, 49, 70), row.barEnd);
        EXPECT_EQ(at(picture, 49, 90), row.barEnd);
        EXPECT_EQ(at(picture, 25, 55), white);
        EXPECT_EQ(at(picture, 25, 25), row.ringTop);
    }
}

TEST(LayerRenderer, ABundleImageLandsAtItsFrame)
{
    // 4 × 4 pixels at scale 2: the left half red, the right half blue.
    Bitmap swatch(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            swatch.setPixel(x, y, x < 2 ? red : blue);
    }
    auto resources = TestSupport::sandboxRoot() / "resources";
    std::filesystem::create_directories(resources);
    ASSERT_TRUE(swatch.writePNG((resources / "swatch@2x.png").string()));
    NSBundle::mainBundle()->setResourcePathForTesting(resources.string());
    auto image = UIImage::imageNamed("swatch");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), CGSizeMake(2, 2));

    struct Case {
        const char* name;
        CGAffineTransform transform;
        RGBA left;
        RGBA right;
    } cases[] = {
        { "as it is", CGAffineTransformIdentity, red, blue },
        { "turned half round", CGAffineTransformMakeRotation(std::numbers::pi), blue, red },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto root = plainView(CGRectMake(0, 0, 100, 100), UIColor::whiteColor());
        auto imageView = std::make_shared<UIImageView>();
        imageView->initWithImage(image);
        imageView->setFrame(CGRectMake(20, 30, 40, 20));
        imageView->setTransform(row.transform);
        root->addSubview(imageView);
        auto picture = LayerRenderer::renderView(*root);
        EXPECT_EQ(at(picture, 25, 40), row.left);
        EXPECT_EQ(at(picture, 55, 40), row.right);
        EXPECT_EQ(at(picture, 40, 28), white);
        EXPECT_EQ(at(picture, 62, 40), white);
    }
}

// A frame of 10 × 10 points: a red border 2 points wide, a green corner at its top left, a blue middle. Drawn far
// larger with caps of 3 points, the corners and borders keep their size and only the middle grows.
TEST(LayerRenderer, AStretchablePictureStretchesItsMiddleAndKeepsItsCorners)
{
    constexpr RGBA green { 0, 255, 0, 255 };
    auto pixels = std::make_shared<Bitmap>(20, 20);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            bool isBorder = x < 4 || y < 4 || x >= 16 || y >= 16;
            pixels->setPixel(x, y, x < 4 && y < 4 ? green : isBorder ? red : blue);
        }
    }
    auto frame = UIImage::imageWithBitmap(pixels, 2);
    struct Case {
        const char* name;
        Ref<UIImage> image;
    } cases[] = {
        { "cap insets", frame->resizableImageWithCapInsets(UIEdgeInsetsMake(3, 3, 3, 3)) },
        { "caps stretched",
            frame->resizableImageWithCapInsets(UIEdgeInsetsMake(3, 3, 3, 3), UIImageResizingMode::Stretch) },
        { "left and top caps", frame->stretchableImageWithLeftCapWidth(3, 3) },
        { "caps that meet in the middle", frame->resizableImageWithCapInsets(UIEdgeInsetsMake(5, 5, 5, 5)) },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto root = plainView(CGRectMake(0, 0, 100, 60), UIColor::whiteColor());
        auto imageView = std::make_shared<UIImageView>();
        imageView->initWithImage(row.image);
        imageView->setFrame(CGRectMake(10, 10, 80, 40));
        root->addSubview(imageView);
        auto picture = LayerRenderer::renderView(*root);
        EXPECT_EQ(at(picture, 11, 11), green);
        EXPECT_EQ(at(picture, 12.5, 11), red) << "the corner was stretched";
        EXPECT_EQ(at(picture, 50, 11), red);
        EXPECT_EQ(at(picture, 50, 48.5), red);
        EXPECT_EQ(at(picture, 11, 30), red);
        EXPECT_EQ(at(picture, 88.5, 30), red);
        EXPECT_EQ(at(picture, 12.5, 30), blue) << "the border was stretched";
        EXPECT_EQ(at(picture, 50, 30), blue);
        EXPECT_EQ(at(picture, 87.5, 47.5), blue);
    }
}

TEST(LayerRenderer, ALabelsTextDrawsInsideItsTextFrameOnly)
{
    if (GlyphCache::shared().fontPath().empty()) {
        GTEST_SKIP() << "no CJK font installed (scripts/bootstrap installs one)";
    }
    // Latin and CJK alike draw, each in its own run.
    for (const char* text : { "Tulo", "途洛在线", "¥89.00 途洛" }) {
        SCOPED_TRACE(text);
        auto root = plainView(CGRectMake(0, 0, 200, 60), UIColor::whiteColor());
        auto label = blackLabel(CGRectMake(10, 10, 180, 40), text);
        label->setTextAlignment(NSTextAlignment::Center);
        root->addSubview(label);
        auto layout = label->layoutInBounds();
        ASSERT_EQ(layout.lines().size(), 1u);
        auto& line = layout.lines()[0];
        // The label centres its text vertically; the line's box is the text frame.
        double top = 10 + (40 - std::ceil(layout.size().height)) / 2;
        CGRect textFrame = CGRectMake(10 + line.rect.origin.x, top, line.rect.size.width, line.rect.size.height);
        auto dark = darkPixels(LayerRenderer::renderView(*root), CGRectInset(textFrame, -0.5, -0.5));
        EXPECT_GT(dark.inside, 20);
        EXPECT_EQ(dark.outside, 0);
    }
}

namespace {

// A view that draws its text itself, as a string draws into a box.
class SelfDrawnText : public UIView {
public:
    void drawRect(const CGRect&) override
    {
        CGDrawCommand command;
        command.kind = CGDrawCommand::Kind::DrawText;
        command.rect = CGRectMake(10, 10, 100, 20);
        command.text = "途洛 1";
        command.font = UIFont::systemFontOfSize(16);
        command.fillColor = UIColor::blackColor();
        UIGraphicsGetCurrentContext()->record(command);
    }
};

}

TEST(LayerRenderer, TextAViewDrawsItselfShowsInItsBox)
{
    if (GlyphCache::shared().fontPath().empty()) {
        GTEST_SKIP() << "no CJK font installed (scripts/bootstrap installs one)";
    }
    auto view = std::make_shared<SelfDrawnText>();
    view->initWithFrame(CGRectMake(0, 0, 200, 60));
    view->setBackgroundColor(UIColor::whiteColor());
    auto dark = darkPixels(LayerRenderer::renderView(*view), CGRectMake(10, 10, 100, 20));
    EXPECT_GT(dark.inside, 20);
    EXPECT_EQ(dark.outside, 0);
}

TEST(LayerRenderer, TruncationDrawsTheEllipsisAtTheEndOfTheLastLine)
{
    if (GlyphCache::shared().fontPath().empty()) {
        GTEST_SKIP() << "no CJK font installed (scripts/bootstrap installs one)";
    }
    auto root = plainView(CGRectMake(0, 0, 120, 60), UIColor::whiteColor());
    auto label = blackLabel(CGRectMake(0, 0, 120, 60), "途洛在线购物，正品低价，品质保障，配送及时，售后无忧");
    label->numberOfLines = 2;
    root->addSubview(label);
    auto layout = label->layoutInBounds();
    ASSERT_EQ(layout.lines().size(), 2u);
    auto& last = layout.lines()[1];
    ASSERT_TRUE(last.isTruncated);
    ASSERT_TRUE(last.glyphs.back().isEllipsis);
    auto& ellipsis = last.glyphs.back();
    double top = (60 - std::ceil(layout.size().height)) / 2;
    CGRect cell = CGRectMake(
        last.rect.origin.x + ellipsis.x, top + last.rect.origin.y, ellipsis.advance, last.rect.size.height);

    auto picture = LayerRenderer::renderView(*root);
    EXPECT_GT(darkPixels(picture, cell).inside, 6);
    // Its three dots sit low on the line, with nothing above them.
    CGRect aboveDots = cell;
    aboveDots.size.height = (last.baseline - last.rect.origin.y) * 0.5;
    EXPECT_EQ(darkPixels(picture, aboveDots).inside, 0);
}

TEST(LayerRenderer, TheScreenShowsWindowsThenAlertsOverThem)
{
    CGSize screen = UIScreen::mainScreen()->bounds().size;
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(UIScreen::mainScreen()->bounds());
    window->setBackgroundColor(UIColor::whiteColor());
    window->addSubview(plainView(CGRectMake(0, 0, screen.width, 40), UIColor::redColor()));
    window->makeKeyAndVisible();

    auto picture = LayerRenderer::renderScreen();
    ASSERT_EQ(picture.width(), static_cast<int>(screen.width * 2));
    ASSERT_EQ(picture.height(), static_cast<int>(screen.height * 2));
    EXPECT_EQ(at(picture, 5, 5), red);
    EXPECT_EQ(at(picture, 5, 100), white);

    auto alert = std::make_shared<UIAlertView>();
    alert->initWithTitle("提示", "确定删除吗？", {}, "取消", { "确定" });
    alert->show();
    auto withAlert = LayerRenderer::renderScreen();
    // The screen dims behind the alert's light box in the middle.
    auto dimmed = at(withAlert, 5, 100);
    EXPECT_LT(dimmed.red, 200);
    EXPECT_GT(at(withAlert, screen.width / 2, screen.height / 2).red, 230);
}

// A disabled button given no picture of its own for the state draws its normal pictures lighter, so it does not look as
// live as it is when enabled; one given a disabled picture, or told not to adjust, draws its picture as it is.
TEST(LayerRenderer, ADisabledButtonWithoutItsOwnPictureIsDrawnLighter)
{
    auto solid = [](UIColor* colour) {
        auto pixels = std::make_shared<Bitmap>(4, 4,
            RGBA { static_cast<uint8_t>(colour->red() * 255), static_cast<uint8_t>(colour->green() * 255),
                static_cast<uint8_t>(colour->blue() * 255), 255 });
        return UIImage::imageWithBitmap(pixels, 2);
    };
    struct Case {
        const char* name;
        bool isEnabled;
        bool hasDisabledPicture;
        bool adjusts;
        RGBA ground;
        RGBA sign;
    };
    constexpr RGBA lightRed { 255, 140, 140, 255 };
    constexpr RGBA lightBlue { 140, 140, 255, 255 };
    const Case cases[] = {
        { "enabled", true, false, true, red, blue },
        // The lighter sign over the lighter ground.
        { "disabled", false, false, true, lightRed, RGBA { 140, 77, 192, 255 } },
        // Its own ground as it is; the sign it has none of its own for, lighter.
        { "disabled with a ground of its own", false, true, true, white, lightBlue },
        { "disabled, told not to adjust", false, false, false, red, blue },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = plainView(CGRectMake(0, 0, 100, 40), UIColor::whiteColor());
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->setFrame(CGRectMake(0, 0, 100, 40));
        button->setBackgroundImage(solid(UIColor::redColor().get()), UIControlState::Normal);
        button->setImage(solid(UIColor::blueColor().get()), UIControlState::Normal);
        if (c.hasDisabledPicture)
            button->setBackgroundImage(solid(UIColor::whiteColor().get()), UIControlState::Disabled);
        button->adjustsImageWhenDisabled = c.adjusts;
        button->setEnabled(c.isEnabled);
        root->addSubview(button);
        auto picture = LayerRenderer::renderView(*root);
        auto near = [](RGBA one, RGBA other) {
            return std::abs(one.red - other.red) < 8 && std::abs(one.green - other.green) < 8
                && std::abs(one.blue - other.blue) < 8;
        };
        EXPECT_TRUE(near(at(picture, 5, 5), c.ground));
        EXPECT_TRUE(near(at(picture, 50, 20), c.sign));
    }
}

// An alert that asks for a text shows its field between its title and its buttons, what is typed in it (a dot a
// character in a secure one), and the keyboard of the field's kind under it, the alert standing clear above the keys.
TEST(LayerRenderer, AnAlertThatAsksForATextShowsItsFieldAndTheKeyboard)
{
    CGSize screen = UIScreen::mainScreen()->bounds().size;
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(UIScreen::mainScreen()->bounds());
    window->setBackgroundColor(UIColor::blueColor());
    window->makeKeyAndVisible();
    auto fieldPixels = [](const Bitmap& picture, const CGRect& field) {
        std::vector<RGBA> pixels;
        for (double y = field.origin.y; y < CGRectGetMaxY(field); y += 0.5)
            for (double x = field.origin.x; x < CGRectGetMaxX(field); x += 0.5)
                pixels.push_back(at(picture, x, y));
        return pixels;
    };
    struct Case {
        const char* name;
        UIAlertViewStyle style;
        bool showsWhatIsTyped;
    };
    const Case cases[] = {
        { "a plain text", UIAlertViewStyle::PlainTextInput, true },
        { "a password", UIAlertViewStyle::SecureTextInput, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto alert = std::make_shared<UIAlertView>();
        alert->initWithTitle("输入支付密码", "", {}, "取消", { "确定" });
        alert->alertViewStyle = c.style;
        auto field = alert->textFieldAtIndex(0);
        field->keyboardType = UIKeyboardType::NumberPad;
        alert->show();
        auto layout = LayerPainting::AlertPainter::layoutOf(*alert, screen, true);
        ASSERT_FALSE(CGRectIsNull(layout.field));
        EXPECT_TRUE(CGRectContainsRect(layout.box, layout.field));
        EXPECT_LE(CGRectGetMaxY(layout.box), CGRectGetMinY(layout.keyboard));

        auto empty = LayerRenderer::renderScreen();
        EXPECT_EQ(at(empty, CGRectGetMidX(layout.field), CGRectGetMidY(layout.field)), white);
        EXPECT_EQ(darkPixels(empty, layout.field).inside, 0);
        // The number pad's "1" key, white on the keyboard's grey.
        EXPECT_EQ(at(empty, 60, CGRectGetMinY(layout.keyboard) + 25), white);
        field->setText("123456");
        auto typed = LayerRenderer::renderScreen();
        EXPECT_GT(darkPixels(typed, layout.field).inside, 20);
        field->setText("000000");
        auto other = LayerRenderer::renderScreen();
        EXPECT_EQ(fieldPixels(typed, layout.field) != fieldPixels(other, layout.field), c.showsWhatIsTyped);
        AlertPresenter::shared().resetForTesting();
    }
    // Without a text asked, no field and no keyboard.
    auto plain = std::make_shared<UIAlertView>();
    plain->initWithTitle("提示", "确定删除吗？", {}, "取消", { "确定" });
    auto layout = LayerPainting::AlertPainter::layoutOf(*plain, screen, true);
    EXPECT_TRUE(CGRectIsNull(layout.field));
    EXPECT_TRUE(CGRectIsNull(layout.keyboard));
}

// The keyboard stands over the lower screen while an input edits: keys of the kind the input asks for (white keys on
// the keyboard's grey), or the input's own view in their place; gone again once editing ends. At (96, 366) the
// letters' top row has a gap between "e" and "r" where the number pad has its "1"; at (108, 366) it is the other way.
TEST(LayerRenderer, TheKeyboardShowsKeysOfTheKindInUseOrTheInputsOwnView)
{
    Keyboard::shared().resetForTesting();
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(UIScreen::mainScreen()->bounds());
    window->setBackgroundColor(UIColor::blueColor());
    window->makeKeyAndVisible();
    auto field = std::make_shared<UITextField>();
    field->initWithFrame(CGRectMake(10, 100, 300, 40));
    window->addSubview(field);
    auto isKey = [](RGBA pixel) { return pixel == white; };
    auto isKeyboardGrey = [](RGBA pixel) { return pixel.blue > 200 && pixel.red > 190 && pixel.red < 230; };

    struct Case {
        const char* name;
        UIKeyboardType type;
        bool keyAt96;
        bool keyAt108;
    };
    const Case cases[] = {
        { "letters", UIKeyboardType::Default, false, true },
        { "an e-mail address", UIKeyboardType::EmailAddress, false, true },
        { "a number pad", UIKeyboardType::NumberPad, true, false },
        { "a decimal pad", UIKeyboardType::DecimalPad, true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        field->keyboardType = c.type;
        ASSERT_TRUE(field->becomeFirstResponder());
        auto picture = LayerRenderer::renderScreen();
        EXPECT_EQ(at(picture, 5, 300), blue);
        EXPECT_TRUE(isKeyboardGrey(at(picture, 1, 354)));
        EXPECT_EQ(isKey(at(picture, 96, 366)), c.keyAt96);
        EXPECT_EQ(isKey(at(picture, 108, 366)), c.keyAt108);
        field->resignFirstResponder();
    }

    auto own = plainView(CGRectMake(0, 0, 320, 180), UIColor::redColor());
    field->inputView = own;
    ASSERT_TRUE(field->becomeFirstResponder());
    auto withOwnView = LayerRenderer::renderScreen();
    EXPECT_EQ(at(withOwnView, 5, 380), blue);
    EXPECT_EQ(at(withOwnView, 160, 400), red);
    EXPECT_EQ(own->frame(), CGRectMake(0, 0, 320, 180));
    field->resignFirstResponder();
    EXPECT_EQ(at(LayerRenderer::renderScreen(), 160, 400), blue);
    Keyboard::shared().resetForTesting();
}

TEST(LayerRenderer, PicturesRoundTripThroughPNG)
{
    auto root = plainView(CGRectMake(0, 0, 30, 20), UIColor::whiteColor());
    root->addSubview(plainView(CGRectMake(0, 0, 10, 10), UIColor::blueColor()));
    auto picture = LayerRenderer::renderView(*root);
    auto path = TestSupport::sandboxRoot() / "shot.png";
    ASSERT_TRUE(picture.writePNG(path.string()));
    auto read = UIImage::imageWithContentsOfFile(path.string());
    ASSERT_TRUE(read);
    auto pixels = read->decodedPixels();
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width(), 60);
    EXPECT_EQ(pixels->height(), 40);
    EXPECT_EQ(pixels->pixel(5, 5), blue);
    EXPECT_EQ(pixels->pixel(50, 30), white);
    EXPECT_FALSE(Bitmap().writePNG(path.string()));
}

TEST(LayerRenderer, KeptDecodesFollowTheImagesTheyCameFrom)
{
    // One image after another, each of new bytes of its own colour, drawn at a quarter of its width so that its
    // halvings are used too: a picture never shows the pixels of an image that went before.
    auto root = plainView(CGRectMake(0, 0, 40, 40), UIColor::whiteColor());
    auto imageView = std::make_shared<UIImageView>();
    imageView->initWithFrame(CGRectMake(10, 10, 16, 16));
    root->addSubview(imageView);
    for (RGBA colour : { red, blue, RGBA { 0, 160, 0, 255 }, red }) {
        auto image = UIImage::imageWithData(Bitmap(128, 128, colour).pngData());
        ASSERT_TRUE(image);
        imageView->setImage(image);
        EXPECT_EQ(at(LayerRenderer::renderView(*root), 18, 18), colour);
        EXPECT_EQ(image->keptDecodedPixels(), image->keptDecodedPixels()) << "drawn again without decoding";
        imageView->setImage(nullptr);
    }
}

TEST(LayerRenderer, ATextLayerShowsItsTextInsideAClippedColumn)
{
    auto root = plainView(CGRectMake(0, 0, 100, 100), UIColor::whiteColor());
    auto column = CALayer::layer();
    column->setFrame(CGRectMake(10, 10, 17, 25));
    column->masksToBounds = true;
    for (auto [face, y] : std::vector<std::pair<const char*, double>> { { "8", 0 }, { "9", 25.5 } }) {
        auto text = CATextLayer::layer();
        text->setFrame(CGRectMake(0, y, 17, 25));
        text->string = face;
        text->fontSize = 18;
        text->foregroundColor = UIColor::blackColor();
        text->alignmentMode = kCAAlignmentCenter;
        column->addSublayer(text);
    }
    root->layer()->addSublayer(column);
    auto dark = darkPixels(LayerRenderer::renderView(*root), CGRectMake(10, 10, 17, 25));
    EXPECT_GT(dark.inside, 0);
    EXPECT_EQ(dark.outside, 0) << "the second face lies below the column's clip";
}

TEST(LayerRenderer, AOneLineLabelRefittedToALongerAmountDrawsEveryDigit)
{
    if (GlyphCache::shared().fontPath().empty()) {
        GTEST_SKIP() << "no CJK font installed (scripts/bootstrap installs one)";
    }
    auto root = plainView(CGRectMake(0, 0, 320, 60), UIColor::whiteColor());
    auto label = blackLabel(CGRectMake(10, 10, 0, 20), "￥9");
    root->addSubview(label);
    label->sizeToFit();
    double shortWidth = label->frame().size.width;
    label->setText("￥99999999.00");
    label->sizeToFit();
    EXPECT_GT(label->frame().size.width, shortWidth);
    EXPECT_EQ(label->displayedLines(), std::vector<std::string> { "￥99999999.00" });

    // The last digit has ink of its own at the end of the line.
    auto layout = label->layoutInBounds();
    ASSERT_EQ(layout.lines().size(), 1u);
    auto& line = layout.lines()[0];
    ASSERT_FALSE(line.isTruncated);
    auto& last = line.glyphs.back();
    double top = 10 + (label->frame().size.height - std::ceil(layout.size().height)) / 2;
    CGRect cell = CGRectMake(10 + line.rect.origin.x + last.x, top, last.advance, line.rect.size.height);
    EXPECT_GT(darkPixels(LayerRenderer::renderView(*root), cell).inside, 4);

    // A shorter text narrows the label again.
    label->setText("￥1");
    label->sizeToFit();
    EXPECT_EQ(label->frame().size.width, shortWidth);
}

namespace {

// A label that draws its own text in a smaller font than the label's, as a label of emoticons does.
class OwnFontLabel : public UILabel {
public:
    void drawRect(const CGRect&) override
    {
        CGDrawCommand command;
        command.kind = CGDrawCommand::Kind::DrawText;
        command.rect = bounds();
        command.text = text();
        command.font = UIFont::systemFontOfSize(12);
        command.fillColor = UIColor::blackColor();
        UIGraphicsGetCurrentContext()->record(command);
    }
};

}

TEST(LayerRenderer, ALabelThatDrawsItsOwnTextIsDrawnInItsOwnFont)
{
    if (GlyphCache::shared().fontPath().empty()) {
        GTEST_SKIP() << "no CJK font installed (scripts/bootstrap installs one)";
    }
    auto small = UIFont::systemFontOfSize(12);
    const std::string text = "你好，手机有货吗？";
    auto root = plainView(CGRectMake(0, 0, 200, 60), UIColor::whiteColor());
    auto label = std::make_shared<OwnFontLabel>();
    label->initWithFrame(CGRectMake(10, 10, std::ceil(TextMetrics::widthOfText(text, *small)), small->lineHeight()));
    label->setFont(UIFont::systemFontOfSize(20));
    label->setText(text);
    root->addSubview(label);
    // In the label's own 20-point font the text would neither fit nor stay inside its box.
    auto dark = darkPixels(LayerRenderer::renderView(*root), CGRectInset(label->frame(), -0.5, -0.5));
    EXPECT_GT(dark.inside, 40);
    EXPECT_EQ(dark.outside, 0);
}

TEST(LayerRenderer, AFieldTypedIntoShowsTheEndOfALongTextAndAtRestItsBeginning)
{
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(UIScreen::mainScreen()->bounds());
    window->setBackgroundColor(UIColor::whiteColor());
    window->makeKeyAndVisible();
    // Two titles alike but for their last characters: a picture that differs between them shows their ends.
    const std::string start = "途洛科技有限公司北京分公司第一营业部财务结算中心";
    auto pictureOf = [&](const std::string& text, bool isTypedInto, CGRect* textBox) {
        auto field = std::make_shared<UITextField>();
        field->initWithFrame(CGRectMake(10, 100, 200, 30));
        field->setFont(UIFont::systemFontOfSize(14));
        field->setText(text);
        window->addSubview(field);
        if (isTypedInto)
            field->becomeFirstResponder();
        *textBox = field->textRectForBounds(field->bounds());
        auto picture = LayerRenderer::renderView(*field);
        field->resignFirstResponder();
        field->removeFromSuperview();
        return picture;
    };
    CGRect box;
    auto restA = pictureOf(start + "甲", false, &box);
    auto restB = pictureOf(start + "乙", false, &box);
    EXPECT_EQ(restA.pngData(), restB.pngData()) << "at rest the field shows the beginning, its tail truncated";
    auto typedA = pictureOf(start + "甲", true, &box);
    auto typedB = pictureOf(start + "乙", true, &box);
    EXPECT_NE(typedA.pngData(), typedB.pngData()) << "typed into, the field shows the end being typed";
    auto dark = darkPixels(typedA, box);
    EXPECT_GT(dark.inside, 0);
    EXPECT_EQ(dark.outside, 0) << "the beginning run out of the box is cut at its edge";
}
