/*
 * Builds 320 by 568 screens out of real views and checks which faults the screen linter names on
 * them. The main table gives each row a fresh white root, lets the row add its views and compares
 * the names of the rules found, in order, with the row's list; many rows set a fault beside a
 * sound twin. Later tests look closer: at the path and wording of a finding, the contrast asked of
 * a text, the ground it is read on, and the ratio itself. Roots are mostly linted without a
 * window; alerts and the blank-screen test go through shared state, which is reset around them.
 */
#include "platform/testing/ScreenLint.h"

#include "platform/core/NSBundle.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/CAGradientLayer.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITextView.h"
#include "platform/ui/UIWindow.h"
#include "platform/ui/WebImageDownloader.h"
#include "platform/web/UIWebView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// The root belongs to no window, since the linter is handed it directly. Its size matches the one
// passed to findingsOf, and its white ground is what texts are read on where a row lays nothing
// under them.
Ref<UIView> screen()
{
    auto root = std::make_shared<UIView>();
    root->initWithFrame(CGRectMake(0, 0, 320, 568));
    root->setBackgroundColor(UIColor::whiteColor());
    return root;
}

// Unlike the label and picture helpers it does not add the view to a parent, so the caller decides
// when it is added and with that what it covers. A null colour gives a clear view, used for tap
// areas and plain containers.
Ref<UIView> plainView(const CGRect& frame, const Ref<UIColor>& colour)
{
    auto view = std::make_shared<UIView>();
    view->initWithFrame(frame);
    view->setBackgroundColor(colour);
    return view;
}

// Black at 14 points reads well on the white root, so a row that tests position gets no contrast
// finding by accident. At this size a Chinese character is 14 points wide, the measure behind the
// frames in the table: four characters take 56 points.
Ref<UILabel> label(UIView& parent, const CGRect& frame, const std::string& text)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setFont(UIFont::systemFontOfSize(14));
    label->setText(text);
    label->setTextColor(UIColor::blackColor());
    parent.addSubview(label);
    return label;
}

// Takes six hex digits, red first. "c41e1e" is split by the shifts into 196, 30 and 30, and each
// is divided by 255, giving about 0.77, 0.12 and 0.12 at full opacity. A text without a leading
// hex digit makes std::stoul throw.
Ref<UIColor> hex(const char* text)
{
    auto value = std::stoul(text, nullptr, 16);
    return UIColor::colorWithRed(
        ((value >> 16) & 0xff) / 255.0, ((value >> 8) & 0xff) / 255.0, (value & 0xff) / 255.0, 1);
}

// A picture that shows something: one colour with a mark of another in its middle, not a blank box.
Ref<UIImage> markedPicture(RGBA colour)
{
    // Four pixels at a scale of 2 are 2 points, so image views draw it much enlarged. The one
    // white pixel matters: without it the picture has a single colour, which is the fault of the
    // blank-picture row.
    auto pixels = std::make_shared<Bitmap>(4, 4, colour);
    pixels->setPixel(1, 1, RGBA { 255, 255, 255, 255 });
    return UIImage::imageWithBitmap(pixels, 2);
}

// The red picture is opaque and fills its frame, so it hides what was added before it. The view is
// returned because several rows use it as a bar or panel and put labels inside.
Ref<UIImageView> picture(UIView& parent, const CGRect& frame)
{
    auto view = std::make_shared<UIImageView>();
    view->initWithFrame(frame);
    view->setImage(markedPicture(RGBA { 200, 0, 0, 255 }));
    parent.addSubview(view);
    return view;
}

// A shaped picture: a square of the colour with its corners left clear, as a rounded frame's or a sign's are.
Ref<UIImage> roundedPicture(RGBA colour)
{
    // 16 pixels make 8 points. The four corner pixels are fully clear, which sets this picture
    // apart from markedPicture when both are stretched to the same frame.
    auto pixels = std::make_shared<Bitmap>(16, 16, colour);
    for (auto [x, y] : { std::pair { 0, 0 }, { 15, 0 }, { 0, 15 }, { 15, 15 } })
        pixels->setPixel(x, y, RGBA { 0, 0, 0, 0 });
    return UIImage::imageWithBitmap(pixels, 2);
}

// A ring of the given points at the screen's two pixels a point: its middle clear, so what lies under the middle
// shows through (a stamp's outline).
Ref<UIImage> ringPicture(RGBA colour, int width = 8, int height = 8)
{
    // The size is given in points and the bitmap has two pixels for each. For 98 by 40 that is 196
    // by 80 pixels, with side edges of 98 / 4 = 24 pixels, or 12 points, and top and bottom edges
    // of 10 pixels, or 5 points.
    auto pixels = std::make_shared<Bitmap>(width * 2, height * 2, RGBA { 0, 0, 0, 0 });
    // Its edges an eighth of its breadth and of its height, each.
    int across = width / 4;
    // Integer division: a ring less than 4 points wide or high would get no edge in that
    // direction.
    int down = height / 4;
    for (int x = 0; x < width * 2; ++x) {
        for (int y = 0; y < height * 2; ++y) {
            // A pixel is painted when it lies in the band along one of the four sides; the rest
            // keeps the clear colour the bitmap began with.
            if (x < across || y < down || x >= width * 2 - across || y >= height * 2 - down)
                pixels->setPixel(x, y, colour);
        }
    }
    return UIImage::imageWithBitmap(pixels, 2);
}

// A picture of the app's own, read from the bundle by its name as the screens' signs are.
Ref<UIImage> bundlePicture(const std::string& name, const Bitmap& pixels)
{
    // The file has to be written and the bundle pointed at its folder before the picture is asked
    // for by name. A failed write is reported by the EXPECT but does not stop the helper. The rows
    // give each sign a name of its own, so no sign takes another's file.
    auto resources = TestSupport::sandboxRoot() / "resources";
    std::filesystem::create_directories(resources);
    EXPECT_TRUE(pixels.writePNG((resources / (name + ".png")).string()).ok());
    NSBundle::mainBundle()->setResourcePathForTesting(resources.string());
    return UIImage::imageNamed(name);
}

// A sign of 20 points (or `side`): a plus of the colour on a clear ground, or on a disc.
Ref<UIImage> plusSign(const std::string& name, RGBA ink, std::optional<RGBA> disc = std::nullopt, int side = 20)
{
    // The bitmap starts clear, so with no disc given what shows between the arms of the plus is
    // whatever lies behind the picture.
    Bitmap pixels(side, side, RGBA { 0, 0, 0, 0 });
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The drawing of a 20-point sign, made larger evenly.
            double u = x * 20.0 / side;
            // Pixel positions are mapped back to a grid of 20, so the shape below is written once.
            // With a side of 40, pixel 16 maps to 8, where the upright arm begins.
            double v = y * 20.0 / side;
            // The disc's radius is the root of 90, just under 9.5, around the middle of the grid.
            // It spans pixels 1 to 18 of a 20-pixel sign and leaves the corners clear.
            if (disc && (u - 9.5) * (u - 9.5) + (v - 9.5) * (v - 9.5) <= 90)
                pixels.setPixel(x, y, *disc);
            // Two arms, each 4 wide and 14 long. They are painted after the disc so that they lie
            // on it; when ink and disc have the same colour, as in the red badge, the result is a
            // plain disc.
            if ((u >= 8 && u < 12 && v >= 3 && v < 17) || (v >= 8 && v < 12 && u >= 3 && u < 17))
                pixels.setPixel(x, y, ink);
        }
    }
    return bundlePicture(name, pixels);
}

// Shows the picture as given in the frame as given, so a frame of another shape stretches it. Rows
// on stretching rely on that and pick the frame against the picture's own size in points.
Ref<UIImageView> pictureOf(UIView& parent, const CGRect& frame, const Ref<UIImage>& image)
{
    auto view = std::make_shared<UIImageView>();
    view->initWithFrame(frame);
    view->setImage(image);
    parent.addSubview(view);
    return view;
}

// A choice button whose corner tag, its picture when selected, sits in a square of its own in every state.
class TaggedButton : public UIButton {
public:
    // Ignores the content rectangle and gives the same 20-point square whether or not the current
    // state has a picture. A place for a picture thus exists even while the button has none to
    // show.
    CGRect imageRectForContentRect(const CGRect&) const override { return CGRectMake(0, 0, 20, 20); }
};

// The tag is set for the selected state alone. In its normal state the button has a picture's
// place and no picture, which the linter has to accept.
Ref<TaggedButton> taggedButton(UIView& parent, const CGRect& frame, const Ref<UIImage>& tag)
{
    auto button = std::make_shared<TaggedButton>();
    button->initWithFrame(frame);
    button->setImage(tag, UIControlState::Selected);
    parent.addSubview(button);
    return button;
}

// The rules a screen breaks, one word each, in the order found.
std::vector<std::string> rulesOf(const Ref<UIView>& root)
{
    // Names are kept with repeats and in the order found, since the rows compare the whole list.
    // No layout is forced here: a row that needs a view laid out beforehand does it itself.
    std::vector<std::string> rules;
    // The size is the visible screen and has to stay equal to the root's frame in screen(); rules
    // about the screen's edge and foot measure against it.
    for (auto& finding : ScreenLint::findingsOf(root, CGSizeMake(320, 568))) {
        rules.push_back(finding.rule);
        // With LINTDEBUG set in the environment, path and detail of each finding go to stderr too,
        // which tells which of two similar views was reported.
        if (getenv("LINTDEBUG"))
            fprintf(stderr, "  %s %s %s\n", finding.rule.c_str(), finding.path.c_str(), finding.detail.c_str());
    }
    return rules;
}

}

// Each screen shows one fault beside the same thing done right, so a rule that fires too widely fails as surely as one
// that does not fire.
TEST(ScreenLint, EachRuleFindsItsFaultAndOnlyIt)
{
    using Rules = std::vector<std::string>;
    // The build step gets the white root from screen(). The expected list is exact, so a sound
    // twin that gets reported, or a fault reported twice, fails the row as well.
    struct Case {
        const char* name;
        std::function<void(UIView&)> build;
        Rules expected;
    } cases[] = {
        { "a text cut by its frame",
            [](UIView& root) {
                // Eleven characters need about 154 points. The first label offers 40, the second
                // 300, and nothing else differs between them.
                label(root, CGRectMake(10, 10, 40, 20), "剩余支付时间二十三小时");
                label(root, CGRectMake(10, 40, 300, 20), "剩余支付时间二十三小时");
            },
            Rules { "cut-text" } },
        { "an ellipsis or a cut the label was set to make is on purpose",
            [](UIView& root) {
                // Both labels are too narrow for their 98 points of text. The first was told to
                // end in an ellipsis, so its cut counts as wanted; the second keeps the label's
                // default and is the one reported.
                label(root, CGRectMake(10, 10, 40, 20), "途洛自营旗舰店")
                    ->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
                label(root, CGRectMake(10, 40, 40, 20), "途洛自营旗舰店");
                // A run of dashes cut at the label's edge, the dashed divider of a ticket.
                label(root, CGRectMake(10, 70, 100, 2), std::string(120, '-'))
                    ->setLineBreakMode(NSLineBreakMode::ByClipping);
            },
            Rules { "cut-text" } },
        { "a two-line text in a one-line height",
            [](UIView& root) {
                // At 60 points wide, four characters fit on a line, so twelve need three lines.
                // Zero for the number of lines lifts the limit, so only the height decides: 17
                // points hold one line, 80 hold the three.
                auto tall = label(root, CGRectMake(10, 10, 60, 17), "满减满减满减满减满减满减");
                tall->numberOfLines = 0;
                auto fitting = label(root, CGRectMake(10, 40, 60, 80), "满减满减满减满减满减满减");
                fitting->numberOfLines = 0;
            },
            Rules { "cut-text" } },
        { "two texts over each other",
            [](UIView& root) {
                // The first pair shares 30..66 across and most of its height. The second pair is
                // stacked edge to edge, one frame ending at 80 where the next begins, and touching
                // must not count as overlapping.
                label(root, CGRectMake(10, 10, 100, 20), "影院详情");
                label(root, CGRectMake(30, 14, 100, 20), "途洛影城");
                label(root, CGRectMake(10, 60, 100, 20), "地址");
                label(root, CGRectMake(10, 80, 100, 20), "电话");
                // A tall label's line sits in its middle, clear of a text near its top edge.
                label(root, CGRectMake(10, 120, 100, 60), "限时抢购");
                // The tall label's frame runs from 120 to 180, but its single line is centred near
                // 150 and begins at about 141. This text ends at 138, so the frames overlap while
                // the words do not.
                label(root, CGRectMake(10, 122, 100, 16), "00:59:17");
            },
            Rules { "overlapping-texts" } },
        { "a value set in the empty half of its caption's closing colon does not run into it",
            [](UIView& root) {
                // "交易单号：" at 14 points ends at 80, its colon's ink at 73.
                label(root, CGRectMake(10, 10, 100, 20), "交易单号：");
                // The value begins at 75, inside the caption's last character cell but after the
                // colon's ink, so just blank space is shared.
                label(root, CGRectMake(75, 10, 200, 20), "P2PQH202601010001");
                // A colon in the middle of a caption inks its cell like any character.
                label(root, CGRectMake(10, 40, 100, 20), "交易：单号");
                // Same places, but here the caption's last character is a full one whose ink
                // reaches to about 80, so the value starting at 75 runs into it. This is the one
                // overlap expected.
                label(root, CGRectMake(75, 40, 200, 20), "P2PQH202601010001");
            },
            Rules { "overlapping-texts" } },
        { "a tag laid over a name's leading spaces does not run into the name",
            [](UIView& root) {
                // The tag's two characters cover 28 points from the label's start. Eight leading
                // spaces leave room for them; the two spaces of the second name do not, so its
                // first character lies under the tag.
                label(root, CGRectMake(10, 10, 300, 20), "        北辰 蓝色空调");
                label(root, CGRectMake(10, 10, 40, 20), "自营");
                label(root, CGRectMake(10, 40, 300, 20), "  北辰 蓝色空调");
                label(root, CGRectMake(10, 40, 40, 20), "自营");
            },
            Rules { "overlapping-texts" } },
        { "a text past the screen's edge",
            [](UIView& root) {
                // Four characters from 290 reach 346, past the edge at 320. The second text ends
                // near 278.
                label(root, CGRectMake(290, 10, 60, 20), "确定取消");
                label(root, CGRectMake(250, 40, 60, 20), "取消");
            },
            Rules { "past-the-edge" } },
        { "a label is judged by its text, not by a frame running past the edge",
            [](UIView& root) {
                // The frame ends at 335, beyond the screen, but sixteen characters and a slash at
                // 12 points end near 211. A rule that looked at the frame alone would report this
                // label.
                label(root, CGRectMake(15, 166, 320, 12), "锁定余额为支付/提现时待审核的金额")
                    ->setFont(UIFont::systemFontOfSize(12));
                // Centred in a frame of 100..420, the text's middle is at 260. At about 228 points
                // wide it reaches to roughly 374, so here the words themselves leave the screen.
                auto centred = label(root, CGRectMake(100, 200, 320, 20), "锁定余额为支付/提现时待审核的金额");
                centred->setTextAlignment(NSTextAlignment::Center);
            },
            Rules { "past-the-edge" } },
        { "content off the screen inside a scroll view is clipped, not past the edge",
            [](UIView& root) {
                // The label's text would end at 328, but the scroll view stops drawing at its own
                // edge at 320, and scrolled content beyond it is normal.
                auto scroll = std::make_shared<UIScrollView>();
                scroll->initWithFrame(CGRectMake(0, 0, 320, 100));
                root.addSubview(scroll);
                label(*scroll, CGRectMake(300, 10, 60, 20), "更多");
            },
            Rules {} },
        { "a page pushed back by a layer transform is not judged by its frame",
            [](UIView& root) {
                // Both pictures have the same frame, starting 50 points above the screen. The
                // scaling on the first one's layer means the frame no longer says where it is
                // drawn, so just the untransformed one is expected.
                auto pushedBack = picture(root, CGRectMake(0, -50, 320, 568));
                pushedBack->layer()->transform = CATransform3DMakeScale(0.9, 0.9, 1);
                picture(root, CGRectMake(0, -50, 320, 568));
            },
            Rules { "past-the-edge" } },
        { "a note closing into the screen's middle is judged where it stands, not where it ends",
            [](UIView& root) {
                auto note = std::make_shared<UIView>();
                note->initWithFrame(CGRectMake(0, 0, 320, 568));
                root.addSubview(note);
                label(*note, CGRectMake(160, 27, 70, 29), "其他订单");
                // The block sets the note's end frame at once, while what is on screen still
                // starts from the old one. The linter runs before the quarter of a second has
                // passed, so judging by the end frame would place the text where no one sees it
                // yet.
                UIView::animateWithDuration(
                    0.25, [&] { note->setFrame(CGRectMake(100, 284, 0, 0)); }, nullptr);
            },
            Rules {} },
        { "an image view whose picture was not found, beside one never given a picture, one waiting for its picture "
          "and one playing its frames",
            [](UIView& root) {
                // The fault of this row: a picture was asked for by a name that no file has, and
                // the view was given the outcome. The views after it show other reasons for an
                // image view to be without a picture, none of them a fault.
                auto missing = std::make_shared<UIImageView>();
                missing->initWithFrame(CGRectMake(10, 10, 40, 40));
                missing->setImage(UIImage::imageNamed("no_such_picture"));
                root.addSubview(missing);
                // Never given a picture, alone in its parent: a place kept for one, not a photo missing.
                auto alone = plainView(CGRectMake(60, 10, 40, 40), nullptr);
                root.addSubview(alone);
                auto plain = std::make_shared<UIImageView>();
                plain->initWithFrame(alone->bounds());
                alone->addSubview(plain);
                auto waiting = std::make_shared<UIImageView>();
                waiting->initWithFrame(CGRectMake(110, 10, 40, 40));
                waiting->setImage(nullptr);
                // This flag, and not the absent picture, is what excuses the view: a picture is
                // still expected to arrive.
                waiting->isWaitingForImage = true;
                root.addSubview(waiting);
                picture(root, CGRectMake(160, 10, 40, 40));
                auto playing = std::make_shared<UIImageView>();
                playing->initWithFrame(CGRectMake(210, 10, 40, 40));
                // The still picture is set to none on purpose. While the frames play, the view
                // does show something, so looking at its still picture alone would report it
                // wrongly.
                playing->setImage(nullptr);
                playing->animationImages = { markedPicture(RGBA { 0, 0, 200, 255 }) };
                playing->startAnimating();
                root.addSubview(playing);
            },
            Rules { "missing-picture" } },
        { "a button shows no picture in a state it was given none for, and misses one whose name gave none",
            [](UIView& root) {
                auto tag = markedPicture(RGBA { 239, 48, 48, 255 });
                taggedButton(root, CGRectMake(10, 10, 80, 30), tag);
                taggedButton(root, CGRectMake(100, 10, 80, 30), tag)->setSelected(true);
                // Selected and then unselected, the button has shown its tag once and no longer
                // does. Going back to a state without a picture must not read as a picture that
                // got lost.
                auto unselected = taggedButton(root, CGRectMake(190, 10, 80, 30), tag);
                unselected->setSelected(true);
                unselected->setSelected(false);
                // Selected, this button should show a tag, but the name gave none. It is the only
                // one of the four whose current state was given a picture that is not there.
                taggedButton(root, CGRectMake(10, 50, 80, 30), UIImage::imageNamed("no_such_picture"))
                    ->setSelected(true);
            },
            Rules { "missing-picture" } },
        { "a frame stretched with caps wider than its picture breaks into corners; one larger than its caps does not",
            [](UIView& root) {
                // The second argument is the picture's side in pixels, two to a point, while the
                // caps are in points: 10 on each side, 20 together.
                auto frame = [&](const CGRect& rect, int pixels) {
                    auto view = std::make_shared<UIImageView>();
                    view->initWithFrame(rect);
                    auto art
                        = UIImage::imageWithBitmap(std::make_shared<Bitmap>(pixels, pixels, RGBA { 0, 0, 0, 255 }), 2);
                    view->setImage(art->resizableImageWithCapInsets(UIEdgeInsetsMake(10, 10, 10, 10)));
                    root.addSubview(view);
                };
                // 30 pixels are 15 points, less than the 20 the caps take, so no middle is left to
                // stretch.
                frame(CGRectMake(10, 10, 80, 30), 30);
                // 42 pixels are 21 points, which leaves a single point between the caps. That is
                // enough for a clean stretch.
                frame(CGRectMake(10, 50, 80, 30), 42);
                // The same faulty picture as the first, in a frame of 12 points. That is smaller
                // than the picture's own 15, so the frame does not draw it out and nothing is
                // expected.
                frame(CGRectMake(10, 90, 12, 12), 30);
            },
            Rules { "broken-stretch" } },
        { "a box whose left cap takes its whole width draws its edge across the control; a box wider than its cap not",
            [](UIView& root) {
                // Width is in pixels; the height of 68 pixels is 34 points, the button's own
                // height, so the row tests stretching sideways alone.
                auto box = [&](const CGRect& rect, int width) {
                    auto button = UIButton::buttonWithType(UIButtonType::Custom);
                    button->setFrame(rect);
                    auto art = UIImage::imageWithBitmap(std::make_shared<Bitmap>(width, 68, RGBA { 0, 0, 0, 255 }), 2);
                    button->setBackgroundImage(art->stretchableImageWithLeftCapWidth(30, 10), UIControlState::Normal);
                    root.addSubview(button);
                };
                // 60 pixels are 30 points, all of it taken by the left cap of 30, so the right
                // edge of the drawing is what gets pulled across the button. At 364 pixels the
                // picture is 182 points wide and has plenty left beyond the cap.
                box(CGRectMake(10, 10, 210, 34), 60);
                box(CGRectMake(10, 50, 210, 34), 364);
            },
            Rules { "broken-stretch" } },
        { "pale text on white, and grey on red",
            [](UIView& root) {
                // This grey on white comes to about 1.25:1.
                label(root, CGRectMake(10, 10, 100, 20), "128456")
                    ->setTextColor(UIColor::colorWithRed(0.9, 0.9, 0.9, 1));
                auto badge = std::make_shared<UIView>();
                badge->initWithFrame(CGRectMake(10, 40, 100, 20));
                badge->setBackgroundColor(UIColor::colorWithRed(0.94, 0.19, 0.19, 1));
                root.addSubview(badge);
                // The ground is the badge and not the root's white: grey on this red comes to
                // about 1.4:1, a second finding.
                label(*badge, CGRectMake(0, 0, 100, 20), "关注")->setTextColor(UIColor::colorWithRed(0.6, 0.6, 0.6, 1));
                // A darker grey, about 5.7:1 on white, is above the 4.5:1 asked of body text and
                // has to pass.
                label(root, CGRectMake(10, 70, 100, 20), "途洛银行")
                    ->setTextColor(UIColor::colorWithRed(0.4, 0.4, 0.4, 1));
            },
            Rules { "low-contrast", "low-contrast" } },
        { "a picker's bar over a row: its buttons' titles lie on the bar's strip, a view of its own under them",
            [](UIView& root) {
                // The row's words at 300..320 reach under the bar, which starts at 310. The bar
                // itself is clear; the opaque strip inside it does the hiding, so the linter has
                // to look at the bar's children to know the words are covered.
                label(root, CGRectMake(15, 300, 200, 20), "关注的品类");
                auto bar = std::make_shared<UIView>();
                bar->initWithFrame(CGRectMake(0, 310, 320, 40));
                root.addSubview(bar);
                auto strip = std::make_shared<UIView>();
                strip->initWithFrame(bar->bounds());
                strip->setBackgroundColor(UIColor::colorWithRed(0.93, 0.93, 0.93, 1));
                bar->addSubview(strip);
                label(*bar, CGRectMake(10, 0, 60, 40), "取消");
                // Beside it a title on a clear bar with no strip runs into the row's words.
                label(root, CGRectMake(200, 300, 100, 20), "未填写");
                // Two words five points apart in height with nothing opaque between them: the one
                // true overlap of this row.
                label(root, CGRectMake(200, 305, 100, 20), "确定");
            },
            Rules { "overlapping-texts" } },
        { "a toast over a text hides it, and its white words read on its dark veil",
            [](UIView& root) {
                label(root, CGRectMake(80, 100, 200, 40), "下一步");
                auto toast = std::make_shared<UIView>();
                toast->initWithFrame(CGRectMake(60, 90, 200, 60));
                // At 80 percent black the toast counts as hiding the text under it, so that text
                // and the toast's words are not reported as overlapping.
                toast->setBackgroundColor(UIColor::colorWithRed(0, 0, 0, 0.8));
                root.addSubview(toast);
                label(*toast, CGRectMake(10, 10, 180, 40), "网络请求失败")->setTextColor(UIColor::whiteColor());
                // This label gives both findings. Its line, centred at 20 in the toast, runs into
                // the first label's, centred at 30; and black on a ground of white under 80
                // percent black comes to about 1.7:1.
                label(*toast, CGRectMake(10, 10, 180, 20), "请检查")->setTextColor(UIColor::colorWithRed(0, 0, 0, 1));
            },
            Rules { "overlapping-texts", "low-contrast" } },
        { "a text lies on the ground a view behind it draws under the whole text",
            [](UIView& root) {
                // A chosen day: white on the red circle drawn behind its clear tap area; beside it white on a
                // circle too small for it, and white on a white one.
                auto day = [&](double x, double side, const Ref<UIColor>& colour) {
                    // Centres a circle of the given side in a day's cell of 46 by 35 points. A
                    // side of 34 puts it 6 points in from the cell's left, wide enough for the two
                    // digits; a side of 4 is a dot behind them.
                    auto circle = std::make_shared<UIView>();
                    circle->initWithFrame(CGRectMake(x + (46 - side) / 2, 10 + (35 - side) / 2, side, side));
                    circle->setBackgroundColor(colour);
                    root.addSubview(circle);
                    // The tap area is clear and comes after the circle, a sibling of it. The
                    // number's ground is thus found neither in its parent nor among its ancestors'
                    // colours, but in a view drawn earlier.
                    auto area = std::make_shared<UIView>();
                    area->initWithFrame(CGRectMake(x, 10, 46, 35));
                    root.addSubview(area);
                    auto number = label(*area, CGRectMake(0, 0, 46, 35), "10");
                    number->setTextAlignment(NSTextAlignment::Center);
                    number->setTextColor(UIColor::whiteColor());
                };
                auto red = UIColor::colorWithRed(0.8, 0.1, 0.1, 1);
                // Of the three days just the first reads. Behind the small dot the digits mostly
                // lie on the root's white, and on the white circle they are white on white, hence
                // two findings.
                day(0, 34, red);
                day(50, 4, red);
                day(100, 34, UIColor::whiteColor());
            },
            Rules { "low-contrast", "low-contrast" } },
        { "a text running past the screen's edge lies on the ground under the part of it that shows",
            [](UIView& root) {
                // A list's last row, half under the list's edge at the screen's bottom, on the red backdrop laid under
                // the list down to that edge; beside it a row whose backdrop ends above it, on the screen's white.
                auto backdrop = [&](double x, double bottom) {
                    // The second argument is where the red backdrop ends; the list over it runs to
                    // the screen's foot at 568 in both calls.
                    auto view = std::make_shared<UIView>();
                    view->initWithFrame(CGRectMake(x, 300, 160, bottom - 300));
                    view->setBackgroundColor(hex("c41e1e"));
                    root.addSubview(view);
                    auto list = std::make_shared<UIView>();
                    list->initWithFrame(CGRectMake(x, 300, 160, 268));
                    list->setClipsToBounds(true);
                    root.addSubview(list);
                    // The label stands at 558..578 on the screen, so its lower half is beyond the
                    // edge. Asking for a ground under the whole text would find none there; the
                    // half that shows is what has to lie on the backdrop.
                    label(*list, CGRectMake(0, 258, 160, 20), "没有更多商品了")->setTextColor(UIColor::whiteColor());
                };
                // Down to 568 the red lies under the visible half of the words. Ending at 540 it
                // stops above them, and the white words are left on the root's white.
                backdrop(0, 568);
                backdrop(160, 540);
            },
            Rules { "low-contrast" } },
        { "words a list lifts under an opaque bar are judged on what shows of them, not on the bar",
            [](UIView& root) {
                // White step numbers on red discs in a list: one lifted mostly under the white bar at the top, one a
                // third under the totals bar at the foot, an opaque white picture, read on its disc; grey words on
                // white a third under that bar are too faint on what shows of them.
                auto list = std::make_shared<UIScrollView>();
                // The list is added first and both bars after it, so the bars are drawn over its
                // content. With the list unscrolled, positions in it are also positions on the
                // screen.
                list->initWithFrame(CGRectMake(0, 0, 320, 568));
                list->setContentSize(CGSizeMake(320, 1200));
                root.addSubview(list);
                for (double top : { 50.0, 503.0 }) {
                    auto disc = plainView(CGRectMake(20, top, 30, 30), hex("c41e1e"));
                    list->addSubview(disc);
                    label(*disc, CGRectMake(0, 0, 30, 30), "1")->setTextColor(UIColor::whiteColor());
                }
                // This grey on white is about 2.3:1. The label runs from 503 to 523 and the totals
                // bar begins at 519, so most of it still shows and is judged, giving the row's one
                // finding.
                label(*list, CGRectMake(100, 503, 100, 20), "6-20个字符")->setTextColor(hex("aaaaaa"));
                auto bar = plainView(CGRectMake(0, 0, 320, 64), UIColor::whiteColor());
                label(*bar, CGRectMake(130, 30, 60, 20), "修改密码");
                root.addSubview(bar);
                auto totals = std::make_shared<UIImageView>();
                totals->initWithFrame(CGRectMake(0, 519, 320, 49));
                // The opacity is 250 of 255: not quite solid, yet it has to count as hiding what
                // lies under it. The side caps of 2 points fill the 4-point picture's width.
                totals->setImage(UIImage::imageWithBitmap(std::make_shared<Bitmap>(8, 8, RGBA { 255, 255, 255, 250 }), 2)
                                     ->resizableImageWithCapInsets(UIEdgeInsets { 0, 2, 0, 2 }));
                label(*totals, CGRectMake(250, 15, 60, 20), "去结算");
                root.addSubview(totals);
            },
            Rules { "low-contrast" } },
        { "a ground tiled from a picture is a picture, under a clear list or as the text's own container",
            [](UIView& root) {
                // The tile has one plain red throughout, so the white words do read on it. The
                // point is that the ground is a pattern made from a picture and not a plain
                // background colour.
                auto pixels = std::make_shared<Bitmap>(4, 4, RGBA { 200, 0, 0, 255 });
                auto tiles = UIColor::colorWithPatternImage(UIImage::imageWithBitmap(pixels, 2));
                auto backdrop = std::make_shared<UIView>();
                backdrop->initWithFrame(CGRectMake(0, 100, 320, 100));
                backdrop->setBackgroundColor(tiles);
                root.addSubview(backdrop);
                // The list is clear and covers the backdrop exactly, so the words' ground has to
                // be found behind their parent. In the panel below, the pattern is the parent's
                // own background.
                auto list = std::make_shared<UIView>();
                list->initWithFrame(CGRectMake(0, 100, 320, 100));
                root.addSubview(list);
                label(*list, CGRectMake(10, 10, 200, 20), "没有更多商品了")->setTextColor(UIColor::whiteColor());
                auto panel = std::make_shared<UIView>();
                panel->initWithFrame(CGRectMake(0, 250, 320, 100));
                panel->setBackgroundColor(tiles);
                root.addSubview(panel);
                label(*panel, CGRectMake(10, 10, 200, 20), "活动规则")->setTextColor(UIColor::whiteColor());
                // The same white words on the screen's white, beside them.
                label(root, CGRectMake(10, 400, 200, 20), "加载更多")->setTextColor(UIColor::whiteColor());
            },
            Rules { "low-contrast" } },
        { "a gradient filling a view is the ground of the texts on it, seen through a faded box",
            [](UIView& root) {
                // White words on a purple fade read; on a pale fade, or on a fade too short to lie under them, not.
                auto panel = [&](double y, const char* top, const char* bottom, double height) {
                    // The last argument is the height of the fade inside a view of 60 points.
                    // Views differ in their two colours and in whether the fade reaches down to
                    // the words at 20 to 40.
                    auto view = std::make_shared<UIView>();
                    view->initWithFrame(CGRectMake(0, y, 320, 60));
                    auto gradient = CAGradientLayer::layer();
                    gradient->colors = { hex(top), hex(bottom) };
                    gradient->setFrame(CGRectMake(0, 0, 320, height));
                    // The gradient is a bare layer at the very bottom, below the layers of the
                    // views added next. The view itself has no background colour, so a search
                    // through views alone finds no ground here.
                    view->layer()->insertSublayer(gradient, 0);
                    root.addSubview(view);
                    // A field's white box faded to a fifth of its view lies between, a veil over the fade.
                    auto box = std::make_shared<UIView>();
                    box->initWithFrame(CGRectMake(5, 15, 250, 30));
                    // White at a fifth over the fade lightens it without hiding it: #30005a
                    // becomes about #59337b, still dark enough for white words.
                    box->setBackgroundColor(UIColor::whiteColor());
                    box->setAlpha(0.2);
                    view->addSubview(box);
                    label(*view, CGRectMake(10, 20, 200, 20), "增加点神秘感")->setTextColor(UIColor::whiteColor());
                };
                // The first fade is dark and reaches under the words. The second is nearly white.
                // The third is dark but just 10 points high, ending above the words, which then
                // lie on the root's white.
                panel(0, "30005a", "5a0a70", 60);
                panel(80, "f2f2f2", "eeeeee", 60);
                panel(160, "6b08c7", "c719e1", 10);
            },
            Rules { "low-contrast", "low-contrast" } },
        { "a button's picture hides the text under it",
            [](UIView& root) {
                label(root, CGRectMake(200, 500, 100, 40), "删除");
                // The button, from 180 to 320 and 490 to 550, surrounds the label at 200..300 and
                // 500..540. Its background picture is opaque, so the two texts at the same place
                // are not an overlap.
                auto button = std::make_shared<UIButton>();
                button->initWithFrame(CGRectMake(180, 490, 140, 60));
                auto pixels = std::make_shared<Bitmap>(4, 4, RGBA { 196, 30, 30, 255 });
                button->setBackgroundImage(UIImage::imageWithBitmap(pixels, 2), UIControlState::Normal);
                root.addSubview(button);
                label(*button, CGRectMake(10, 10, 120, 40), "去结算(8)")->setTextColor(UIColor::whiteColor());
            },
            Rules {} },
        { "a bar's picture hides the text under it",
            [](UIView& root) {
                label(root, CGRectMake(20, 520, 100, 20), "订单总价:");
                // Here the picture is the parent of the new text, as in a bar drawn as an image
                // view. It is added after the old text and covers it.
                auto bar = picture(root, CGRectMake(0, 510, 320, 58));
                label(*bar, CGRectMake(20, 10, 200, 20), "应付 ： ￥33.00")->setTextColor(UIColor::whiteColor());
            },
            Rules {} },
        { "a picture laid under a text beside it hides the text under both",
            [](UIView& root) {
                label(root, CGRectMake(20, 300, 100, 20), "北城旧事");
                // The stub is clear. What hides the old words is a picture inside it, a sibling of
                // the new text drawn before it, so neither of the two texts has the covering
                // picture as an ancestor in common.
                auto stub = std::make_shared<UIView>();
                stub->initWithFrame(CGRectMake(10, 290, 300, 60));
                root.addSubview(stub);
                picture(*stub, stub->bounds());
                label(*stub, CGRectMake(20, 10, 200, 20), "兑换码：88100237");
            },
            Rules {} },
        { "an opaque band laid under a text beside it hides the text under both, a translucent one does not",
            [](UIView& root) {
                // A picker's bar: its buttons stand on a grey strip drawn before them, over the form's last row.
                label(root, CGRectMake(10, 300, 200, 20), "请选择银行及期数");
                auto bar = std::make_shared<UIView>();
                bar->initWithFrame(CGRectMake(0, 290, 320, 40));
                root.addSubview(bar);
                auto strip = std::make_shared<UIView>();
                strip->initWithFrame(bar->bounds());
                // Opaque, so the form's words under the bar are hidden and the button's word over
                // them is no overlap.
                strip->setBackgroundColor(UIColor::colorWithRed(0.93, 0.93, 0.93, 1));
                bar->addSubview(strip);
                label(*bar, CGRectMake(20, 10, 60, 20), "取消")->setTextColor(UIColor::blueColor());
                label(root, CGRectMake(10, 400, 200, 20), "请选择银行及期数");
                auto faint = std::make_shared<UIView>();
                faint->initWithFrame(CGRectMake(0, 390, 320, 40));
                root.addSubview(faint);
                auto veil = std::make_shared<UIView>();
                veil->initWithFrame(faint->bounds());
                // The same grey at 30 percent lets the words under it show through, so here the
                // two texts do run together.
                veil->setBackgroundColor(UIColor::colorWithRed(0.93, 0.93, 0.93, 0.3));
                faint->addSubview(veil);
                label(*faint, CGRectMake(20, 10, 60, 20), "取消")->setTextColor(UIColor::blueColor());
            },
            Rules { "overlapping-texts" } },
        { "text over a picture is not judged by colour",
            [](UIView& root) {
                // White words on a picture: with a photo there is no single background colour to
                // set them against, and the picture here is dark enough for them in any case.
                picture(root, CGRectMake(10, 10, 100, 40));
                label(root, CGRectMake(10, 20, 100, 20), "家电狂欢")->setTextColor(UIColor::whiteColor());
            },
            Rules {} },
        { "a picture held inside a view behind a text, a pager's page, is the text's ground, not the view's colour",
            [](UIView& root) {
                // A picture counter, white on a translucent dark pill, over a pager whose page shows a photo; beside
                // it the same counter over a pager with no page yet, read on the pager's pale ground.
                auto pager = [&](double y, bool hasPage) {
                    // Both calls build the same header, strip and counter. The page with its photo
                    // is the difference, and it lies two levels down inside the strip, which is a
                    // sibling of the counter.
                    auto header = std::make_shared<UIView>();
                    header->initWithFrame(CGRectMake(0, y, 320, 200));
                    root.addSubview(header);
                    auto strip = std::make_shared<UIView>();
                    strip->initWithFrame(header->bounds());
                    strip->setBackgroundColor(hex("f4f4f4"));
                    strip->setClipsToBounds(true);
                    header->addSubview(strip);
                    if (hasPage) {
                        auto page = std::make_shared<UIView>();
                        page->initWithFrame(strip->bounds());
                        strip->addSubview(page);
                        picture(*page, page->bounds());
                    }
                    auto counter = label(*header, CGRectMake(266, 165, 44, 20), "1/2");
                    counter->setTextColor(UIColor::whiteColor());
                    // A pill this thin does not decide the ground by itself: at 20 percent it lets
                    // most of what is behind through.
                    counter->setBackgroundColor(UIColor::colorWithRed(0.2, 0.2, 0.2, 0.2));
                };
                pager(0, true);
                // With no page, the strip's #f4f4f4 under the pill gives about #cdcdcd, and white
                // on that is about 1.6:1. A linter that took the strip's colour as the ground even
                // when a photo covers it would report the first pager as well.
                pager(250, false);
            },
            Rules { "low-contrast" } },
        { "spaces left before a text for a tag laid over its start are not run into",
            [](UIView& root) {
                // The nine spaces keep the address clear of the tag's two characters, 20 points
                // wide at 10 points of size. Without them, in the second pair, the tag lies on the
                // first characters of the address.
                label(root, CGRectMake(14, 35, 270, 16), "         北京市朝阳区建国路2号");
                label(root, CGRectMake(14, 36, 26, 13), "默认")->setFont(UIFont::systemFontOfSize(10));
                label(root, CGRectMake(14, 65, 270, 16), "北京市朝阳区建国路2号");
                label(root, CGRectMake(14, 66, 26, 13), "默认")->setFont(UIFont::systemFontOfSize(10));
            },
            Rules { "overlapping-texts" } },
        { "a tag over a wrapped text's leading spaces is judged line by line",
            [](UIView& root) {
                // At 130 points wide the spaces and nine characters do not fit on one line, so the
                // text wraps. Its lines differ in where their ink begins, and the tag lies over
                // the blank start of the first one alone.
                auto wrapped = label(root, CGRectMake(96, 220, 130, 40), "         订单赠品：电视挂架");
                wrapped->numberOfLines = 0;
                label(root, CGRectMake(96, 224, 26, 14), "赠品")->setFont(UIFont::systemFontOfSize(10));
                // The same tag over a text with no leading spaces: it wraps as well, but its first
                // line starts with ink right under the tag.
                auto bare = label(root, CGRectMake(96, 320, 130, 40), "订单赠品：电视挂架电视挂架");
                bare->numberOfLines = 0;
                label(root, CGRectMake(96, 324, 26, 14), "赠品")->setFont(UIFont::systemFontOfSize(10));
            },
            Rules { "overlapping-texts" } },
        { "a sheet's bar laid under its buttons as a view of its own hides the text under the sheet",
            [](UIView& root) {
                // Adds a grey strip to the parent it is given, so the same strip can stand inside
                // a sheet or loose on the root.
                auto bar = [](UIView& parent, double y) {
                    auto strip = std::make_shared<UIView>();
                    strip->initWithFrame(CGRectMake(0, y, 320, 40));
                    strip->setBackgroundColor(UIColor::colorWithRed(0.93, 0.93, 0.93, 1));
                    parent.addSubview(strip);
                };
                // The sheet's own ground is clear, so on its own it hides nothing; whether the
                // words under it are covered depends on a strip being added.
                auto sheet = [](UIView& parent, double y) {
                    auto header = std::make_shared<UIView>();
                    header->initWithFrame(CGRectMake(0, y, 320, 40));
                    header->setBackgroundColor(UIColor::clearColor());
                    parent.addSubview(header);
                    return header;
                };
                label(root, CGRectMake(10, 300, 100, 20), "已有检测报告");
                auto header = sheet(root, 290);
                // The strip goes into the sheet before the sheet's word, and the sheet comes after
                // the page's text. In that order it covers the old words and lies under the new
                // one.
                bar(*header, 0);
                label(*header, CGRectMake(10, 10, 100, 20), "确定");
                // A bar drawn before the text hides nothing of it.
                bar(root, 390);
                label(root, CGRectMake(10, 400, 100, 20), "快递公司");
                // This sheet has no strip of its own, and the loose strip at the same height was
                // added before the page's text, under it. Both words therefore show, which is the
                // overlap expected.
                label(*sheet(root, 390), CGRectMake(10, 10, 100, 20), "取消");
            },
            Rules { "overlapping-texts" } },
        { "a bar drawn as a picture hides the texts scrolling under it",
            [](UIView& root) {
                label(root, CGRectMake(100, 500, 150, 20), "千兆网线 3米");
                // The bar from 490 to 536 covers the goods' name at 500..520, and its own total is
                // drawn on top. The second pair below repeats this with a clear view for the bar,
                // where both texts show.
                auto bar = picture(root, CGRectMake(0, 490, 320, 46));
                label(*bar, CGRectMake(110, 7, 100, 20), "总计:¥7614.44");
                label(root, CGRectMake(100, 300, 150, 20), "千兆网线 3米");
                auto plain = std::make_shared<UIView>();
                plain->initWithFrame(CGRectMake(0, 290, 320, 46));
                root.addSubview(plain);
                label(*plain, CGRectMake(110, 7, 100, 20), "总计:¥7614.44");
            },
            Rules { "overlapping-texts" } },
        { "a faint text under an opaque view drawn after it is not seen",
            [](UIView& root) {
                auto grey = UIColor::colorWithRed(0.78, 0.78, 0.8, 1);
                auto under = std::make_shared<UIView>();
                under->initWithFrame(CGRectMake(240, 10, 80, 100));
                under->setBackgroundColor(grey);
                root.addSubview(under);
                // White on this grey is about 1.7:1, which would be a finding if the text could be
                // seen.
                label(*under, CGRectMake(0, 40, 80, 20), "移入收藏")->setTextColor(UIColor::whiteColor());
                // Opaque white over 10..110 and across the screen, so the action behind the row is
                // wholly hidden until the row slides aside. The second copy at 200 has nothing
                // over it and is reported.
                auto content = std::make_shared<UIView>();
                content->initWithFrame(CGRectMake(0, 10, 320, 100));
                content->setBackgroundColor(UIColor::whiteColor());
                root.addSubview(content);
                auto bared = std::make_shared<UIView>();
                bared->initWithFrame(CGRectMake(240, 200, 80, 100));
                bared->setBackgroundColor(grey);
                root.addSubview(bared);
                label(*bared, CGRectMake(0, 40, 80, 20), "移入收藏")->setTextColor(UIColor::whiteColor());
            },
            Rules { "low-contrast" } },
        { "a stamp's ring over part of a card's words, beside one in the card's corner clear of them",
            [](UIView& root) {
                label(root, CGRectMake(10, 10, 200, 20), "理财红包 抵扣50元");
                // The ring's upright edges are 12 points wide, so the left one lies at 60..72,
                // right across words that run from 10 to about 128. Its clear middle hides
                // nothing; the painted edge does.
                pictureOf(root, CGRectMake(60, 0, 98, 40), ringPicture(RGBA { 239, 48, 48, 255 }, 98, 40));
                label(root, CGRectMake(10, 100, 200, 20), "理财红包 抵扣50元");
                pictureOf(root, CGRectMake(150, 80, 98, 60), [] {
                    // The seal keeps to its picture's lower right, where no word lies.
                    auto pixels = std::make_shared<Bitmap>(196, 120, RGBA { 0, 0, 0, 0 });
                    for (int y = 80; y < 120; ++y)
                        for (int x = 150; x < 196; ++x)
                            pixels->setPixel(x, y, RGBA { 239, 48, 48, 255 });
                    // The painted part, pixels 150..195 by 80..119, is 75..98 by 60 at most in
                    // points, low in the stamp's right corner. Judging by the image view's frame
                    // instead of by what it paints would mistake the clear part for a cover.
                    return UIImage::imageWithBitmap(pixels, 2);
                }());
                // A menu's panel drawn as a picture, holding its rows, hides the page's words under it.
                label(root, CGRectMake(10, 200, 300, 20), "选6个红球和1个蓝球为一注，每注2元");
                // The panel's picture is opaque and holds a label of its own, so it reads as a
                // surface laid over the page. Its cut through the sentence below is normal for a
                // menu and not a stamp on the words.
                auto menu = pictureOf(root, CGRectMake(200, 190, 110, 80), markedPicture(RGBA { 60, 60, 60, 255 }));
                label(*menu, CGRectMake(10, 10, 90, 20), "近期开奖")->setTextColor(UIColor::whiteColor());
            },
            Rules { "covered-text" } },
        { "white words on a pale picture, and on a red one",
            [](UIView& root) {
                // White on a very pale pink is close to 1:1 and is reported, even though the
                // ground is a picture. The dark red twin below reads.
                auto pale = pictureOf(root, CGRectMake(10, 10, 100, 100), markedPicture(RGBA { 255, 240, 240, 255 }));
                label(*pale, CGRectMake(0, 20, 96, 30), "+1.0%")->setTextColor(UIColor::whiteColor());
                auto red = pictureOf(root, CGRectMake(10, 200, 100, 100), markedPicture(RGBA { 170, 20, 20, 255 }));
                label(*red, CGRectMake(0, 20, 96, 30), "+1.0%")->setTextColor(UIColor::whiteColor());
                // Under a sheet's dimming veil, ink and ground are dimmed alike and the page behind is not read.
                auto veiled = pictureOf(root, CGRectMake(150, 10, 100, 100), markedPicture(RGBA { 239, 48, 48, 255 }));
                // White on #ef3030 is about 4.1:1, under the 4.5:1 asked of body text, yet nothing
                // is expected for it.
                label(*veiled, CGRectMake(0, 20, 96, 30), "+1.0%")->setTextColor(UIColor::whiteColor());
                auto veil = std::make_shared<UIView>();
                veil->initWithFrame(CGRectMake(140, 0, 180, 200));
                veil->setBackgroundColor(UIColor::colorWithRed(0, 0, 0, 0.6));
                // Added after the picture and its words, and covering them whole, the veil takes
                // them out of the contrast check.
                root.addSubview(veil);
                // White on a white picture shows nothing at all, which is as wrong as it gets.
                auto white = pictureOf(root, CGRectMake(10, 400, 100, 100), markedPicture(RGBA { 255, 255, 255, 255 }));
                label(*white, CGRectMake(0, 60, 96, 30), "蓝券一张")->setTextColor(UIColor::whiteColor());
            },
            Rules { "low-contrast", "low-contrast" } },
        { "a sign of one colour, beside a marked one, a plain ground under words and a frame stretched by its caps",
            [](UIView& root) {
                // A single red throughout, so on its own at 30 by 30 points it shows a blank box.
                // The same bitmap is used three times below, and the use decides whether that is a
                // fault.
                auto plain = std::make_shared<Bitmap>(4, 4, RGBA { 196, 30, 30, 255 });
                pictureOf(root, CGRectMake(10, 10, 30, 30), UIImage::imageWithBitmap(plain, 2));
                pictureOf(root, CGRectMake(50, 10, 30, 30), markedPicture(RGBA { 239, 48, 48, 255 }));
                // The words drawn over it turn the plain picture into their ground, so it is not a
                // sign that failed to show.
                auto ground = pictureOf(root, CGRectMake(90, 10, 100, 30), UIImage::imageWithBitmap(plain, 2));
                label(root, CGRectMake(95, 15, 90, 20), "立即投资")->setTextColor(UIColor::whiteColor());
                // Being given caps marks the picture as a frame made for stretching, for which a
                // plain middle is normal.
                auto framed
                    = UIImage::imageWithBitmap(plain, 2)->resizableImageWithCapInsets(UIEdgeInsetsMake(1, 1, 1, 1));
                pictureOf(root, CGRectMake(200, 10, 30, 30), framed);
                (void)ground;
            },
            Rules { "blank-picture" } },
        { "a white sign on a light grey bar, beside a dark one, signs on their own grounds, a box under words, a photo",
            [](UIView& root) {
                auto bar = std::make_shared<UIView>();
                bar->initWithFrame(CGRectMake(0, 0, 320, 64));
                bar->setBackgroundColor(hex("f0f0f0"));
                root.addSubview(bar);
                // White on the bar's #f0f0f0 is about 1.1:1: the row's one finding. The bar's
                // other signs either have dark ink or bring a disc of their own.
                pictureOf(*bar, CGRectMake(280, 22, 20, 20), plusSign("white_plus", RGBA { 255, 255, 255, 255 }));
                pictureOf(*bar, CGRectMake(240, 22, 20, 20), plusSign("dark_plus", RGBA { 51, 51, 51, 255 }));
                pictureOf(*bar, CGRectMake(200, 22, 20, 20),
                    plusSign("disc_plus", RGBA { 255, 255, 255, 255 }, RGBA { 239, 48, 48, 255 }));
                // A white sign laid on a red sign of its own is read on the red.
                pictureOf(root, CGRectMake(10, 100, 40, 40),
                    plusSign("red_badge", RGBA { 239, 48, 48, 255 }, RGBA { 239, 48, 48, 255 }, 40));
                // It stands at 20..40 by 110..130, wholly inside the badge drawn just before it at
                // 10..50 by 100..140. Against the root's white it would be invisible, so the
                // ground has to be taken from the picture below.
                pictureOf(root, CGRectMake(20, 110, 20, 20), plusSign("white_tick", RGBA { 255, 255, 255, 255 }));
                // A blue ribbon with white words on a green poster of its lightness reads on its own.
                auto poster = std::make_shared<UIView>();
                poster->initWithFrame(CGRectMake(100, 100, 60, 60));
                poster->setBackgroundColor(hex("359454"));
                root.addSubview(poster);
                // The ribbon's blue and the poster's green are nearly equal in lightness, about
                // 1.07:1. The white marks painted next stand out inside the ribbon itself, and
                // that is enough for the sign to be seen.
                Bitmap ribbon(20, 20, RGBA { 47, 127, 216, 255 });
                for (int x = 5; x < 15; ++x) {
                    for (int y : { 6, 9, 12 })
                        ribbon.setPixel(x, y, RGBA { 255, 255, 255, 255 });
                }
                pictureOf(*poster, CGRectMake(0, 0, 20, 20), bundlePicture("ribbon", ribbon));
                // The chosen seat laid over all of the seat it marks hides it.
                pictureOf(root, CGRectMake(200, 100, 20, 20), plusSign("seat", RGBA { 102, 102, 102, 255 }));
                // Exactly the same frame as the seat before it. The lower sign is covered, and the
                // upper one need not stand out against a sign it replaces.
                pictureOf(root, CGRectMake(200, 100, 20, 20), plusSign("chosen_seat", RGBA { 239, 48, 48, 255 }));
                // A pale box under words is their ground, not a sign.
                pictureOf(*bar, CGRectMake(10, 22, 20, 20), plusSign("count_box", RGBA { 250, 250, 250, 255 }));
                // The label over the pale box is what makes it a ground; without words on it, a
                // box this close to the bar's colour would look like a sign no one can see.
                label(*bar, CGRectMake(12, 22, 16, 20), "9");
                // A photo from the store is not a sign: its colours are the goods'.
                auto photo = std::make_shared<Bitmap>(80, 80, RGBA { 250, 250, 250, 255 });
                // One pixel of a slightly different grey keeps the photo from being a single
                // colour. It is made straight from a bitmap and not loaded from the bundle by
                // name, as the signs are.
                photo->setPixel(3, 3, RGBA { 240, 240, 240, 255 });
                pictureOf(root, CGRectMake(10, 200, 40, 40), UIImage::imageWithBitmap(photo, 2));
            },
            Rules { "faint-sign" } },
        { "a rounded frame stretched out of its shape without caps, beside one with caps and a plain one",
            [](UIView& root) {
                // The 8-point square becomes 300 by 60, so its clear corners are pulled out
                // sideways far more than down.
                pictureOf(root, CGRectMake(10, 10, 300, 60), roundedPicture(RGBA { 204, 204, 204, 255 }));
                pictureOf(root, CGRectMake(10, 100, 300, 60),
                    roundedPicture(RGBA { 204, 204, 204, 255 })
                        ->resizableImageWithCapInsets(UIEdgeInsetsMake(3, 3, 3, 3)));
                // 16 by 16 is twice the picture's size both ways, so the corners keep their shape.
                // The caps above, 3 points on each side, leave 2 of the 8 points in the middle to
                // stretch.
                pictureOf(root, CGRectMake(10, 200, 16, 16), roundedPicture(RGBA { 204, 204, 204, 255 }));
                // Stretched just as far as the first, but with solid corners: there is no rounded
                // shape to spoil, so this rule has nothing to say.
                pictureOf(root, CGRectMake(10, 300, 300, 60), markedPicture(RGBA { 204, 204, 204, 255 }));
            },
            Rules { "stretched-frame" } },
        { "a text cut by a tile that clips it, beside one a list cuts as it scrolls and one whole in its tile",
            [](UIView& root) {
                auto tile = std::make_shared<UIView>();
                // The tile is 60 points wide and the text starts 30 points in, so six characters,
                // 84 points, are clipped after about two. The label's own frame is wide enough,
                // which is why this is not a cut text.
                tile->initWithFrame(CGRectMake(10, 10, 60, 30));
                tile->setClipsToBounds(true);
                root.addSubview(tile);
                label(*tile, CGRectMake(30, 5, 120, 20), "存钱即得好物");
                auto list = std::make_shared<UIScrollView>();
                list->initWithFrame(CGRectMake(10, 100, 300, 100));
                list->setClipsToBounds(true);
                list->setContentSize(CGSizeMake(300, 400));
                root.addSubview(list);
                // At 90..110 inside a list 100 points high, the text is halved by the list's foot.
                // The content is 400 high, so scrolling brings the rest into view.
                label(*list, CGRectMake(10, 90, 100, 20), "途洛在线");
                auto whole = std::make_shared<UIView>();
                whole->initWithFrame(CGRectMake(10, 300, 200, 30));
                whole->setClipsToBounds(true);
                root.addSubview(whole);
                label(*whole, CGRectMake(10, 5, 100, 20), "千合");
            },
            Rules { "clipped-text" } },
        { "a button's title is cut like any text, whatever truncation mode the button gave it",
            [](UIView& root) {
                // The title is the same and just the button's width changes: 50 points are too few
                // for five characters at the title's font, 200 are enough. The title label's
                // truncation mode is the button's doing, so unlike a mode set on a label it
                // excuses nothing.
                for (auto [y, width] : { std::pair { 10.0, 50.0 }, { 60.0, 200.0 } }) {
                    auto button = UIButton::buttonWithType(UIButtonType::Custom);
                    button->setFrame(CGRectMake(10, y, width, 30));
                    button->setTitle("添加银行卡", UIControlState::Normal);
                    button->setTitleColor(UIColor::blackColor(), UIControlState::Normal);
                    root.addSubview(button);
                }
            },
            Rules { "cut-text" } },
        { "a line that starts with a closing mark, an opening mark left at a line's end, and a number too wide for its "
          "box (the line breaks never split it: it is cut)",
            [](UIView& root) {
                auto font = UIFont::systemFontOfSize(14);
                // The mark is the whole text, so it begins its line. In the next label the same
                // mark closes a sentence and is in its place.
                label(root, CGRectMake(10, 10, 40, 20), "。");
                label(root, CGRectMake(60, 10, 200, 20), "详见规则。");
                // A link drawn as a button and the mark closing its sentence laid just after its title, on its line.
                auto link = UIButton::buttonWithType(UIButtonType::Custom);
                link->setFrame(CGRectMake(10, 150, 300, 30));
                link->setTitle("活动页", UIControlState::Normal);
                link->setTitleColor(UIColor::blueColor(), UIControlState::Normal);
                link->titleLabel()->setFont(font);
                link->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
                root.addSubview(link);
                // The title label gets its place when the button is laid out, so this has to be
                // done before the linter compares the title with the mark set beside it.
                link->layoutIfNeeded();
                // The mark starts where the left-aligned title ends: the button's left edge at 10
                // plus the measured width of the title in the same font. Measuring with another
                // font would leave a gap or an overlap.
                label(root, CGRectMake(10 + TextMetrics::sizeWithFont("活动页", font).width, 150, 20, 30), "。");
                // One digit too narrow: the box is as wide as "10:0", rounded up, while the text
                // is "10:00". There is height for a second line, but a number is not broken across
                // lines, so it is cut instead.
                auto time = label(
                    root, CGRectMake(10, 40, std::ceil(TextMetrics::sizeWithFont("10:0", font).width), 40), "10:00");
                time->numberOfLines = 0;
                auto whole = label(root, CGRectMake(10, 100, 200, 40), "开抢时间 10:00");
                whole->numberOfLines = 0;
                // An opening quote left at the end of a line, beside the same words wide enough to keep it with them.
                auto quoted = [&](double y, double width, double height) {
                    // The same sentence is laid out twice with no limit on its lines; width alone
                    // decides where the opening quote ends up.
                    auto words = label(root, CGRectMake(10, y, width, height), "已放入“我的优惠券”");
                    words->numberOfLines = 0;
                };
                // The line breaks keep an opening mark with what follows it; a box too narrow for the two together
                // leaves it at a line's end all the same.
                quoted(200, std::ceil(TextMetrics::sizeWithFont("“", font).width) + 1, 200);
                // 300 points hold the whole sentence on one line, so the quote stays with the
                // words after it.
                quoted(420, 300, 120);
            },
            Rules { "broken-line", "broken-line", "cut-text", "broken-line" } },
        { "a disabled button drawn as when enabled, beside one whose disabled look is its own",
            [](UIView& root) {
                // Both buttons have the same red ground and white title and are disabled. The
                // second value says whether the button is given a title colour of its own for the
                // disabled state.
                for (auto [y, greys] : { std::pair { 10.0, false }, { 60.0, true } }) {
                    auto button = UIButton::buttonWithType(UIButtonType::Custom);
                    button->setFrame(CGRectMake(10, y, 200, 40));
                    button->setBackgroundColor(UIColor::colorWithRed(0.77, 0.12, 0.12, 1));
                    button->setTitle("登录", UIControlState::Normal);
                    button->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
                    if (greys)
                        button->setTitleColor(UIColor::colorWithWhite(0.2, 1), UIControlState::Disabled);
                    // Without a colour for this state the title stays white as when enabled, so
                    // the first button looks as if it could be tapped. The dark title of the
                    // second one tells the states apart.
                    button->setEnabled(false);
                    root.addSubview(button);
                }
                // Looks just like the reported button but is enabled, so its look is right. It
                // guards against a rule that goes by the look without asking for the state.
                auto live = UIButton::buttonWithType(UIButtonType::Custom);
                live->setFrame(CGRectMake(10, 110, 200, 40));
                live->setBackgroundColor(UIColor::colorWithRed(0.77, 0.12, 0.12, 1));
                live->setTitle("登录", UIControlState::Normal);
                root.addSubview(live);
            },
            Rules { "disabled-looks-live" } },
        { "a text with no ground in the tree lies on what the screen draws there, not on white",
            [](UIView& root) {
                // With the root's colour taken away, no view here has a background. What is drawn
                // comes from a layer alone, the black band added below the labels' layers.
                root.setBackgroundColor(nullptr);
                auto band = std::make_shared<CALayer>();
                band->setFrame(CGRectMake(0, 0, 320, 100));
                band->backgroundColor = UIColor::blackColor();
                root.layer()->addSublayer(band);
                // Black on the black band: the text no one can read. The white one under it reads
                // on the band, though it would vanish if the ground were taken to be white.
                label(root, CGRectMake(10, 10, 100, 20), "途洛影城");
                label(root, CGRectMake(10, 40, 100, 20), "途洛影城")->setTextColor(UIColor::whiteColor());
            },
            Rules { "low-contrast" } },
        { "a plain view over part of a text, beside one over all of another that hides it",
            [](UIView& root) {
                label(root, CGRectMake(10, 10, 100, 20), "途洛影城");
                // The red view covers 30..50 of words that run from 10 to 66, so pieces stand out
                // on both sides of it. A text partly hidden like this looks broken.
                root.addSubview(plainView(CGRectMake(30, 5, 20, 30), UIColor::redColor()));
                label(root, CGRectMake(10, 60, 100, 20), "途洛影城");
                // This one goes well beyond the text on all sides. Words that are covered whole
                // simply do not show, and that is not reported.
                root.addSubview(plainView(CGRectMake(0, 50, 200, 40), UIColor::redColor()));
            },
            Rules { "covered-text" } },
        { "a sign stretched to several times its size, beside one drawn at its size",
            [](UIView& root) {
                // A thin upright line, one pixel wide and 12 long, on a clear ground: a drawing of
                // 20 by 20 meant to be shown at its size.
                Bitmap pixels(20, 20, RGBA { 0, 0, 0, 0 });
                for (int y = 4; y < 16; ++y)
                    pixels.setPixel(9, y, RGBA { 0, 0, 0, 255 });
                auto sign = bundlePicture("yuyue_yanzhengma", pixels);
                // 95 by 32 is 4.75 times the sign's width and 1.6 times its height. The twin below
                // has a frame of exactly 20 by 20.
                pictureOf(root, CGRectMake(10, 10, 95, 32), sign);
                pictureOf(root, CGRectMake(10, 60, 20, 20), sign);
            },
            Rules { "stretched-glyph" } },
        { "an image view left on the stand-in for its picture, beside one whose picture is on its way",
            [](UIView& root) {
                // The view does have a picture, so a check for a missing one passes; the flag
                // tells that what it shows is a substitute.
                picture(root, CGRectMake(10, 10, 60, 60))->showsStandIn = true;
                picture(root, CGRectMake(10, 80, 60, 60));
                auto onItsWay = picture(root, CGRectMake(10, 150, 60, 60));
                // The same flag together with the waiting one: the real picture may still come, so
                // the substitute is in order for now.
                onItsWay->showsStandIn = true;
                onItsWay->isWaitingForImage = true;
            },
            Rules { "stand-in-picture" } },
        { "a web page that draws fewer pictures than it holds",
            [](UIView& root) {
                // The first page names a picture by an ftp address and ends up without it; the
                // second has the same words and no picture, so there is nothing for it to lack.
                for (auto [y, html] :
                    { std::pair { 10.0, "<p>详情</p><p><img src=\"ftp://m.example.test/a.png\"></p>" },
                        { 200.0, "<p>详情</p>" } }) {
                    auto page = std::make_shared<UIWebView>();
                    page->initWithFrame(CGRectMake(0, y, 320, 180));
                    root.addSubview(page);
                    page->loadHTMLString(html, "https://m.example.test/");
                    // The page is done loading before its pictures need be, so the row waits for
                    // both. Linting earlier could count a picture still under way as one not
                    // drawn.
                    EXPECT_TRUE(TestSupport::runUntil([&] { return !page->isLoading(); }));
                    EXPECT_TRUE(
                        TestSupport::runUntil([] { return WebImageDownloader::shared().runningLoadCount() == 0; }));
                }
            },
            Rules { "page-pictures" } },
        { "an alert that asks for a text and shows no field for it, under one that shows its field",
            [](UIView&) {
                // Alerts live in a presenter shared by the process, not in the root, which this
                // row leaves empty. Clearing it first keeps alerts of other tests out of the
                // result.
                AlertPresenter::shared().resetForTesting();
                // The alert without room is shown first and the sound one over it, so the fault
                // has to be found in an alert that is not on top.
                for (bool hasRoom : { false, true }) {
                    auto alert = std::make_shared<UIAlertView>();
                    alert->initWithTitle("重新发送兑换码至手机", "", {}, std::string("取消"), { "确定" });
                    // The style comes before the field is asked for, since it is what gives the
                    // alert a text field to shrink.
                    alert->alertViewStyle = UIAlertViewStyle::PlainTextInput;
                    if (!hasRoom)
                        alert->textFieldAtIndex(0)->setFrame(CGRectZero);
                    alert->show();
                }
            },
            Rules { "alert-without-field" } },
        { "a cell's words run under the grey band its cell ends with, beside a cell whose words keep above it",
            [](UIView& root) {
                // The second value is the height of the second label, and it moves the words
                // because a line is centred in its label. At 30 the line is centred at 47 and
                // reaches past the band's top at 52; at 20 it is centred at 42 and ends just
                // above.
                for (auto [y, height] : { std::pair { 100.0, 30.0 }, { 200.0, 20.0 } }) {
                    auto cell = std::make_shared<UITableViewCell>();
                    cell->initWithStyle(UITableViewCellStyle::Default, "courier");
                    cell->setFrame(CGRectMake(0, y, 320, 62));
                    root.addSubview(cell);
                    label(*cell->contentView(), CGRectMake(67, 10, 60, 20), "派送员");
                    label(*cell->contentView(), CGRectMake(67, 32, 200, height), "张师傅 13900001111")
                        ->setFont(UIFont::systemFontOfSize(15));
                    // The band is added after the labels, at 52..62 of a cell 62 high, so it is
                    // drawn over whatever words reach down there.
                    cell->contentView()->addSubview(plainView(CGRectMake(0, 52, 320, 10), hex("f2f2f2")));
                }
                // A bar across the screen laid over a list's rows is the screen's, not the cell's.
                auto cell = std::make_shared<UITableViewCell>();
                cell->initWithStyle(UITableViewCellStyle::Default, "row");
                cell->setFrame(CGRectMake(0, 480, 320, 62));
                root.addSubview(cell);
                label(*cell->contentView(), CGRectMake(15, 20, 200, 20), "北京站已发出");
                // The bar is a child of the root and not of the cell. It covers the words at
                // 500..520 whole, as a bar over a scrolling list does, and must not be taken for
                // the cell's own band.
                root.addSubview(plainView(CGRectMake(0, 490, 320, 78), hex("f2f2f2")));
            },
            Rules { "covered-text" } },
        { "a cell's words laid past its foot into the next row, beside a cell that holds its words",
            [](UIView& root) {
                // The cells are 44 points high. From 30 the label runs to 54 and its line, centred
                // at 42, crosses the cell's foot; from 10 it ends at 34.
                for (auto [y, top] : { std::pair { 100.0, 30.0 }, { 200.0, 10.0 } }) {
                    auto cell = std::make_shared<UITableViewCell>();
                    cell->initWithStyle(UITableViewCellStyle::Default, "row");
                    cell->setFrame(CGRectMake(0, y, 320, 44));
                    root.addSubview(cell);
                    label(*cell->contentView(), CGRectMake(15, top, 200, 24), "包裹已到达北京分拣中心");
                }
            },
            Rules { "past-its-cell" } },
        { "a chip's tick drawn before its title and across its first character, beside one clear of it and a ground "
          "under all of a text",
            [](UIView& root) {
                // The tick takes 0..13 of the chip. A title starting at 8 has 5 points of its
                // first character on the tick, one starting at 15 has none.
                for (auto [y, titleX] : { std::pair { 10.0, 8.0 }, { 60.0, 15.0 } }) {
                    auto chip = plainView(CGRectMake(10, y, 80, 25), nullptr);
                    root.addSubview(chip);
                    // Here the picture comes before the words and lies under them, unlike a stamp
                    // laid on top. Ink on ink is just as hard to read, so the order does not
                    // excuse it.
                    pictureOf(*chip, CGRectMake(0, 0, 13, 13), markedPicture(RGBA { 239, 48, 48, 255 }));
                    label(*chip, CGRectMake(titleX, 0, 60, 25), "家用电器")->setFont(UIFont::systemFontOfSize(11));
                }
                auto badge = plainView(CGRectMake(10, 110, 80, 25), nullptr);
                root.addSubview(badge);
                // The picture fills the badge and lies under the whole text, which makes it a
                // ground. Lying under part of a text is the fault, not lying under it.
                pictureOf(*badge, badge->bounds(), markedPicture(RGBA { 196, 30, 30, 255 }));
                label(*badge, CGRectMake(10, 0, 60, 25), "家用电器")->setTextColor(UIColor::whiteColor());
            },
            Rules { "covered-text" } },
        { "a floating ball laid after a pop-up's dimming veil shows above it, beside one laid before it",
            [](UIView& root) {
                // This ball is added before the veil, so it is dimmed with the rest of the page.
                // The one at 350, added after the veil, stays bright over the pop-up's dimming.
                pictureOf(root, CGRectMake(260, 100, 60, 60), markedPicture(RGBA { 239, 48, 48, 255 }));
                auto veil = plainView(root.bounds(), UIColor::colorWithWhite(0, 0.5));
                root.addSubview(veil);
                // The pop-up's panel is a child of the veil. Content of its own is what makes the
                // veil one to be judged, as the empty veils further down show.
                pictureOf(*veil, CGRectMake(40, 150, 240, 320), markedPicture(RGBA { 255, 250, 240, 255 }));
                pictureOf(root, CGRectMake(260, 350, 60, 60), markedPicture(RGBA { 239, 48, 48, 255 }));
                // A first-use guide laid over the whole screen after the veil is a screen of its own over both.
                auto guide = plainView(root.bounds(), nullptr);
                root.addSubview(guide);
                // Clear itself, the guide is filled by this picture, so it covers the veil, the
                // panel and both balls. Later than the veil like the second ball, it must not be
                // reported along with it.
                pictureOf(*guide, guide->bounds(), markedPicture(RGBA { 240, 240, 240, 255 }));
                // A veil with nothing in it (a sheet's dimming, its panel laid beside it) is not judged, nor one laid
                // first in a layer of its own, whose panel the layer lays after it.
                auto other = screen();
                pictureOf(*other, CGRectMake(0, 0, 320, 100), markedPicture(RGBA { 200, 200, 200, 255 }));
                other->addSubview(plainView(other->bounds(), UIColor::colorWithWhite(0, 0.4)));
                pictureOf(*other, CGRectMake(0, 368, 320, 200), markedPicture(RGBA { 255, 255, 255, 255 }));
                auto sheet = plainView(other->bounds(), nullptr);
                other->addSubview(sheet);
                auto dimming = plainView(sheet->bounds(), UIColor::colorWithWhite(0, 0.4));
                sheet->addSubview(dimming);
                // A clear tap area is the dimming's only child, so the dimming still has nothing
                // to show of its own. Its panel comes after it as a sibling in the same sheet.
                dimming->addSubview(plainView(CGRectMake(0, 0, 320, 368), nullptr));
                pictureOf(*sheet, CGRectMake(0, 368, 320, 200), markedPicture(RGBA { 255, 255, 255, 255 }));
                // Checked in place as a root of its own, because the row's expected list speaks
                // for the first root alone.
                EXPECT_TRUE(ScreenLint::findingsOf(other, CGSizeMake(320, 568)).empty());
            },
            Rules { "above-veil" } },
        { "a tab bar laid beside the screen that a pop-up's veil dims shows bright, beside a veil laid over both",
            [](UIView& root) {
                auto page = plainView(root.bounds(), UIColor::whiteColor());
                root.addSubview(page);
                pictureOf(*page, CGRectMake(0, 0, 320, 200), markedPicture(RGBA { 0, 90, 200, 255 }));
                // The veil fills the page but is a child of it, so it cannot dim what is added to
                // the root after the page. The bar's place at 509..568 therefore shows bright over
                // the dimmed screen.
                auto veil = plainView(page->bounds(), UIColor::colorWithWhite(0, 0.5));
                page->addSubview(veil);
                pictureOf(*veil, CGRectMake(40, 150, 240, 320), markedPicture(RGBA { 255, 250, 240, 255 }));
                auto bar = plainView(CGRectMake(0, 509, 320, 59), UIColor::whiteColor());
                root.addSubview(bar);
                pictureOf(*bar, CGRectMake(10, 10, 40, 40), markedPicture(RGBA { 239, 48, 48, 255 }));
                // The veil laid over the bar as well dims both.
                auto tabs = screen();
                auto tabPage = plainView(tabs->bounds(), UIColor::whiteColor());
                tabs->addSubview(tabPage);
                pictureOf(*tabPage, CGRectMake(0, 0, 320, 200), markedPicture(RGBA { 0, 90, 200, 255 }));
                auto tabBar = plainView(CGRectMake(0, 509, 320, 59), UIColor::whiteColor());
                tabs->addSubview(tabBar);
                pictureOf(*tabBar, CGRectMake(10, 10, 40, 40), markedPicture(RGBA { 239, 48, 48, 255 }));
                // Added to the common parent after page and bar, so both lie under it. Otherwise
                // these views match the faulty screen above.
                auto over = plainView(tabs->bounds(), UIColor::colorWithWhite(0, 0.5));
                tabs->addSubview(over);
                pictureOf(*over, CGRectMake(40, 150, 240, 320), markedPicture(RGBA { 255, 250, 240, 255 }));
                EXPECT_TRUE(ScreenLint::findingsOf(tabs, CGSizeMake(320, 568)).empty());
                // So does a shade of the veil laid on the bar, beside a veil over the tab's screen alone.
                auto shaded = screen();
                auto shadedPage = plainView(shaded->bounds(), UIColor::whiteColor());
                shaded->addSubview(shadedPage);
                pictureOf(*shadedPage, CGRectMake(0, 0, 320, 200), markedPicture(RGBA { 0, 90, 200, 255 }));
                auto shadedVeil = plainView(shadedPage->bounds(), UIColor::colorWithWhite(0, 0.5));
                shadedPage->addSubview(shadedVeil);
                pictureOf(*shadedVeil, CGRectMake(40, 150, 240, 320), markedPicture(RGBA { 255, 250, 240, 255 }));
                auto shadedBar = plainView(CGRectMake(0, 509, 320, 59), UIColor::whiteColor());
                shaded->addSubview(shadedBar);
                pictureOf(*shadedBar, CGRectMake(10, 10, 40, 40), markedPicture(RGBA { 239, 48, 48, 255 }));
                // Added last inside the bar, so it dims the bar's ground and its picture. Two
                // separate veils of the same strength, one in the page and one here, add up to an
                // evenly dimmed screen.
                shadedBar->addSubview(plainView(shadedBar->bounds(), UIColor::colorWithWhite(0, 0.5)));
                EXPECT_TRUE(ScreenLint::findingsOf(shaded, CGSizeMake(320, 568)).empty());
            },
            Rules { "above-veil" } },
        { "a goods tile's photo place left empty beside its tile's tag, beside a tile whose photo is on its way",
            [](UIView& root) {
                auto tag = markedPicture(RGBA { 255, 128, 0, 255 });
                // Two tiles differing in place and in whether their photo is still expected.
                for (double x : { 10.0, 170.0 }) {
                    auto tile = plainView(CGRectMake(x, 10, 140, 190), UIColor::whiteColor());
                    root.addSubview(tile);
                    auto photo = std::make_shared<UIImageView>();
                    photo->initWithFrame(CGRectMake(5, 5, 130, 130));
                    // False for the tile at 10 and true for the one at 170, so the first tile's
                    // empty place is the fault.
                    photo->isWaitingForImage = x > 100;
                    // Its loading sign, left in its place once the load ended.
                    photo->addSubview(plainView(CGRectMake(50, 50, 30, 30), nullptr));
                    tile->addSubview(photo);
                    // The tag shows a picture beside the empty place. The tile thus has something
                    // drawn in it and still lacks its photo.
                    pictureOf(*tile, CGRectMake(0, 0, 16, 16), tag);
                    label(*tile, CGRectMake(5, 140, 130, 20), "电热水壶");
                }
                // A seat built on an image view draws itself by the picture it holds, beside a seat's picture: no
                // place is left empty. A tile's clear tap button over an empty place leaves it empty all the same.
                auto row = plainView(CGRectMake(0, 300, 320, 60), nullptr);
                root.addSubview(row);
                pictureOf(*row, CGRectMake(10, 10, 40, 40), tag);
                auto seat = std::make_shared<UIImageView>();
                seat->initWithFrame(CGRectMake(60, 10, 40, 40));
                row->addSubview(seat);
                // The seat's own image view has no picture, but the child picture fills nearly all
                // of it, so the place is not empty to the eye.
                pictureOf(*seat, CGRectMake(1, 0, 38, 40), tag);
                auto tile = std::make_shared<UIImageView>();
                tile->initWithFrame(CGRectMake(110, 10, 80, 40));
                row->addSubview(tile);
                // A clear view draws nothing, so having a child does not by itself excuse the
                // image view. This is the second finding of the row.
                tile->addSubview(plainView(tile->bounds(), nullptr));
            },
            Rules { "empty-picture", "empty-picture" } },
        { "an empty result's words and a sheet's button below the bottom of a screen that does not scroll, beside a "
          "list's further rows and a panel waiting below the screen",
            [](UIView& root) {
                // The view starts at 300 and is 400 high, so it runs on past the screen's foot at
                // 568. Its picture, at 500..560, can be seen; its words begin at 580 and cannot.
                auto empty = plainView(CGRectMake(0, 300, 320, 400), nullptr);
                root.addSubview(empty);
                pictureOf(*empty, CGRectMake(130, 200, 60, 60), markedPicture(RGBA { 200, 0, 0, 255 }));
                label(*empty, CGRectMake(0, 280, 320, 20), "暂无相关内容");
                // A sheet's body laid out for more room than the sheet leaves it, its button past the screen's foot.
                auto body = plainView(CGRectMake(0, 400, 100, 200), UIColor::whiteColor());
                root.addSubview(body);
                auto done = UIButton::buttonWithType(UIButtonType::Custom);
                // 170 into a body that starts at 400 is 570, two points below the foot. Nothing
                // here scrolls, so the button cannot be reached.
                done->setFrame(CGRectMake(10, 170, 80, 30));
                done->setTitle("我知道了", UIControlState::Normal);
                done->setTitleColor(UIColor::blackColor(), UIControlState::Normal);
                body->addSubview(done);
                auto list = std::make_shared<UIScrollView>();
                list->initWithFrame(CGRectMake(0, 0, 320, 250));
                list->setContentSize(CGSizeMake(320, 1200));
                root.addSubview(list);
                // Far below the screen as well, but inside a scroll view whose content is 1200
                // high, where a reader can get to it.
                label(*list, CGRectMake(10, 900, 200, 20), "查看更多商品");
                // The panel begins exactly at the foot, so nothing of it shows. A panel wholly
                // outside is taken to be waiting to slide in, unlike one that begins on the screen
                // and runs out of it.
                auto panel = plainView(CGRectMake(0, 568, 320, 200), UIColor::whiteColor());
                root.addSubview(panel);
                label(*panel, CGRectMake(10, 10, 200, 20), "选择支付方式");
            },
            Rules { "below-the-screen", "below-the-screen" } },
        { "a banner squeezed into a narrow tile and a stamp blown up past twice its pixels, beside the banner at its "
          "shape, the stamp at twice its pixels and a strip made to be drawn out",
            [](UIView& root) {
                // Redrawn at 160 by 40 points with two pixels a point, so the banner has a real
                // shape of four to one to compare its frames with.
                auto banner = markedPicture(RGBA { 0, 90, 200, 255 })->imageDrawnInSize(CGSizeMake(160, 40), 2);
                // Half the width at full height: squeezed. The frame after it is one and a half
                // times the banner both ways and keeps its shape.
                pictureOf(root, CGRectMake(10, 10, 80, 40), banner);
                pictureOf(root, CGRectMake(10, 60, 240, 60), banner);
                // A floor's tile holds the button that takes its taps: its picture is squeezed all the same.
                auto tile = pictureOf(root, CGRectMake(100, 10, 80, 40), banner);
                // The clear child stands for a tap button over the picture. It changes neither
                // outcome: this tile is still squeezed, and the fitting one below, at half size
                // both ways, still passes.
                tile->addSubview(plainView(tile->bounds(), nullptr));
                auto fitting = pictureOf(root, CGRectMake(200, 10, 80, 20), banner);
                fitting->addSubview(plainView(fitting->bounds(), nullptr));
                // 20 points, or 40 pixels, a side. A frame of 80 points asks for 160 screen
                // pixels, four times as many; one of 40 points asks for 80, exactly twice, which
                // still passes.
                auto stamp = ringPicture(RGBA { 200, 0, 0, 255 }, 20, 20);
                pictureOf(root, CGRectMake(10, 150, 80, 80), stamp);
                pictureOf(root, CGRectMake(100, 150, 40, 40), stamp);
                // One point wide and 20 high, drawn at 320 by 20: the height is kept and the strip
                // is repeated sideways in effect. The greyer pixel keeps it from being a plain
                // colour.
                auto strip = std::make_shared<Bitmap>(2, 40, RGBA { 240, 240, 240, 255 });
                strip->setPixel(0, 20, RGBA { 200, 200, 200, 255 });
                pictureOf(root, CGRectMake(0, 300, 320, 20), UIImage::imageWithBitmap(strip, 2));
            },
            Rules { "stretched-picture", "stretched-picture", "stretched-picture" } },
        { "a tab's count badge standing out of its bar over the foot of a page's titled button, beside the tag a "
          "screen sets on its own button",
            [](UIView& root) {
                auto page = plainView(CGRectMake(0, 0, 320, 519), nullptr);
                root.addSubview(page);
                auto foot = plainView(CGRectMake(0, 470, 320, 49), UIColor::whiteColor());
                page->addSubview(foot);
                auto checkout = UIButton::buttonWithType(UIButtonType::Custom);
                // Inside the foot bar at 470, the button covers 220..320 by 470..519, right down
                // to where the tab bar begins.
                checkout->setFrame(CGRectMake(220, 0, 100, 49));
                checkout->setBackgroundColor(hex("c41e1e"));
                checkout->setTitle("去结算(5)", UIControlState::Normal);
                foot->addSubview(checkout);
                // Covers a corner of the same button, but it is added by the screen that owns the
                // button, in the same bar, so it is taken as a tag that belongs there.
                auto own = plainView(CGRectMake(300, 0, 20, 14), hex("333333"));
                foot->addSubview(own);
                auto bar = plainView(CGRectMake(0, 519, 320, 49), hex("f7f7f7"));
                root.addSubview(bar);
                // The bar's top line, a faint hairline along the button's foot.
                root.addSubview(plainView(CGRectMake(0, 518.5, 320, 0.5), UIColor::colorWithWhite(0, 0.2)));
                auto tab = plainView(CGRectMake(192, 0, 64, 49), nullptr);
                bar->addSubview(tab);
                // 36 into a tab at 192 is 228, and 8 above a bar at 519 is 511. The badge
                // therefore covers 228..246 by 511..519 of the checkout button, from a part of the
                // tree that is not the button's own screen.
                tab->addSubview(plainView(CGRectMake(36, -8, 18, 18), hex("c41e1e")));
                // A sheet's dimming over a whole button hides it and what lies on it.
                auto hidden = UIButton::buttonWithType(UIButtonType::Custom);
                hidden->setFrame(CGRectMake(10, 100, 100, 40));
                hidden->setTitle("提交", UIControlState::Normal);
                root.addSubview(hidden);
                // The dimming covers the button whole and comes after it. The red view that
                // follows touches the button's corner as well, but it lies on the dimming, so it
                // covers nothing that is in use.
                root.addSubview(plainView(CGRectMake(0, 90, 320, 200), UIColor::colorWithWhite(0, 0.4)));
                root.addSubview(plainView(CGRectMake(100, 95, 18, 18), hex("c41e1e")));
            },
            Rules { "covered-button" } },
        { "a bordered box over a thumbnail never drawn, and a tag's outline with its word left out, beside a box "
          "over its thumbnail and a tag with its word",
            [](UIView& root) {
                // Builds a thumbnail with an outlined box over part of it, as in a map that marks
                // the visible area. Without a picture given, the image view is left as made and
                // the box frames nothing.
                auto overview = [&](double x, const Ref<UIImage>& thumbnail) {
                    auto box = plainView(CGRectMake(x, 10, 100, 60), nullptr);
                    root.addSubview(box);
                    auto picture = std::make_shared<UIImageView>();
                    picture->initWithFrame(box->bounds());
                    // The picture is not set at all when there is none, so the view counts as
                    // never given one and not as one whose picture was not found.
                    if (thumbnail)
                        picture->setImage(thumbnail);
                    box->addSubview(picture);
                    auto indicator = plainView(CGRectMake(10, 10, 40, 30), nullptr);
                    indicator->layer()->borderWidth = 1;
                    indicator->layer()->borderColor = UIColor::redColor();
                    box->addSubview(indicator);
                };
                overview(10, nullptr);
                // Drawn at the box's 100 by 60 beforehand, so the thumbnail fits its frame and
                // gives no finding about stretching.
                overview(150, markedPicture(RGBA { 60, 60, 60, 255 })->imageDrawnInSize(CGSizeMake(100, 60), 2));
                // The border has the colour of the words, so a tag that lacks its word still shows
                // as a small red outline.
                auto tag = [&](double y, const std::string& word) {
                    auto flag = label(root, CGRectMake(10, y, 28, 16), word);
                    flag->setFont(UIFont::systemFontOfSize(11));
                    flag->setTextColor(hex("c41e1e"));
                    flag->layer()->borderWidth = 1;
                    flag->layer()->borderColor = hex("c41e1e");
                };
                tag(100, "");
                tag(130, "自营");
                // A box drawn around a place to type in, still empty.
                auto box = plainView(CGRectMake(10, 200, 200, 40), nullptr);
                // The field added next is a sibling of the box and not a child, and lies inside
                // the outline at 15..205 by 205..235. An outline around a place to type is meant
                // to look empty at first.
                box->layer()->borderWidth = 1;
                root.addSubview(box);
                auto field = std::make_shared<UITextField>();
                field->initWithFrame(CGRectMake(15, 205, 190, 30));
                root.addSubview(field);
            },
            Rules { "empty-frame", "empty-frame" } },
        { "one stand-in picture on rows of different goods, beside rows with their own pictures and a row repeated",
            [](UIView& root) {
                auto list = std::make_shared<UIScrollView>();
                list->initWithFrame(CGRectMake(0, 0, 320, 568));
                root.addSubview(list);
                // One list row: a picture of 50 points and the name of the goods beside it. The
                // rule compares across rows, so both are parameters.
                auto row = [&](double y, const Ref<UIImage>& image, const std::string& name) {
                    auto cell = std::make_shared<UITableViewCell>();
                    cell->initWithStyle(UITableViewCellStyle::Default, "gift");
                    cell->setFrame(CGRectMake(0, y, 320, 60));
                    list->addSubview(cell);
                    pictureOf(*cell->contentView(), CGRectMake(10, 5, 50, 50), image);
                    label(*cell->contentView(), CGRectMake(70, 20, 200, 20), name);
                };
                // Drawn at 50 by 50, the size of the frame, so that stretching is no issue. The
                // very same image object is then handed to two rows.
                auto bag = markedPicture(RGBA { 120, 120, 120, 255 })->imageDrawnInSize(CGSizeMake(50, 50), 2);
                row(0, bag, "保温杯");
                // The same picture with another name than the row above: two different goods
                // cannot share a photo. The pair gives one finding, not one for each row.
                row(60, bag, "数据线");
                row(120, markedPicture(RGBA { 0, 90, 200, 255 })->imageDrawnInSize(CGSizeMake(50, 50), 2), "毛巾");
                row(180, markedPicture(RGBA { 0, 150, 60, 255 })->imageDrawnInSize(CGSizeMake(50, 50), 2), "耳机");
                auto cup = markedPicture(RGBA { 200, 0, 0, 255 })->imageDrawnInSize(CGSizeMake(50, 50), 2);
                // A shared picture again, but with the same name twice: one article listed twice
                // rightly shows the same photo.
                row(240, cup, "保温杯");
                row(300, cup, "保温杯");
            },
            Rules { "same-picture" } },
        { "a hidden view is not seen",
            [](UIView& root) {
                // Both labels would be faults if shown: the first is far too narrow for its text,
                // and the second runs from 300 to about 342. Hiding a view and making it fully
                // clear are two separate ways out of sight.
                label(root, CGRectMake(10, 10, 20, 20), "一段很长很长的文字")->setHidden(true);
                label(root, CGRectMake(300, 40, 60, 20), "看不见")->setAlpha(0);
            },
            Rules {} },
    };
    // Each row gets a new root, so nothing it adds reaches the next. Alerts are the exception,
    // being held by the shared presenter, and are therefore cleared after the check, not before.
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto root = screen();
        row.build(*root);
        EXPECT_EQ(rulesOf(root), row.expected);
        AlertPresenter::shared().resetForTesting();
    }
}

// A screen that shows nothing under its bar (a sheet's backdrop left blank) is a finding; the same screen with its page
// under the bar, or with a text of its own there, is not.
TEST(ScreenLint, AScreenBlankUnderItsBarIsFound)
{
    // Just the findings of the blank-screen rule are counted, so the expected number says nothing
    // about other rules.
    struct Case {
        const char* name;
        std::function<void(UIView&)> build;
        size_t blankFindings;
    } cases[] = {
        { "only a title", [](UIView& root) { label(root, CGRectMake(100, 30, 120, 20), "兑换券"); }, 1 },
        { "a picture under the bar",
            [](UIView& root) {
                label(root, CGRectMake(100, 30, 120, 20), "兑换券");
                picture(root, CGRectMake(10, 100, 300, 200));
            },
            0 },
        { "a text under the bar",
            [](UIView& root) {
                label(root, CGRectMake(100, 30, 120, 20), "兑换券");
                label(root, CGRectMake(10, 100, 200, 20), "2D通兑券1(90天)");
            },
            0 },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        // This test goes through the application, since the call below takes no root. The old
        // state is cleared first so that the new window is the one judged.
        UIApplication::sharedApplication()->resetForTesting();
        auto window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        window->setBackgroundColor(UIColor::whiteColor());
        window->makeKeyAndVisible();
        row.build(*window);
        auto findings = ScreenLint::findingsOfScreen();
        // Counts by rule name, so a finding of another kind on these sparse screens does not
        // disturb the result. The cast gives both sides of the comparison a signed type, as
        // std::count_if returns one.
        EXPECT_EQ(std::count_if(findings.begin(), findings.end(),
                      [](const LintFinding& finding) { return finding.rule == "blank-screen"; }),
            static_cast<long>(row.blankFindings));
    }
    // The last row's window would otherwise stay registered with the shared application for later
    // tests.
    UIApplication::sharedApplication()->resetForTesting();
}

// The path is what leads a reader from a finding to the view, so its exact form is pinned: one
// step per level from the root down, class name with an index, and the label's text in quotes at
// the end.
TEST(ScreenLint, AFindingNamesTheViewByItsPath)
{
    auto root = screen();
    auto box = std::make_shared<UIView>();
    box->initWithFrame(CGRectMake(0, 0, 320, 100));
    root->addSubview(box);
    // Sixteen characters in 30 points are cut for certain, which gives the one finding this test
    // reads.
    label(*box, CGRectMake(10, 10, 30, 20), "2026-01-01 08:00");
    auto findings = ScreenLint::findingsOf(root, CGSizeMake(320, 568));
    // Has to be an ASSERT: the lines after it read the first finding, which does not exist if the
    // list is empty.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].path, "UIView[0]/UIView[0]/UILabel[0] \"2026-01-01 08:00\"");
    // The detail has to carry the ellipsis that marks a cut text; the rest of its wording is left
    // open.
    EXPECT_NE(findings[0].detail.find("…"), std::string::npos) << findings[0].detail;
}

// A text is held to the ratio its size and its part ask: body text to 4.5:1, large text (18 points, or bold from 14)
// to 3:1, and an empty box's hint or a disabled button's title, faint on purpose, only to be seen at 1.5:1. The same
// faint words elsewhere, or left in a box once it holds text, are body text.
TEST(ScreenLint, EachTextIsHeldToTheContrastOfItsSizeAndPart)
{
    // Where the words stand, which decides how strictly they are judged: plain on the screen,
    // inside a text view, or as a button's title. The button places differ in whether the button
    // is enabled, takes touches, and is faded.
    enum class Place {
        Plain,
        EmptyBox,
        FilledBox,
        ReadOnlyBox,
        DisabledButton,
        FadedUntouchableButton,
        UntouchableButton,
        LiveButton
    };
    // The ink is read by hex(), and a null result means that no contrast finding may appear. The
    // inks are chosen around the limits on white: 767676 gives about 4.54:1, 888888 about 3.5,
    // 999999 about 2.85, aaaaaa about 2.3, cccccc about 1.6 and eeeeee about 1.16.
    struct Case {
        const char* name;
        Place place;
        const char* ink;
        Ref<UIFont> font;
        const char* found; // The finding's standard and kind, or nothing when the text reads.
    } cases[] = {
        { "a dark grey body text reads", Place::Plain, "767676", UIFont::systemFontOfSize(14), nullptr },
        { "the secondary grey as body text", Place::Plain, "999999", UIFont::systemFontOfSize(14), "below 4.5:1, " },
        { "the same grey at 18 points is large", Place::Plain, "888888", UIFont::systemFontOfSize(18), nullptr },
        { "and in bold from 14 points", Place::Plain, "888888", UIFont::boldSystemFontOfSize(14), nullptr },
        { "bold below 14 points is body text", Place::Plain, "888888", UIFont::boldSystemFontOfSize(13),
            "below 4.5:1, " },
        { "large text too faint even for its size", Place::Plain, "aaaaaa", UIFont::systemFontOfSize(20),
            "below 3:1, " },
        { "the hint of an empty box", Place::EmptyBox, "cccccc", UIFont::systemFontOfSize(14), nullptr },
        { "a hint no one can see", Place::EmptyBox, "eeeeee", UIFont::systemFontOfSize(14), "below 1.5:1, " },
        { "a label left in a box that holds text", Place::FilledBox, "cccccc", UIFont::systemFontOfSize(14),
            "below 4.5:1, " },
        { "a label in a text view that cannot be typed in", Place::ReadOnlyBox, "cccccc", UIFont::systemFontOfSize(14),
            "below 4.5:1, " },
        { "a disabled button's faded title", Place::DisabledButton, "cccccc", UIFont::systemFontOfSize(14), nullptr },
        { "a disabled button's title no one can see", Place::DisabledButton, "f4f4f4", UIFont::systemFontOfSize(14),
            "below 1.5:1, " },
        { "a button faded that takes no touches", Place::FadedUntouchableButton, "cccccc",
            UIFont::systemFontOfSize(14), nullptr },
        { "one that only passes its touches to its row", Place::UntouchableButton, "cccccc",
            UIFont::systemFontOfSize(14), "below 4.5:1, " },
        { "the same title on a live button", Place::LiveButton, "cccccc", UIFont::systemFontOfSize(14),
            "below 4.5:1, " },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto root = screen();
        Ref<UILabel> text;
        // The four button places share one branch, since their words are a title drawn by the
        // button. The remaining places use a label.
        if (row.place == Place::DisabledButton || row.place == Place::FadedUntouchableButton
            || row.place == Place::UntouchableButton || row.place == Place::LiveButton) {
            auto button = UIButton::buttonWithType(UIButtonType::Custom);
            button->setFrame(CGRectMake(10, 10, 200, 40));
            button->setTitle("确认兑换", UIControlState::Normal);
            button->setTitleColor(hex(row.ink), UIControlState::Normal);
            // The ink is set for the disabled state as well, so that the colour judged is the
            // row's own whether or not the button is enabled.
            button->setTitleColor(hex(row.ink), UIControlState::Disabled);
            button->titleLabel()->setFont(row.font);
            // Being disabled and taking no touches are kept apart: just one place disables the
            // button, and the two untouchable ones leave it enabled.
            button->setEnabled(row.place != Place::DisabledButton);
            button->userInteractionEnabled
                = row.place != Place::UntouchableButton && row.place != Place::FadedUntouchableButton;
            // Fading is what separates the two untouchable places. A faded one looks switched off
            // and may be faint; an unfaded one, which leaves the touch to the row behind it, is
            // held to the full ratio.
            if (row.place == Place::FadedUntouchableButton)
                button->setAlpha(0.5);
            root->addSubview(button);
        } else {
            // A plain pointer is enough, because the root holds the box once it is added; the
            // shared reference inside the block below ends before the label is made.
            UIView* parent = root.get();
            if (row.place != Place::Plain) {
                auto box = std::make_shared<UITextView>();
                box->initWithFrame(CGRectMake(10, 10, 300, 80));
                // Editable and empty together make the box a place waiting for input. Changing one
                // of the two, as the read-only and the filled places do, turns the words in it
                // into body text.
                box->setEditable(row.place != Place::ReadOnlyBox);
                box->setText(row.place == Place::FilledBox ? "好评" : "");
                root->addSubview(box);
                parent = box.get();
            }
            // The label stands in for a hint laid into the box. Its words are the same in the
            // plain place, so just the surroundings change the ratio asked.
            text = label(*parent, CGRectMake(5, 5, 250, 30), "商品怎么样，给个评价吧~");
            text->setTextColor(hex(row.ink));
            text->setFont(row.font);
        }
        // Stays empty when there is no contrast finding; with more than one, the last would be
        // kept. Other rules are ignored.
        std::string found;
        for (auto& finding : ScreenLint::findingsOf(root, CGSizeMake(320, 568))) {
            if (finding.rule == "low-contrast")
                found = finding.detail;
        }
        // A row that reads ends here, so the checks below see just the rows with a finding.
        if (!row.found) {
            EXPECT_EQ(found, "");
            continue;
        }
        EXPECT_NE(found.find(row.found), std::string::npos) << found;
        // The faded untouchable button is faint on purpose too, but its row expects no finding and
        // has left the loop already.
        bool isFaintOnPurpose = row.place == Place::EmptyBox || row.place == Place::DisabledButton;
        // Checked both ways: the detail has to name the part when the lower limit was used, and
        // must not name one when it was not. A hint judged by the wrong limit would fail here even
        // if its ratio text happened to match.
        EXPECT_EQ(found.ends_with(", placeholder") || found.ends_with(", disabled"), isFaintOnPurpose) << found;
    }
}

// Words are read on what lies under them: framed by a border (a tag's own, a framed button's), on what the frame
// holds, not on its band; partly under a picture drawn later (a list's floating disc), on what the picture covers. A
// border of another view that runs across them lies under them; under a bar in flight they are not read at all.
TEST(ScreenLint, WordsAreReadOnWhatLiesUnderThem)
{
    // Each place puts something other than a plain ground near the words: a border around them or
    // across them, or a later view over part of them.
    enum class Place { OwnFrame, FramedButton, BorderAcross, UnderDisc, UnderBarInFlight };
    // The expected text names ink and ground as the linter writes them, so the test checks which
    // ground was chosen and not just that the text is too faint.
    struct Case {
        const char* name;
        Place place;
        const char* found; // The pair the words were read on, or nothing when they are not judged.
    } cases[] = {
        { "a red tag framed in its own red on a light grey cell", Place::OwnFrame, "#ef3030 on #f8f8f8" },
        { "a grey title in a framed button sized to it", Place::FramedButton, "#999999 on #ffffff" },
        { "a dark line of another view's border across the words", Place::BorderAcross, "#999999 on #e3e3e3" },
        { "red words partly under a grey disc laid over them", Place::UnderDisc, "#ef3030 on #ffffff" },
        { "grey words partly under a bar sliding over them", Place::UnderBarInFlight, nullptr },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto root = screen();
        // The pale cell is the ground to be found when nothing nearer applies. Its colour differs
        // from the root's white, so the two cannot be mixed up in the expected text.
        auto cell = plainView(CGRectMake(0, 100, 320, 88), hex("f8f8f8"));
        root->addSubview(cell);
        if (row.place == Place::OwnFrame) {
            auto tag = label(*cell, CGRectMake(95, 6, 24, 12), "特惠");
            tag->setFont(UIFont::systemFontOfSize(10));
            tag->setTextColor(hex("ef3030"));
            tag->setTextAlignment(NSTextAlignment::Center);
            auto& frame = *tag->layer();
            frame.borderColor = hex("ef3030");
            // The border has the same red as the word. Taken as the ground, it would give red on
            // red; the expected pair is the red on the cell's grey that shows inside the frame.
            frame.borderWidth = 0.6;
            frame.cornerRadius = 1;
            frame.masksToBounds = true;
        } else if (row.place == Place::FramedButton) {
            auto button = UIButton::buttonWithType(UIButtonType::Custom);
            // 17 points are about the height of the title's line, so the border runs close along
            // its top and bottom. The button's white, and not the grey of its border, has to be
            // taken as the ground.
            button->setFrame(CGRectMake(10, 10, 70, 17));
            button->setBackgroundColor(UIColor::whiteColor());
            button->setTitle("查看物流", UIControlState::Normal);
            button->setTitleColor(hex("999999"), UIControlState::Normal);
            button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
            auto& frame = *button->layer();
            frame.borderColor = hex("999999");
            frame.borderWidth = 1;
            frame.cornerRadius = 8;
            cell->addSubview(button);
        } else if (row.place == Place::UnderBarInFlight) {
            auto words = label(*cell, CGRectMake(10, 10, 200, 20), "商品怎么样，给个评价吧~");
            words->setTextColor(hex("999999"));
            auto bar = plainView(CGRectMake(0, 88, 320, 49), hex("ef3030"));
            cell->addSubview(bar);
            // The bar starts below the cell at 88 and is on its way to 20, where it would cover
            // the lower part of the words at 10..30. The linter runs while it is still moving, and
            // what lies over the words then changes from one moment to the next.
            UIView::animateWithDuration(0.3, [&bar] { bar->setFrame(CGRectMake(0, 20, 320, 49)); });
        } else if (row.place == Place::UnderDisc) {
            // The words run from 10 to about 66 and the disc begins at 50, so it covers their end.
            // It is part-transparent and drawn after them; the expected ground is the label's own
            // white, where the words stand uncovered.
            auto words = label(*cell, CGRectMake(10, 10, 80, 20), "立即支付");
            words->setTextColor(hex("ef3030"));
            words->setBackgroundColor(UIColor::whiteColor());
            pictureOf(*cell, CGRectMake(50, 0, 40, 40), UIImage::imageWithBitmap(
                std::make_shared<Bitmap>(4, 4, RGBA { 80, 80, 80, 160 }), 2));
        } else {
            // The box is clear and its border 2 points wide, so just its top line, at 18..20,
            // crosses the words. It belongs to no frame around them and does darken what they are
            // read on: the expected #e3e3e3 is white made about 11 percent darker, neither the
            // line's black nor the plain white.
            auto words = label(*cell, CGRectMake(10, 10, 200, 20), "商品怎么样，给个评价吧~");
            words->setTextColor(hex("999999"));
            words->setBackgroundColor(UIColor::whiteColor());
            auto box = std::make_shared<UIView>();
            box->initWithFrame(CGRectMake(0, 18, 320, 40));
            box->layer()->borderColor = hex("000000");
            box->layer()->borderWidth = 2;
            cell->addSubview(box);
        }
        std::string found;
        for (auto& finding : ScreenLint::findingsOf(root, CGSizeMake(320, 568))) {
            if (finding.rule == "low-contrast")
                found = finding.detail;
        }
        // A null result asks that the words are not judged at all, which is stricter than asking
        // for another ground.
        if (row.found)
            EXPECT_NE(found.find(row.found), std::string::npos) << found;
        else
            EXPECT_EQ(found, "");
    }
}

// Pins the formula the contrast rules rest on, apart from views. Colours are three channels from 0
// to 1, and each lightness gets 0.05 added before dividing: black and white give 1.05 / 0.05 = 21,
// and equal colours give 1.
TEST(ScreenLint, ContrastRatiosFollowTheUsualScale)
{
    double black[3] = { 0, 0, 0 };
    double white[3] = { 1, 1, 1 };
    double grey[3] = { 0.6, 0.6, 0.6 };
    EXPECT_NEAR(ScreenLint::contrastRatio(black, white), 21, 0.01);
    EXPECT_NEAR(ScreenLint::contrastRatio(white, white), 1, 0.01);
    // A grey of 0.6 has a linear lightness of about 0.32, so the ratio is 1.05 / 0.37, near 2.85.
    // Dividing the channel values without making them linear first would give about 1.6 and fail.
    EXPECT_NEAR(ScreenLint::contrastRatio(grey, white), 2.85, 0.05);
}
