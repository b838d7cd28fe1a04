#include "platform/testing/ScreenLint.h"

#include "platform/testing/ScreenLintLayoutRules.h"
#include "platform/testing/ScreenLintWalk.h"
#include "platform/testing/UIDriver.h"

#include "platform/core/Text.h"
#include "platform/ui/AlertPainter.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/CAGradientLayer.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/HTMLText.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/LayerRenderer.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITextView.h"
#include "platform/ui/UIToolbar.h"
#include "platform/ui/UIViewControllerTransitioning.h"
#include "platform/ui/UIWindow.h"
#include "platform/web/UIWebView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

// The lint's pass over a screen and the helpers its rules share (ScreenLintWalk.h); the rules of the whole screen
// are in ScreenLintScreenRules.cpp.
namespace ScreenLintWalk {

constexpr double faintestAlpha = 0.01;
// WCAG's AA standard: body text at 4.5:1 against its ground, large text (18 points, or 14 bold: a screen's point reads
// as a printed one at a phone's distance) at 3:1. A hint that goes once a person types and a title that says its
// control does not answer are meant faint: they need only be seen at all, at the 1.5:1 a sign is held to.
constexpr double bodyTextContrast = 4.5;
constexpr double largeTextContrast = 3;
constexpr double faintOnPurposeContrast = 1.5;
// What no ancestor clips yet.
const CGRect everywhere = CGRectMake(-1e6, -1e6, 2e6, 2e6);

std::string pathStep(const UIView& view, size_t index)
{
    std::string step = std::string(view.className()) + "[" + std::to_string(index) + "]";
    if (auto* label = dynamic_cast<const UILabel*>(&view); label && !label->text().empty()) {
        // The first 60 bytes or so, never ending inside a character.
        auto text = label->text();
        size_t end = std::min<size_t>(text.size(), 60);
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        step += " \"" + text.substr(0, end) + "\"";
    }
    return step;
}

std::string describe(const CGRect& rect)
{
    char text[96];
    std::snprintf(text, sizeof text, "%g,%g %gx%g", rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    return text;
}

bool isDrawn(const UIView& view) { return !view.isHidden() && view.alpha() >= faintestAlpha; }

// The list cell a view lies in (a table's row, a collection's item), if any.
const UIView* cellOf(const UIView& view)
{
    for (auto* above = &view; above; above = above->superview().get()) {
        if (above->isKindOfClass("UITableViewCell") || above->isKindOfClass("UICollectionViewCell"))
            return above;
    }
    return nullptr;
}

// Where a label's lines are drawn on the screen, not its frame's empty ends: a label draws its lines centred in its
// height, as the renderer does.
// Where a line's ink lies, from the line's start: spaces put before a text to leave room for a tag laid over its start
// are no ink, nor is the empty half of a closing full-width mark ("：", "，" …) that a value set after it may fill.
std::pair<double, double> inkedSpan(const TextLayout::Line& line, const std::u16string& characters)
{
    if (line.glyphs.empty())
        return { 0, line.rect.size.width };
    double left = line.rect.size.width;
    double right = 0;
    for (auto& glyph : line.glyphs) {
        auto location = glyph.range.location;
        bool isBlank = !glyph.isEllipsis && location < characters.size()
            && (characters[location] == u' ' || characters[location] == u'\t' || characters[location] == u'\u3000');
        if (!isBlank) {
            left = std::min(left, glyph.x);
            right = std::max(right, glyph.x + glyph.advance);
        }
    }
    auto& last = line.glyphs.back();
    auto lastLocation = last.range.location;
    if (!last.isEllipsis && lastLocation < characters.size() && right >= last.x + last.advance) {
        for (char16_t mark : { u'：', u'，', u'。', u'、', u'；' }) {
            if (characters[lastLocation] == mark)
                right -= last.advance / 2;
        }
    }
    return { left, std::max(0.0, right - left) };
}

// Where a label's ink lies on the screen, line by line: not its frame's empty ends, nor the union of its lines (a
// second line that starts further left than the first is not under a tag laid over the first's leading spaces).
std::vector<CGRect> inkOf(const UILabel& label)
{
    auto layout = label.layoutInBounds();
    auto frame = label.convertRectToView(label.bounds(), nullptr);
    double top = frame.origin.y + (frame.size.height - std::ceil(layout.size().height)) / 2;
    std::vector<CGRect> lines;
    auto characters = ::Text::toUtf16(label.attributedText() ? label.attributedText()->string() : label.text());
    for (auto& line : layout.lines()) {
        auto [left, width] = inkedSpan(line, characters);
        if (width > 0)
            lines.push_back(CGRectMake(
                frame.origin.x + line.rect.origin.x + left, top + line.rect.origin.y, width, line.rect.size.height));
    }
    return lines;
}

CGRect textBox(const UILabel& label)
{
    CGRect used = CGRectNull;
    for (auto& line : inkOf(label))
        used = CGRectUnion(used, line);
    return used;
}

// The mean colour of a region of a picture drawn at a pixel a point (screen points), transparent pixels read as the
// window's white under them, leaving out the pixels `isLeftOut` names (by their top-left corner) unless it names them
// all; nothing where the region holds no pixel.
std::optional<std::array<double, 3>> meanColourIn(
    const Bitmap& picture, const CGRect& region, const std::function<bool(int, int)>& isLeftOut = {})
{
    int left = std::max(0, static_cast<int>(std::floor(region.origin.x)));
    int top = std::max(0, static_cast<int>(std::floor(region.origin.y)));
    int right = std::min(picture.width(), static_cast<int>(std::ceil(CGRectGetMaxX(region))));
    int bottom = std::min(picture.height(), static_cast<int>(std::ceil(CGRectGetMaxY(region))));
    if (right <= left || bottom <= top)
        return std::nullopt;
    for (bool isLeavingOut : { true, false }) {
        if (isLeavingOut && !isLeftOut)
            continue;
        std::array<double, 3> sum { 0, 0, 0 };
        double count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                if (isLeavingOut && isLeftOut(x, y))
                    continue;
                auto pixel = picture.pixel(x, y);
                double alpha = pixel.alpha / 255.0;
                sum[0] += pixel.red / 255.0 * alpha + (1 - alpha);
                sum[1] += pixel.green / 255.0 * alpha + (1 - alpha);
                sum[2] += pixel.blue / 255.0 * alpha + (1 - alpha);
                ++count;
            }
        }
        if (count > 0)
            return std::array<double, 3> { sum[0] / count, sum[1] / count, sum[2] / count };
    }
    return std::nullopt;
}

// The colour most of a label's text is drawn in: the run that covers the most characters of a text coloured by its runs
// (a count in red beside its grey unit), else the label's own.
Ref<UIColor> mainInkOf(const UILabel& label)
{
    auto attributed = label.attributedText();
    if (!attributed || attributed->length() == 0)
        return label.displayedTextColor();
    Ref<UIColor> widest;
    size_t widestLength = 0;
    attributed->enumerateAttribute(NSForegroundColorAttributeName, NSMakeRange(0, attributed->length()),
        [&](const Value& value, NSRange range, bool*) {
            auto colour = value.objectAs<UIColor>();
            if (!colour)
                colour = label.displayedTextColor();
            if (range.length > widestLength) {
                widest = colour;
                widestLength = range.length;
            }
        });
    return widest ? widest : label.displayedTextColor();
}

// Whether every pixel of a picture shows one colour (or none at all): a plain box where a sign or a photo was meant.
// The pixels of a picture from left to right and top to bottom (excluded), in a picture of their own.
Bitmap areaOf(const Bitmap& picture, int left, int top, int right, int bottom)
{
    Bitmap area(right - left, bottom - top);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            area.setPixel(x - left, y - top, picture.pixel(x, y));
    return area;
}

bool isOneColour(const Bitmap& pixels)
{
    if (pixels.isEmpty())
        return false;
    constexpr int tolerance = 6;
    auto first = pixels.pixel(0, 0);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            auto pixel = pixels.pixel(x, y);
            if (pixel.alpha < 16 && first.alpha < 16)
                continue;
            if (std::abs(pixel.alpha - first.alpha) > tolerance || std::abs(pixel.red - first.red) > tolerance
                || std::abs(pixel.green - first.green) > tolerance || std::abs(pixel.blue - first.blue) > tolerance)
                return false;
        }
    }
    return true;
}

// Whether a picture is ink of more than one colour or shade on a clear ground, as a sign or a drawn word is: a tenth
// of its pixels or more clear, the rest not one colour.
bool isSignOnClearGround(const Bitmap& pixels)
{
    if (pixels.isEmpty())
        return false;
    long clear = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            clear += pixels.pixel(x, y).alpha < 128 ? 1 : 0;
    return clear * 10 >= static_cast<long>(pixels.width()) * pixels.height() && !isOneColour(pixels);
}

// Whether a picture is a shape with rounded or cut corners (a frame, a tile, a sign on a clear ground): stretched
// without caps its corners are drawn out of shape.
bool hasShapedCorners(const Bitmap& pixels)
{
    if (pixels.width() < 4 || pixels.height() < 4)
        return false;
    auto corner = pixels.pixel(0, 0);
    auto middle = pixels.pixel(pixels.width() / 2, pixels.height() / 2);
    return corner.alpha < 128 && middle.alpha >= 128;
}

// How many pixels of a view's own drawing (texts left out) lie in a region of the screen, and of how many.
std::pair<int, int> inkedPixelsOf(UIView& view, const CGRect& region, int leastAlpha)
{
    auto picture = LayerRenderer::renderView(view, 1, LayerRenderer::Texts::Left);
    auto place = view.convertRectToView(view.bounds(), nullptr);
    auto local = CGRectOffset(region, -place.origin.x, -place.origin.y);
    int left = std::max(0, static_cast<int>(std::floor(local.origin.x)));
    int top = std::max(0, static_cast<int>(std::floor(local.origin.y)));
    int right = std::min(picture.width(), static_cast<int>(std::ceil(CGRectGetMaxX(local))));
    int bottom = std::min(picture.height(), static_cast<int>(std::ceil(CGRectGetMaxY(local))));
    int inked = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            inked += picture.pixel(x, y).alpha >= leastAlpha ? 1 : 0;
    return { inked, std::max(0, right - left) * std::max(0, bottom - top) };
}

// The colour a view paints its bounds with: its background, or, without one, a gradient layer filling it (a panel's
// purple fade), read as the even mix of its colours, which is what most of its height shows.
Ref<UIColor> paintedGround(const UIView& view)
{
    if (auto colour = view.backgroundColor(); colour && colour->alpha() >= faintestAlpha)
        return colour;
    auto bounds = view.layer()->bounds;
    for (auto& sublayer : view.layer()->sublayers()) {
        auto* gradient = dynamic_cast<const CAGradientLayer*>(sublayer.get());
        if (!gradient || gradient->hidden || gradient->colors.empty()
            || !CGRectContainsRect(gradient->frame(), CGRectMake(0, 0, bounds.size.width, bounds.size.height)))
            continue;
        double mix[4] = { 0, 0, 0, 1 };
        for (auto& colour : gradient->colors) {
            mix[0] += colour->red() / gradient->colors.size();
            mix[1] += colour->green() / gradient->colors.size();
            mix[2] += colour->blue() / gradient->colors.size();
            mix[3] = std::min(mix[3], colour->alpha());
        }
        return UIColor::colorWithRed(mix[0], mix[1], mix[2], mix[3]);
    }
    return nullptr;
}

bool hasOpaqueGround(const UIView& view)
{
    auto colour = paintedGround(view);
    return colour && colour->alpha() >= 0.99;
}

// Whether a view drawn later lies, opaque, over all that shows of the label (a swipe cell's buttons under its sliding
// content): no one sees the text, so nothing about it can be wrong to the eye.
bool isHiddenUnderLaterView(const UILabel& label, const CGRect& shown)
{
    for (auto* branch = static_cast<const UIView*>(&label); branch->superview(); branch = branch->superview().get()) {
        auto& siblings = branch->superview()->subviews();
        bool isLater = false;
        for (auto& sibling : siblings) {
            if (sibling.get() == branch) {
                isLater = true;
                continue;
            }
            if (isLater && isDrawn(*sibling) && hasOpaqueGround(*sibling)
                && CGRectContainsRect(sibling->convertRectToView(sibling->bounds(), nullptr), shown))
                return true;
        }
    }
    return false;
}

// Whether a label is the hint of an empty text box: a label laid inside an editable text view that holds no text is
// what the box shows until the person types (the text view draws its own text, never through a label), whatever
// the box's place on the screen.
bool isPlaceholder(const UILabel& label)
{
    auto* box = dynamic_cast<const UITextView*>(label.superview().get());
    return box && box->isEditable() && !box->hasText();
}

// Whether a label is the title of a control that does not answer now: a disabled button's, or one faded that takes no
// touches (a screen that dims its 提交 until a code is typed), or a label set disabled. A button that only passes its
// touches to the row that holds it (a tab, an icon and its words) is drawn at full strength and answers as that row.
bool isDisabledTitle(const UILabel& label)
{
    constexpr double fadedAlpha = 0.5;
    auto* button = dynamic_cast<UIButton*>(label.superview().get());
    return !label.enabled
        || (button && button->titleLabel().get() == &label
            && (!button->isEnabled() || (!button->userInteractionEnabled && button->alpha() <= fadedAlpha)));
}

// The ratio a text must reach against its ground, and what it is when it is held to less than body text's.
std::pair<double, const char*> contrastStandardOf(const UILabel& label)
{
    if (isPlaceholder(label))
        return { faintOnPurposeContrast, "placeholder" };
    if (isDisabledTitle(label))
        return { faintOnPurposeContrast, "disabled" };
    auto font = label.font();
    bool isLarge = font && (font->pointSize() >= 18 || (font->isBold() && font->pointSize() >= 14));
    return isLarge ? std::pair { largeTextContrast, "large" } : std::pair { bodyTextContrast, nullptr };
}

// A text whose ink, as drawn, lies below its standard against its ground.
void judgeContrast(Walk& walk, const UILabel& label, const std::string& path, const std::array<double, 3>& drawn,
    const std::array<double, 3>& under)
{
    double ratio = ScreenLint::contrastRatio(drawn.data(), under.data());
    auto [lowest, kind] = contrastStandardOf(label);
    if (ratio >= lowest)
        return;
    // The colours as drawn, so that a kept finding says what a person sees.
    auto hex = [](const std::array<double, 3>& colour) {
        char text[8];
        auto byte = [](double c) { return static_cast<int>(std::lround(std::clamp(c, 0.0, 1.0) * 255)); };
        std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(colour[0]), byte(colour[1]), byte(colour[2]));
        return std::string(text);
    };
    char detail[160];
    std::snprintf(detail, sizeof detail, "contrast %.2f:1 below %g:1, %s on %s%s%s", ratio, lowest, hex(drawn).c_str(),
        hex(under).c_str(), kind ? ", " : "", kind ? kind : "");
    walk.findings.push_back({ "low-contrast", path, detail });
}

// Whether a text drawn beside the label, in the same parent, ends on the label's first line where the label's first
// character begins: the words a lone closing mark closes, drawn by another view (a page's link and the "。" after it).
bool followsWordsOnItsLine(const UILabel& label, const TextLayout& layout)
{
    auto parent = label.superview();
    if (!parent || layout.lines().empty())
        return false;
    // A label draws its lines centred in its height.
    auto topOf = [](const UILabel& text, const TextLayout& lines) {
        return text.frame().origin.y + (text.frame().size.height - std::ceil(lines.size().height)) / 2;
    };
    auto& first = layout.lines().front();
    CGRect start { { label.frame().origin.x + first.rect.origin.x, topOf(label, layout) + first.rect.origin.y },
        { 0, first.rect.size.height } };
    auto endsAtStart = [&](const UILabel& words, CGPoint offset) {
        auto wordsLayout = words.layoutInBounds();
        if (&words == &label || wordsLayout.lines().empty() || words.isHidden())
            return false;
        auto& last = wordsLayout.lines().back();
        double right = offset.x + words.frame().origin.x + last.rect.origin.x + last.rect.size.width;
        double top = offset.y + topOf(words, wordsLayout) + last.rect.origin.y;
        double overlap = std::min(top + last.rect.size.height, CGRectGetMaxY(start)) - std::max(top, start.origin.y);
        return std::abs(right - start.origin.x) <= slack && overlap > start.size.height / 2;
    };
    for (auto& sibling : parent->subviews()) {
        if (auto* words = dynamic_cast<const UILabel*>(sibling.get()); words && endsAtStart(*words, CGPointZero))
            return true;
        auto* button = dynamic_cast<UIButton*>(sibling.get());
        if (button && !button->isHidden() && button->titleLabel()
            && endsAtStart(*button->titleLabel(), button->frame().origin))
            return true;
    }
    return false;
}

// A line wrapped where no reader breaks one: a line that starts with a mark closing what came before ("。", "，",
// "）" …), one that ends with a mark opening what follows ("“", "（" …), or a number split across two lines ("10:0"
// over "0"). A line the text itself breaks is as written.
void lintLineBreaks(Walk& walk, const UILabel& label, const TextLayout& layout, const std::string& path)
{
    static const std::u16string closingMarks = u"。，、；：！？）」』》】,.;:!?)";
    static const std::u16string openingMarks = u"“‘（「『《【〈(";
    auto isDigit = [](char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'０' && c <= u'９'); };
    auto characters = ::Text::toUtf16(label.attributedText() ? label.attributedText()->string() : label.text());
    auto& lines = layout.lines();
    // A text that is a closing mark alone stands where the words it closes are not: a full-width one, which never
    // starts a text ("." is the start of a price's cents).
    static const std::u16string fullWidthMarks = u"。，、；！？）」』》】";
    if (!characters.empty() && fullWidthMarks.find(characters.front()) != std::u16string::npos
        && !followsWordsOnItsLine(label, layout)) {
        walk.findings.push_back(
            { "broken-line", path, "a text starts with a closing mark: \"" + layout.displayedText() + "\"" });
        return;
    }
    for (size_t index = 1; index < lines.size(); ++index) {
        size_t start = lines[index].range.location;
        if (start == 0 || start >= characters.size() || lines[index].glyphs.empty())
            continue;
        char16_t before = characters[start - 1];
        char16_t first = characters[start];
        if (before == u'\n' || before == u' ' || before == u'\u2028')
            continue;
        // A mark that opens what follows left at a line's end, its words on the next ("已放入“" / "我的优惠券”").
        if (openingMarks.find(before) != std::u16string::npos) {
            walk.findings.push_back({ "broken-line", path,
                "a line ends with an opening mark: \"" + lines[index - 1].text + "\" / \"" + lines[index].text
                    + "\"" });
            return;
        }
        bool startsWithMark = closingMarks.find(first) != std::u16string::npos;
        bool splitsNumber = isDigit(first)
            && (isDigit(before)
                || ((before == u':' || before == u'.' || before == u',') && start >= 2
                    && isDigit(characters[start - 2])));
        if (startsWithMark || splitsNumber) {
            walk.findings.push_back({ "broken-line", path,
                std::string(
                    startsWithMark ? "a line starts with a closing mark: \"" : "a number split across lines: \"")
                    + lines[index - 1].text + "\" / \"" + lines[index].text + "\"" });
            return;
        }
    }
}

void lintLabel(
    Walk& walk, const Ref<UILabel>& label, const CGRect& shown, const std::string& path, bool isPlacedElsewhere)
{
    auto text = label->attributedText() ? label->attributedText()->string() : label->text();
    if (text.find_first_not_of(" \n\t") == std::string::npos || isHiddenUnderLaterView(*label, shown))
        return;
    auto bounds = label->bounds();
    auto layout = label->layoutInBounds();
    // Lines that do not fit the height are dropped (and the layout says it was truncated); a line box a little
    // taller than a one-line frame still shows its glyphs whole.
    bool isClipped = false;
    for (auto& line : layout.lines())
        isClipped = isClipped || line.rect.size.width > bounds.size.width + slack;
    // An ellipsis or a cut the code asked for is the label's design (a name or an address of any length in a fixed
    // row, a run of dashes drawn as a divider); one left to the mode every label starts with is a text that does not
    // fit where it was put.
    // A button's title is cut like any text, whatever mode the button gave its label: a person reads a cut word
    // on a button as surely as anywhere.
    auto* button = dynamic_cast<UIButton*>(label->superview().get());
    bool isButtonTitle = button && button->titleLabel() == label;
    if ((layout.isTruncated() || isClipped) && (isButtonTitle || !label->truncatesOnPurpose()))
        walk.findings.push_back({ "cut-text", path, "shows \"" + layout.displayedText() + "\"" });
    lintLineBreaks(walk, *label, layout, path);
    walk.texts.push_back({ label, shown, path, walk.order, isPlacedElsewhere });

    // What the text lies on is read off the screen once every view is walked: the pixels under its words, as a
    // person sees them, whatever the tree says of its grounds.
    if (auto ink = mainInkOf(*label); ink && ink->alpha() >= faintestAlpha)
        walk.textsToJudge.push_back(walk.texts.size() - 1);
}

// Whether what a view draws over `box` (in the window's points, at `order` in the painting order) is out of sight for
// now: seen through a veil laid over it (a sheet's dimming, which dims it and its ground alike), hidden under a picture
// or an opaque ground drawn later over all of it (a sheet's panel, a totals bar; a text whose ink is its ground's
// colour shows no more than a hidden one), under the keyboard or under a passing progress indicator.
bool isOutOfSight(const Walk& walk, const UIView& view, size_t order, const CGRect& box)
{
    auto isLaterOver = [&](const Picture& later, bool isWhole) {
        return later.order > order && !view.isDescendantOfView(later.view)
            && (isWhole ? CGRectContainsRect(later.shown, box) : CGRectIntersectsRect(later.shown, box));
    };
    auto& keyboard = Keyboard::shared();
    return std::any_of(walk.veils.begin(), walk.veils.end(), [&](auto& veil) { return isLaterOver(veil, false); })
        || std::any_of(
            walk.grounds.begin(), walk.grounds.end(), [&](auto& ground) { return isLaterOver(ground, true); })
        || std::any_of(
            walk.pictures.begin(), walk.pictures.end(), [&](auto& picture) { return isLaterOver(picture, true); })
        || (keyboard.isVisible() && CGRectIntersectsRect(keyboard.frame(), box))
        || std::any_of(walk.indicators.begin(), walk.indicators.end(),
            [&](const CGRect& indicator) { return CGRectIntersectsRect(indicator, box); });
}

double luminance(const double colour[3]);

// Where a view's points lie on the screen's picture, which has each window where its frame puts it.
CGRect onScreenPicture(const UIView& view, const CGRect& box)
{
    auto window = view.window();
    return window ? CGRectOffset(box, window->frame().origin.x, window->frame().origin.y) : box;
}

// The border a view draws round what it holds, as it lies on the screen: the band between its frame and the rounded
// rectangle inside it.
struct Border {
    CGRect outer;
    CGRect inner;
    double innerRadius;
};

// The borders drawn round a label's words: its own (a tag framed in its own colour) and its ancestors' (a framed
// button's). Each frames the words, which lie inside it, so none is what the words are read on.
std::vector<Border> bordersAround(const UILabel& label, const CGRect& box)
{
    std::vector<Border> borders;
    for (auto* view = static_cast<const UIView*>(&label); view; view = view->superview().get()) {
        auto& layer = *view->layer();
        auto colour = layer.effectiveBorderColor();
        if (layer.borderWidth <= 0 || colour->alpha() < faintestAlpha)
            continue;
        auto frame = onScreenPicture(*view, view->convertRectToView(view->bounds(), nullptr));
        auto inner = CGRectInset(frame, layer.borderWidth, layer.borderWidth);
        double innerRadius = std::max(0.0, layer.cornerRadius - layer.borderWidth);
        // A border whose inside, short of its corners, holds all of the words lies nowhere under them.
        if (!CGRectContainsRect(CGRectInset(inner, 0, innerRadius), box)
            || !CGRectContainsRect(CGRectInset(inner, innerRadius, 0), box))
            borders.push_back({ frame, inner, innerRadius });
    }
    return borders;
}

// Whether any of the pixel at (x, y), a point wide, lies on a border's band: in its frame and not wholly inside it.
bool isOnBand(const Border& border, int x, int y)
{
    constexpr double rounding = 1e-6;
    if (!CGRectIntersectsRect(border.outer, CGRectMake(x, y, 1, 1)))
        return false;
    auto& inner = border.inner;
    if (x < inner.origin.x - rounding || y < inner.origin.y - rounding || x + 1 > CGRectGetMaxX(inner) + rounding
        || y + 1 > CGRectGetMaxY(inner) + rounding)
        return true;
    double radius = border.innerRadius;
    if (radius <= 0)
        return false;
    // In a corner, the pixel's far corner must lie within the rounding's circle.
    for (double cornerX : { double(x), x + 1.0 }) {
        for (double cornerY : { double(y), y + 1.0 }) {
            double centreX = std::clamp(cornerX, inner.origin.x + radius, CGRectGetMaxX(inner) - radius);
            double centreY = std::clamp(cornerY, inner.origin.y + radius, CGRectGetMaxY(inner) - radius);
            if (std::hypot(cornerX - centreX, cornerY - centreY) > radius + rounding)
                return true;
        }
    }
    return false;
}

// The part of a text's box that no opaque ground or picture drawn later across all its width hides (a bar a list has
// lifted it under, a totals bar at the foot): what a person reads of it, whose ground is what lies around it, not the
// bar's. Null when less than half of its height shows: words mostly under a bar are not read there.
CGRect seenPartOf(const Walk& walk, const UIView& view, size_t order, const CGRect& box)
{
    constexpr int opaqueAlpha = 242;
    double top = box.origin.y;
    double bottom = CGRectGetMaxY(box);
    auto cut = [&](const Picture& later, bool isPicture) {
        auto& over = later.shown;
        if (later.order <= order || later.isPlacedElsewhere || view.isDescendantOfView(later.view)
            || over.origin.x > box.origin.x + slack || CGRectGetMaxX(over) < CGRectGetMaxX(box) - slack)
            return;
        bool coversTop = over.origin.y <= top + slack && CGRectGetMaxY(over) > top;
        bool coversBottom = !coversTop && CGRectGetMaxY(over) >= bottom - slack && over.origin.y < bottom;
        if (!coversTop && !coversBottom)
            return;
        // A picture hides what it lies over only where it is drawn opaque (a bar's white image, not a fade).
        if (isPicture) {
            auto [opaque, area] = inkedPixelsOf(*later.view, CGRectIntersection(over, box), opaqueAlpha);
            if (area == 0 || opaque < area * 0.95)
                return;
        }
        if (coversTop)
            top = CGRectGetMaxY(over);
        else
            bottom = over.origin.y;
    };
    for (auto& ground : walk.grounds)
        cut(ground, false);
    for (auto& picture : walk.pictures)
        cut(picture, true);
    if (bottom - top < box.size.height / 2)
        return CGRectNull;
    return CGRectMake(box.origin.x, top, box.size.width, bottom - top);
}

// Whether a view drawn later than a text and in flight (a tab bar sliding back over a page's foot) may lie over the
// text's box: where it is now is not known, so neither is what the words are read on.
bool isUnderMovingView(const Walk& walk, const UIView& view, size_t order, const CGRect& box)
{
    for (auto* views : { &walk.pictures, &walk.grounds, &walk.veils, &walk.frosted }) {
        for (auto& later : *views) {
            if (later.isPlacedElsewhere && later.order > order && !view.isDescendantOfView(later.view)
                && CGRectIntersectsRect(later.shown, box))
                return true;
        }
    }
    return false;
}

// What a text's words lie on: the screen drawn without texts, and without the pictures and grounds drawn later over
// part of them (a list's floating back-to-top disc, a badge laid across a name), which lie over the words, not under
// them: that a view covers words is another rule's finding. Each set of views left out is drawn once a screen.
const Bitmap& groundUnder(Walk& walk, const UIView& view, size_t order, const CGRect& box,
    std::map<std::vector<const UIView*>, Bitmap>& drawnWithout)
{
    std::vector<const UIView*> over;
    for (auto* views : { &walk.pictures, &walk.grounds }) {
        for (auto& later : *views) {
            if (later.order > order && !view.isDescendantOfView(later.view) && CGRectIntersectsRect(later.shown, box))
                over.push_back(later.view.get());
        }
    }
    if (over.empty() || !walk.draw)
        return walk.groundPicture();
    std::sort(over.begin(), over.end());
    auto drawn = drawnWithout.find(over);
    if (drawn == drawnWithout.end())
        drawn = drawnWithout.emplace(over, walk.draw(over)).first;
    return drawn->second;
}

// The texts judged by what the screen shows: the ground drawn without texts under the words' lines, the ink over it. A
// text out of sight is not judged, nor one the tree cannot place (a panel sliding in or out), whose ground cannot be
// read off the screen, nor one a later view in flight may lie over; one partly under an opaque bar is judged on the
// part that shows, and one partly under a later view on what lies under it.
void lintContrast(Walk& walk)
{
    std::map<std::vector<const UIView*>, Bitmap> groundsWithout;
    for (auto index : walk.textsToJudge) {
        auto& text = walk.texts[index];
        auto box = CGRectIntersection(textBox(*text.label), text.shown);
        if (text.isPlacedElsewhere || CGRectIsNull(box) || CGRectIsEmpty(box)
            || isOutOfSight(walk, *text.label, text.order, box))
            continue;
        box = seenPartOf(walk, *text.label, text.order, box);
        if (CGRectIsNull(box) || isUnderMovingView(walk, *text.label, text.order, box))
            continue;
        // The pixels of a border that frames the words are left out: the words lie inside it, on what it holds.
        auto region = onScreenPicture(*text.label, box);
        auto borders = bordersAround(*text.label, region);
        auto isOnBorder = [&](int x, int y) {
            return std::any_of(
                borders.begin(), borders.end(), [&](const Border& border) { return isOnBand(border, x, y); });
        };
        auto& ground = groundUnder(walk, *text.label, text.order, box, groundsWithout);
        auto under = borders.empty() ? meanColourIn(ground, region) : meanColourIn(ground, region, isOnBorder);
        auto ink = mainInkOf(*text.label);
        if (!under || !ink)
            continue;
        // The text's own colour over the ground: a glyph's pixels at this size never show its full ink, and its
        // colour is what the screen chose for it.
        double alpha = ink->alpha();
        std::array<double, 3> drawn { ink->red() * alpha + (*under)[0] * (1 - alpha),
            ink->green() * alpha + (*under)[1] * (1 - alpha), ink->blue() * alpha + (*under)[2] * (1 - alpha) };
        judgeContrast(walk, *text.label, text.path, drawn, *under);
    }
}

// The picture a sign shows, if the view draws one: a picture of the app's own (not a photo from the store) at a
// sign's size, drawn whole where its frame is, neither a ground stretched by its caps nor a plain fill.
Ref<UIImage> signOf(const Picture& picture)
{
    Ref<UIImage> image;
    if (auto* imageView = dynamic_cast<const UIImageView*>(picture.view.get());
        imageView && imageView->subviews().empty())
        image = imageView->displayedImage();
    else if (auto* button = dynamic_cast<const UIButton*>(picture.view.get());
             button && button->currentTitle().empty() && !button->currentImage())
        image = button->currentBackgroundImage();
    if (!image || image->name().empty() || image->fillColor() || image->snapshotView() || picture.isPlacedElsewhere)
        return nullptr;
    auto caps = image->capInsets();
    auto size = picture.shown.size;
    if (caps.left > 0 || caps.right > 0 || caps.top > 0 || caps.bottom > 0 || size.width < 6 || size.height < 6
        || size.width > 100 || size.height > 100)
        return nullptr;
    return image;
}

// A sign whose ink cannot be told from what lies under it (a white plus on a light grey bar): the sign is drawn alone
// and laid, pixel by pixel, over the screen drawn without the signs, and fewer than a fifth of its inked pixels stand
// out by 1.5:1. A sign that carries its own ground (white words on a blue corner ribbon, a tick on a red disc) is read
// on itself wherever it lies, and a picture under words is their ground, not a sign. A sign laid over a larger one (a
// tick on a badge) is judged on it, the one under kept in the ground; one laid over all of another (a chosen seat on
// the seat it marks) hides it.
void lintFaintSigns(Walk& walk)
{
    constexpr double lowestSignContrast = 1.5;
    constexpr double selfContainedContrast = 2;
    struct Sign {
        const Picture& picture;
        Ref<UIImage> image;
        bool isUnderSign { false };
    };
    std::vector<Sign> signs;
    for (auto& picture : walk.pictures) {
        bool holdsText = std::any_of(walk.texts.begin(), walk.texts.end(), [&picture](const Text& text) {
            auto overlap = CGRectIntersection(CGRectIntersection(textBox(*text.label), text.shown), picture.shown);
            return !CGRectIsNull(overlap) && overlap.size.width > slack && overlap.size.height > slack;
        });
        if (auto image = signOf(picture); image && !holdsText)
            signs.push_back({ picture, image });
    }
    if (signs.empty())
        return;
    // Each sign under a later one is judged no further; it stays in the ground unless the later one lies over all of
    // it.
    std::vector<const UIView*> leftOut;
    for (auto& sign : signs) {
        bool isUnderSmallerSign = false;
        for (auto& later : signs) {
            if (later.picture.order <= sign.picture.order
                || !CGRectIntersectsRect(later.picture.shown, sign.picture.shown))
                continue;
            sign.isUnderSign = true;
            isUnderSmallerSign = isUnderSmallerSign
                || !CGRectContainsRect(CGRectInset(later.picture.shown, -slack, -slack), sign.picture.shown);
        }
        if (!isUnderSmallerSign)
            leftOut.push_back(sign.picture.view.get());
    }
    std::optional<Bitmap> ground;
    for (auto& sign : signs) {
        auto& picture = sign.picture;
        auto& view = *picture.view;
        if (sign.isUnderSign || isOutOfSight(walk, view, picture.order, picture.shown))
            continue;
        if (!ground)
            ground = walk.draw(leftOut);
        auto drawn = LayerRenderer::renderView(view, 1, LayerRenderer::Texts::Left);
        auto place = onScreenPicture(view, view.convertRectToView(view.bounds(), nullptr));
        auto shown = onScreenPicture(view, picture.shown);
        int left = std::max(0, static_cast<int>(std::ceil(shown.origin.x)));
        int top = std::max(0, static_cast<int>(std::ceil(shown.origin.y)));
        int right = std::min(ground->width(), static_cast<int>(std::floor(CGRectGetMaxX(shown))));
        int bottom = std::min(ground->height(), static_cast<int>(std::floor(CGRectGetMaxY(shown))));
        std::vector<double> ratios;
        std::vector<double> lightness;
        double groundMix[3] = { 0, 0, 0 };
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                auto ink = drawn.pixel(x - static_cast<int>(std::lround(place.origin.x)),
                    y - static_cast<int>(std::lround(place.origin.y)));
                if (ink.alpha < 128)
                    continue;
                auto under = ground->pixel(x, y);
                double alpha = ink.alpha / 255.0;
                double base[3] = { under.red / 255.0, under.green / 255.0, under.blue / 255.0 };
                double seen[3];
                double own[3] = { ink.red / 255.0, ink.green / 255.0, ink.blue / 255.0 };
                for (int i = 0; i < 3; ++i) {
                    seen[i] = own[i] * alpha + base[i] * (1 - alpha);
                    groundMix[i] += base[i];
                }
                ratios.push_back(ScreenLint::contrastRatio(seen, base));
                lightness.push_back(luminance(seen));
            }
        }
        if (ratios.size() < 4)
            continue;
        auto fifth = ratios.begin() + static_cast<long>(ratios.size() / 5);
        std::nth_element(ratios.begin(), fifth, ratios.end(), std::greater<>());
        if (*fifth >= lowestSignContrast)
            continue;
        std::sort(lightness.begin(), lightness.end());
        double darkest = lightness[lightness.size() / 100];
        double lightest = lightness[lightness.size() - 1 - lightness.size() / 100];
        if ((lightest + 0.05) / (darkest + 0.05) >= selfContainedContrast)
            continue;
        auto byte = [&](int i) { return static_cast<int>(std::lround(groundMix[i] / ratios.size() * 255)); };
        char detail[200];
        std::snprintf(detail, sizeof detail, "contrast %.2f:1, %s on #%02x%02x%02x at %s", *fifth,
            sign.image->name().c_str(), byte(0), byte(1), byte(2), describe(shown).c_str());
        walk.findings.push_back({ "faint-sign", picture.path, detail });
    }
}

// A picture stretched with caps that overlap, leaving it no middle: its corners are drawn apart with nothing between
// them (a chip's frame broken into corner pieces), or its edge drawn out where one cap takes it whole. A frame or
// bubble made to stretch is larger than its two caps.
void lintStretch(Walk& walk, const UIView& view, const std::string& path)
{
    Ref<UIImage> image;
    if (auto* imageView = dynamic_cast<const UIImageView*>(&view);
        imageView && view.contentMode == UIViewContentMode::ScaleToFill)
        image = imageView->displayedImage();
    else if (auto* button = dynamic_cast<const UIButton*>(&view))
        image = button->currentBackgroundImage();
    if (!image)
        return;
    auto caps = image->capInsets();
    auto size = image->size();
    auto bounds = view.bounds();
    bool isStretchedAcross = bounds.size.width > size.width + slack;
    bool isStretchedDown = bounds.size.height > size.height + slack;
    // Caps that only meet are drawn with the pixel at their seam stretched; caps that overlap cut the picture apart.
    // One cap as wide as the whole picture leaves its edge as the seam: a 30-point box stretched by a left cap of 30
    // draws its border column across the rest of the control.
    bool capsOverlapAcross = caps.left + caps.right > size.width + 0.01 || caps.left >= size.width - 0.01
        || caps.right >= size.width - 0.01;
    bool capsOverlapDown = caps.top + caps.bottom > size.height + 0.01 || caps.top >= size.height - 0.01
        || caps.bottom >= size.height - 0.01;
    bool hasCaps = caps.left > 0 || caps.right > 0 || caps.top > 0 || caps.bottom > 0;
    if (!hasCaps && size.width > 0 && size.height > 0 && bounds.size.width > 0 && bounds.size.height > 0
        && !image->fillColor() && !image->snapshotView()) {
        // Drawn out of its own proportions by more than a third, a shaped picture's corners are smeared.
        double stretch = (bounds.size.width / size.width) / (bounds.size.height / size.height);
        auto pixels = ImagePixels::pixelsOf(*image);
        // A sign or a word drawn as a picture, made several times its size on one side: its strokes are smeared.
        double most = std::max(bounds.size.width / size.width, bounds.size.height / size.height);
        // A sign is ink on a clear ground, with breadth both ways; a ground or a bar (opaque all over, or drawn a
        // few points thin) is made to be drawn out.
        bool isGlyph = !image->name().empty() && size.width >= 8 && size.height >= 8 && size.width <= 60
            && size.height <= 60 && bounds.size.width >= 8 && bounds.size.height >= 8 && isSignOnClearGround(pixels);
        if (isGlyph && most >= 2.5 && (stretch > 4.0 / 3 || stretch < 3.0 / 4)) {
            char detail[128];
            std::snprintf(detail, sizeof detail, "a %gx%g picture %s drawn %gx%g", size.width, size.height,
                image->name().c_str(), bounds.size.width, bounds.size.height);
            walk.findings.push_back({ "stretched-glyph", path, detail });
        } else if ((stretch > 4.0 / 3 || stretch < 3.0 / 4) && hasShapedCorners(pixels)) {
            char detail[128];
            std::snprintf(detail, sizeof detail, "a %gx%g picture%s%s drawn %gx%g without caps", size.width,
                size.height, image->name().empty() ? "" : " ", image->name().c_str(), bounds.size.width,
                bounds.size.height);
            walk.findings.push_back({ "stretched-frame", path, detail });
        }
    }
    if ((isStretchedAcross && capsOverlapAcross) || (isStretchedDown && capsOverlapDown)) {
        char detail[256];
        std::snprintf(detail, sizeof detail, "caps %g+%g, %g+%g of a %gx%g picture drawn %gx%g", caps.left, caps.right,
            caps.top, caps.bottom, size.width, size.height, bounds.size.width, bounds.size.height);
        walk.findings.push_back({ "broken-stretch", path, detail });
    }
}

// A picture drawn out of its own proportions by more than a fifth (a wide banner squeezed into a narrow tile), or made
// larger than twice its pixels (a stamp blown up until its words blur): a person sees the picture smeared. A picture
// made to be drawn out (caps, a fill, a strip a few pixels across, one colour) is not.
void lintPictureScale(Walk& walk, const UIView& view, const std::string& path)
{
    Ref<UIImage> image;
    auto mode = view.contentMode;
    auto* imageView = dynamic_cast<const UIImageView*>(&view);
    if (imageView
        && (mode == UIViewContentMode::ScaleToFill || mode == UIViewContentMode::ScaleAspectFit
            || mode == UIViewContentMode::ScaleAspectFill))
        image = imageView->displayedImage();
    else if (auto* button = dynamic_cast<const UIButton*>(&view)) {
        image = button->currentBackgroundImage();
        mode = UIViewContentMode::ScaleToFill;
    }
    if (!image || image->fillColor() || image->snapshotView())
        return;
    auto caps = image->capInsets();
    auto size = image->size();
    auto bounds = view.bounds().size;
    double pixels[2] = { size.width * image->scale(), size.height * image->scale() };
    if (caps.left > 0 || caps.right > 0 || caps.top > 0 || caps.bottom > 0 || pixels[0] < 8 || pixels[1] < 8
        || bounds.width < 8 || bounds.height < 8)
        return;
    double across = bounds.width / size.width;
    double down = bounds.height / size.height;
    double fitted = mode == UIViewContentMode::ScaleAspectFit ? std::min(across, down) : std::max(across, down);
    if (mode != UIViewContentMode::ScaleToFill)
        across = down = fitted;
    // Each by more than a fifth, as a person tells a shape drawn out or a picture gone soft.
    double stretch = across / down;
    double screenScale = UIScreen::mainScreen()->scale();
    bool mayBeSmeared = stretch > 1.2 || stretch < 1 / 1.2;
    bool isBlownUpAcross = size.width * across * screenScale > pixels[0] * 2 * 1.2;
    bool isBlownUpDown = size.height * down * screenScale > pixels[1] * 2 * 1.2;
    if (!mayBeSmeared && !isBlownUpAcross && !isBlownUpDown)
        return;
    // A ground whose rows (or columns) are each one colour, a bar's fade or its edge lines, is drawn out along them
    // as it is made to be; only a picture with something along the way it is drawn out is smeared or made soft.
    auto drawn = ImagePixels::pixelsOf(*image);
    auto isEvenAlong = [&drawn](bool isAcross) {
        int lines = isAcross ? drawn.height() : drawn.width();
        int length = isAcross ? drawn.width() : drawn.height();
        for (int line = 0; line < lines; ++line) {
            auto first = isAcross ? drawn.pixel(0, line) : drawn.pixel(line, 0);
            for (int at = 1; at < length; ++at) {
                auto pixel = isAcross ? drawn.pixel(at, line) : drawn.pixel(line, at);
                if (std::abs(pixel.red - first.red) > 6 || std::abs(pixel.green - first.green) > 6
                    || std::abs(pixel.blue - first.blue) > 6 || std::abs(pixel.alpha - first.alpha) > 6)
                    return false;
            }
        }
        return true;
    };
    bool isEvenAcross = isEvenAlong(true);
    bool isEvenDown = isEvenAlong(false);
    bool isSmeared = (stretch > 1.2 && !isEvenAcross) || (stretch < 1 / 1.2 && !isEvenDown);
    bool isBlownUp = (isBlownUpAcross && !isEvenAcross) || (isBlownUpDown && !isEvenDown);
    if (!isSmeared && !isBlownUp)
        return;
    char detail[200];
    std::snprintf(detail, sizeof detail, "a %gx%g-pixel picture%s%s drawn %gx%g", pixels[0], pixels[1],
        image->name().empty() ? "" : " ", image->name().c_str(), bounds.width, bounds.height);
    walk.findings.push_back({ "stretched-picture", path, detail });
}

// A disabled button drawn pixel for pixel as its enabled self: the same title, title colour and pictures in both
// states, none of them drawn lighter, and no ground or fading of its own that says so. A person taps it and nothing
// answers.
void lintDisabledButton(Walk& walk, UIButton& button, const std::string& path)
{
    if (button.isEnabled() || button.alpha() < 0.9
        || (button.currentTitle().empty() && !button.currentImage() && !button.currentBackgroundImage()
            && !button.currentAttributedTitle()))
        return;
    auto disabled = UIControlState::Disabled;
    auto normal = UIControlState::Normal;
    auto sameColour = [](const Ref<UIColor>& one, const Ref<UIColor>& other) {
        return (!one && !other) || (one && other && *one == *other);
    };
    // A picture the state falls back to is drawn lighter when the button adjusts it.
    auto dimsPicture = [&](const Ref<UIImage>& shown, const Ref<UIImage>& normalPicture) {
        return shown && shown == normalPicture && button.adjustsImageWhenDisabled;
    };
    bool looksTheSame = button.titleForState(disabled) == button.titleForState(normal)
        && button.attributedTitleForState(disabled) == button.attributedTitleForState(normal)
        && sameColour(button.titleColorForState(disabled), button.titleColorForState(normal))
        && button.imageForState(disabled) == button.imageForState(normal)
        && button.backgroundImageForState(disabled) == button.backgroundImageForState(normal)
        && !dimsPicture(button.imageForState(disabled), button.imageForState(normal))
        && !dimsPicture(button.backgroundImageForState(disabled), button.backgroundImageForState(normal));
    // A ground in a grey of its own is how a screen greys a button it disables.
    auto ground = button.backgroundColor();
    bool isGreyed = ground && ground->alpha() > 0.5 && std::abs(ground->red() - ground->green()) < 0.02
        && std::abs(ground->green() - ground->blue()) < 0.02 && ground->red() < 0.95 && ground->red() > 0.3;
    if (looksTheSame && !isGreyed)
        walk.findings.push_back(
            { "disabled-looks-live", path, "\"" + button.displayedTitle() + "\" disabled, drawn as when enabled" });
}

// A page whose pictures do not all show once it has loaded: a picture that could not be loaded, or one that never
// came, leaves its place empty.
void lintPagePictures(Walk& walk, UIWebView& page, const std::string& path)
{
    if (page.isLoading())
        return;
    size_t asked = 0;
    for (auto& run : HTMLText::runsFromHTML(page.pageHTML()))
        asked += run.picture ? 1 : 0;
    size_t drawn = 0;
    std::function<void(const UIView&)> count = [&](const UIView& view) {
        for (auto& subview : view.subviews()) {
            if (auto* picture = dynamic_cast<const UIImageView*>(subview.get()); picture && picture->displayedImage()
                && picture->bounds().size.width > 0 && picture->bounds().size.height > 0)
                ++drawn;
            count(*subview);
        }
    };
    count(*page.scrollView());
    if (drawn < asked)
        walk.findings.push_back({ "page-pictures", path,
            std::to_string(asked) + " pictures in the page, " + std::to_string(drawn) + " drawn" });
}

// A list cell's text whose words run past the cell's top or foot, into the row or the section beside it, where nothing
// clips them: the next row's ground is drawn over them or they run into its content.
void lintPastItsCell(Walk& walk, const UILabel& label, const std::string& path, bool isPlacedElsewhere)
{
    auto* cell = cellOf(label);
    if (!cell || isPlacedElsewhere)
        return;
    for (auto* above = label.superview().get(); above; above = above->superview().get()) {
        if (above->clipsToBounds())
            return;
        if (above == cell)
            break;
    }
    auto box = cell->convertRectToView(cell->bounds(), nullptr);
    auto lines = inkOf(label);
    auto ink = textBox(label);
    if (lines.empty() || CGRectIsNull(ink) || CGRectIsEmpty(box))
        return;
    // A line's box is taller than its glyphs: a quarter of it past the edge is ink past it.
    double allowed = std::max(slack, lines.front().size.height / 4);
    if (CGRectGetMaxY(ink) - CGRectGetMaxY(box) > allowed || box.origin.y - ink.origin.y > allowed)
        walk.findings.push_back(
            { "past-its-cell", path, "its words at " + describe(ink) + ", its cell at " + describe(box) });
}

// Whether a picture's place stays empty where the views beside it show theirs (a goods tile's photo never given,
// under its tile's tags): a blank square where the photo belongs. A place never asked to show a picture, and with no
// ground of its own, is judged by what its parent's other pictures show; a picture on its way, or frames playing,
// are not empty.
// Whether a view draws anything itself or through what it holds: a ground, a picture, words, a control's title or
// picture. A clear view that only takes taps draws nothing.
bool drawsSomething(const UIView& view)
{
    if (!isDrawn(view))
        return false;
    if (auto colour = view.backgroundColor(); colour && colour->alpha() >= 0.05)
        return true;
    if (auto* picture = dynamic_cast<const UIImageView*>(&view);
        picture && picture->displayedImage() && picture->displayedImage()->size().width > 0)
        return true;
    if (auto* label = dynamic_cast<const UILabel*>(&view); label && !label->text().empty())
        return true;
    if (auto* button = dynamic_cast<const UIButton*>(&view);
        button && (!button->currentTitle().empty() || button->currentImage() || button->currentBackgroundImage()))
        return true;
    return std::any_of(view.subviews().begin(), view.subviews().end(),
        [](const Ref<UIView>& subview) { return drawsSomething(*subview); });
}

// An image view that never asked for a picture and is covered by parts of its own that draw (a seat drawn by the
// picture it holds, a count stepper's buttons and field): a control built on an image view, not a picture's place.
bool isContainerOfParts(const UIImageView& view)
{
    auto bounds = view.bounds();
    double area = bounds.size.width * bounds.size.height;
    if (view.hasAskedForImage() || area <= 0)
        return false;
    double covered = 0;
    for (auto& subview : view.subviews()) {
        if (!drawsSomething(*subview))
            continue;
        auto part = CGRectIntersection(subview->frame(), bounds);
        if (!CGRectIsNull(part))
            covered += part.size.width * part.size.height;
    }
    return covered >= area * 0.8;
}

bool isEmptyAmongPictures(const UIImageView& view)
{
    auto shows = [](const UIImageView& picture) {
        auto image = picture.displayedImage();
        return image && image->size().width > 0;
    };
    auto colour = view.backgroundColor();
    auto parent = view.superview();
    // A place that asked for a picture and got none is a missing picture, found as such.
    if (shows(view) || view.isWaitingForImage || (colour && colour->alpha() >= faintestAlpha) || !parent
        || (view.hasAskedForImage() && view.subviews().empty()) || view.bounds().size.width < 24
        || view.bounds().size.height < 24 || isContainerOfParts(view))
        return false;
    return std::any_of(parent->subviews().begin(), parent->subviews().end(), [&](const Ref<UIView>& sibling) {
        auto* picture = dynamic_cast<const UIImageView*>(sibling.get());
        return picture && picture != &view && isDrawn(*picture) && shows(*picture);
    });
}

// Whether a view draws a border and nothing of its own inside it: no ground, text, picture or subview. What it frames
// must then come from the views beside it.
bool isBareFrame(const UIView& view)
{
    auto& layer = *view.layer();
    auto border = layer.effectiveBorderColor();
    auto ground = view.backgroundColor();
    auto bounds = view.bounds().size;
    if (layer.borderWidth < 0.5 || !border || border->alpha() < 0.1 || (ground && ground->alpha() >= 0.05)
        || bounds.width < 8 || bounds.height < 8 || dynamic_cast<const UITextField*>(&view)
        || dynamic_cast<const UIScrollView*>(&view) || dynamic_cast<const UIWebView*>(&view))
        return false;
    if (std::any_of(view.subviews().begin(), view.subviews().end(),
            [](const Ref<UIView>& subview) { return isDrawn(*subview); }))
        return false;
    if (auto* label = dynamic_cast<const UILabel*>(&view))
        return label->text().find_first_not_of(" \n\t") == std::string::npos
            && (!label->attributedText() || label->attributedText()->length() == 0);
    if (auto* picture = dynamic_cast<const UIImageView*>(&view))
        return !picture->displayedImage();
    if (auto* button = dynamic_cast<const UIButton*>(&view))
        return button->currentTitle().empty() && !button->currentImage() && !button->currentBackgroundImage();
    return true;
}

// Words laid below the bottom of a screen that does not scroll, in a part of the screen that runs past its foot (an
// empty result's words under its sign, a sheet's 我知道了 in a body taller than the room left for it): no gesture
// brings them up. A list's rows further down scroll into sight, and a panel waiting below the screen to slide in lies
// in a part that ends with the screen.
void lintBelowTheScreen(Walk& walk, const UILabel& label, const std::string& path)
{
    auto text = label.attributedText() ? label.attributedText()->string() : label.text();
    if (text.find_first_not_of(" \n\t") == std::string::npos)
        return;
    auto ink = textBox(label);
    if (CGRectIsNull(ink) || ink.origin.y < CGRectGetMaxY(walk.screen) - slack)
        return;
    const UIView* seen = nullptr; // The nearest part of the screen holding the words that shows on it.
    for (auto* above = label.superview().get(); above; above = above->superview().get()) {
        if (dynamic_cast<const UIScrollView*>(above))
            return;
        auto place = CGRectIntersection(above->convertRectToView(above->bounds(), nullptr), walk.screen);
        if (!seen && !CGRectIsNull(place) && !CGRectIsEmpty(place))
            seen = above;
    }
    if (seen && CGRectGetMaxY(seen->convertRectToView(seen->bounds(), nullptr)) > CGRectGetMaxY(walk.screen) + slack)
        walk.findings.push_back({ "below-the-screen", path, "its words at " + describe(ink) });
}

void walkView(Walk& walk, const Ref<UIView>& view, CGRect clip, const std::string& path, bool isPlacedElsewhere = false,
    CGRect fixedClip = everywhere)
{
    if (!isDrawn(*view))
        return;
    ++walk.order;
    walk.holdsPage = walk.holdsPage || view->isKindOfClass("UIWebView");
    if (std::string_view(view->className()) == "MBProgressHUD")
        walk.indicators.push_back(view->convertRectToView(view->bounds(), nullptr));
    // A text box being typed into is what the page shows, empty or not.
    walk.holdsInput = walk.holdsInput
        || ((dynamic_cast<UITextView*>(view.get()) || dynamic_cast<UITextField*>(view.get()))
            && view->isFirstResponder());
    // A layer transform (a page pushed back behind a sheet) or an animation in flight (a note closing into the
    // screen's middle) draws the view elsewhere than its frame says; where the tree cannot tell, the edge is not
    // judged.
    isPlacedElsewhere = isPlacedElsewhere || !CATransform3DIsIdentity(view->layer()->transform)
        || !view->layer()->animationKeys().empty();
    walk.isMoving = walk.isMoving || !view->layer()->animationKeys().empty();
    auto onScreen = view->convertRectToView(view->bounds(), nullptr);
    auto shown = CGRectIntersection(CGRectIntersection(onScreen, clip), walk.screen);
    bool isLeaf = view->subviews().empty();
    if (auto* label = dynamic_cast<UILabel*>(view.get()); label && CGRectIsEmpty(shown) && !isPlacedElsewhere)
        lintBelowTheScreen(walk, *label, path);
    if (!CGRectIsEmpty(shown)) {
        // A view whose content runs off the screen where nothing clips it: a person sees it cut by the glass.
        bool hasContent = dynamic_cast<UILabel*>(view.get()) || dynamic_cast<UIImageView*>(view.get())
            || dynamic_cast<UIButton*>(view.get());
        // A label is seen by its text: a frame wider than the screen holding a text that ends inside cuts nothing.
        auto drawn = dynamic_cast<UILabel*>(view.get()) ? textBox(static_cast<UILabel&>(*view)) : onScreen;
        auto inside = CGRectIntersection(drawn, walk.screen);
        auto unclipped = CGRectIntersection(onScreen, clip);
        bool isClippedAbove = onScreen.size.width - unclipped.size.width > slack
            || onScreen.size.height - unclipped.size.height > slack;
        if (hasContent && isLeaf && !isClippedAbove && !isPlacedElsewhere && !CGRectIsNull(drawn)
            && (drawn.size.width - inside.size.width > slack || drawn.size.height - inside.size.height > slack))
            walk.findings.push_back({ "past-the-edge", path, "at " + describe(onScreen) });
        if (auto label = dynamicCast<UILabel>(view)) {
            lintLabel(walk, label, shown, path, isPlacedElsewhere);
            // A text cut by a parent that clips it where nothing scrolls (a tile, a card, a badge): part of the words
            // is gone for good. Scrolled content cut by its list's edge comes back when the list moves.
            auto ink = CGRectIntersection(textBox(*label), walk.screen);
            auto kept = CGRectIntersection(ink, fixedClip);
            if (!isPlacedElsewhere && !CGRectIsNull(ink) && !CGRectIsNull(kept) && !CGRectIsEmpty(kept)
                && (ink.size.width - kept.size.width > slack || ink.size.height - kept.size.height > slack)
                && !label->truncatesOnPurpose())
                walk.findings.push_back({ "clipped-text", path, "shows " + describe(kept) + " of " + describe(ink) });
            lintPastItsCell(walk, *label, path, isPlacedElsewhere);
        }
        if (auto imageView = dynamicCast<UIImageView>(view);
            imageView && isLeaf && imageView->bounds().size.width > slack && imageView->bounds().size.height > slack) {
            // A view playing its frames (an upload's waves) shows the frame of the moment, with no still picture.
            auto image = imageView->displayedImage();
            auto colour = imageView->backgroundColor();
            // Only a view that asked for a picture misses one; a picture on its way is not missing yet.
            bool showsNothing = imageView->hasAskedForImage() && !imageView->isWaitingForImage
                && (!image || image->size().width <= 0) && (!colour || colour->alpha() < faintestAlpha);
            if (showsNothing)
                walk.findings.push_back({ "missing-picture", path, "at " + describe(onScreen) });
        }
        // A picture's place with no picture in it, whatever it holds besides (its loading sign), beside pictures.
        if (auto* imageView = dynamic_cast<UIImageView*>(view.get()); imageView && isEmptyAmongPictures(*imageView))
            walk.findings.push_back({ "empty-picture", path, "at " + describe(onScreen) });
        bool drawsPicture = false;
        if (auto* imageView = dynamic_cast<UIImageView*>(view.get()))
            drawsPicture = imageView->displayedImage() && imageView->displayedImage()->size().width > 0;
        else if (auto* button = dynamic_cast<UIButton*>(view.get()))
            drawsPicture = button->currentBackgroundImage() != nullptr;
        if (drawsPicture)
            walk.pictures.push_back({ view, shown, path, walk.order, isPlacedElsewhere });
        if (auto colour = view->backgroundColor(); colour && colour->alpha() * view->alpha() >= 0.05
            && colour->alpha() * view->alpha() < 0.95 && !colour->patternImage())
            walk.veils.push_back({ view, shown, path, walk.order, isPlacedElsewhere });
        else if (colour && colour->alpha() * view->alpha() >= 0.95)
            walk.grounds.push_back({ view, shown, path, walk.order, isPlacedElsewhere });
        if (isBareFrame(*view))
            walk.frames.push_back({ view, shown, path, walk.order, isPlacedElsewhere });
        if (dynamic_cast<UITextField*>(view.get()) || dynamic_cast<UITextView*>(view.get()))
            ++walk.fieldsShown;
        if (auto* field = dynamic_cast<UITextField*>(view.get()); field && field->isFirstResponder())
            walk.inputs.push_back({ view, shown, path, walk.order, isPlacedElsewhere });
        if (UIDriver::drawsFrost(*view))
            walk.frosted.push_back({ view, shown, path, walk.order, isPlacedElsewhere });
        if (!dynamic_cast<UIScrollView*>(view.get()) && shown.size.width >= walk.screen.size.width - slack
            && shown.size.height >= 36 && shown.size.height <= 120
            && std::abs(CGRectGetMaxY(shown) - CGRectGetMaxY(walk.screen)) <= slack)
            walk.footBars.push_back({ view, shown, path, walk.order, isPlacedElsewhere });
        auto before = walk.findings.size();
        lintStretch(walk, *view, path);
        if (walk.findings.size() == before)
            lintPictureScale(walk, *view, path);
        if (auto button = dynamicCast<UIButton>(view)) {
            lintDisabledButton(walk, *button, path);
            if (!button->currentTitle().empty())
                walk.titledButtons.push_back({ view, shown, path, walk.order, isPlacedElsewhere });
        }
        // A stand-in left after its load ended without a picture; one still on its way is judged no further.
        if (auto* imageView = dynamic_cast<UIImageView*>(view.get());
            imageView && imageView->showsStandIn && !imageView->isWaitingForImage)
            walk.findings.push_back({ "stand-in-picture", path, "at " + describe(onScreen) });
        if (auto* page = dynamic_cast<UIWebView*>(view.get()))
            lintPagePictures(walk, *page, path);
    }
    if (view->clipsToBounds())
        clip = CGRectIntersection(clip, onScreen);
    if (dynamic_cast<UIScrollView*>(view.get()))
        fixedClip = everywhere;
    else if (view->clipsToBounds())
        fixedClip = CGRectIntersection(fixedClip, onScreen);
    if (CGRectIsEmpty(clip))
        return;
    auto& subviews = view->subviews();
    for (size_t index = 0; index < subviews.size(); ++index)
        walkView(
            walk, subviews[index], clip, path + "/" + pathStep(*subviews[index], index), isPlacedElsewhere, fixedClip);
}

double luminance(const double colour[3])
{
    double total = 0;
    const double weights[3] = { 0.2126, 0.7152, 0.0722 };
    for (int i = 0; i < 3; ++i) {
        double c = std::clamp(colour[i], 0.0, 1.0);
        total += weights[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return total;
}

}

using namespace ScreenLintWalk;

double ScreenLint::contrastRatio(const double first[3], const double second[3])
{
    double a = luminance(first);
    double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::vector<LintFinding> ScreenLint::findingsOf(const Ref<UIView>& root, CGSize screen)
{
    Walk walk;
    walk.screen = CGRectMake(0, 0, screen.width, screen.height);
    walk.isInTransition = ViewControllerTransitions::isAnyInFlight();
    walk.draw = [root](const std::vector<const UIView*>& leftOut) {
        return LayerRenderer::renderView(*root, 1, LayerRenderer::Texts::Left, leftOut);
    };
    root->layoutIfNeeded();
    walkView(walk, root, everywhere, pathStep(*root, 0));
    lintOverlaps(walk);
    lintFrostedBars(walk);
    lintContrast(walk);
    lintFaintMessage(walk);
    lintRowsThroughBars(walk);
    lintCaretOutOfSight(walk);
    lintLivePayOnLapsed(walk);
    lintToastRepeats(walk);
    lintCoveredTexts(walk);
    lintCoveredButtons(walk);
    lintEmptyFrames(walk);
    lintSamePictures(walk);
    lintBlankPictures(walk);
    lintFaintSigns(walk);
    lintAboveVeils(walk);
    lintAlerts(walk);
    ScreenLintLayoutRules::addFindingsOfTree(walk.findings, root, pathStep(*root, 0), walk.screen);
    return walk.findings;
}

std::string ScreenLint::pathStepOf(const UIView& view, size_t index) { return pathStep(view, index); }

std::vector<LintFinding> ScreenLint::findingsOfScreen()
{
    auto screen = UIScreen::mainScreen()->bounds().size;
    Walk walk;
    walk.screen = CGRectMake(0, 0, screen.width, screen.height);
    walk.isInTransition = ViewControllerTransitions::isAnyInFlight();
    walk.draw = [](const std::vector<const UIView*>& leftOut) {
        return LayerRenderer::renderWindows(1, LayerRenderer::Texts::Left, leftOut);
    };
    size_t index = 0;
    for (auto& window : UIApplication::sharedApplication()->windows()) {
        // A window slid off the screen (a panel closed to the side) shows nothing of itself.
        if (!window->isHidden() && CGRectIntersectsRect(window->frame(), walk.screen)) {
            window->layoutIfNeeded();
            walkView(walk, window, everywhere, pathStep(*window, index));
            ScreenLintLayoutRules::addFindingsOfTree(walk.findings, window, pathStep(*window, index), walk.screen);
        }
        ++index;
    }
    lintOverlaps(walk);
    lintFrostedBars(walk);
    lintContrast(walk);
    lintFaintMessage(walk);
    lintRowsThroughBars(walk);
    lintCaretOutOfSight(walk);
    lintLivePayOnLapsed(walk);
    lintToastRepeats(walk);
    lintCoveredTexts(walk);
    lintCoveredButtons(walk);
    lintEmptyFrames(walk);
    lintSamePictures(walk);
    lintBlankPictures(walk);
    lintFaintSigns(walk);
    lintBlankScreen(walk);
    lintBarePage(walk);
    lintAboveVeils(walk);
    lintAlerts(walk);
    ScreenLintLayoutRules::addWayOutFindings(walk.findings);
    return walk.findings;
}
