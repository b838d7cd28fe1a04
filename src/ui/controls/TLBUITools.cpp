/*
 * Helpers shared by screens and controls: they measure and cut text, fit sizes, build small views
 * and styled strings, find a view's controller, and show or hide the bottom bar and progress
 * overlays. Text is measured in two ways: getTextFrameWithText picks one by system version and
 * remembers the sizes, while the row counting and cutting use sizeWithFont on every version. The
 * memo of sizes is the one piece of state kept here. Parts of the app above this layer are reached
 * by class and method name.
 */
#include "src/ui/controls/TLBUITools.h"

#include "src/foundation/TLBCheckRule.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/BoundedMemo.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/core/Value.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIViewController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>

TULO_REGISTER_CLASS(TLBUITools)

namespace {

// The older single-font measuring that the cutting rules use: character wrapping within the width.
CGSize measureWrapped(const std::string& text, const Ref<UIFont>& font, CGSize constraint)
{
    return TextMetrics::sizeWithFont(text, font, constraint, NSLineBreakMode::ByCharWrapping);
}

// Heights are rounded up in single precision, then written with two decimals.
std::string heightText(double height)
{
    // A height of 35.2 is written as 36.00: the ceiling is taken first, so the decimals are zeros.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(std::ceil(static_cast<float>(height))));
    return buffer;
}

// A started row counts as a whole one: with rows 18 high, 36 gives 2 and 36.5 gives 3. Single
// precision absorbs tiny excesses, so 2.00000001 rows stay 2.
long roundedUpRows(double height, double rowHeight)
{
    return static_cast<long>(std::ceil(static_cast<float>(height / rowHeight)));
}

// The values are all strings, including the numbers and the Y or N flag, so a reader has to
// compare or parse text.
Json truncationRecord(const std::string& text, double height, long rows, bool isOverMaxRow)
{
    return Json { { "str", text }, { "height", heightText(height) }, { "rows", std::to_string(rows) },
        { "iSoverMaxRow", isOverMaxRow ? "Y" : "N" } };
}

}

bool TLBUITools::tlCheckURL(std::string_view text) { return TLBCheckRule::tlCheckURL(text); }

// An empty text is refused here, before the rule is asked.
bool TLBUITools::tlCheckImageURL(std::string_view text) { return !text.empty() && TLBCheckRule::tlCheckImageURL(text); }

double TLBUITools::scaleAdaptWidth(double pixels) { return TLBTool::scaleAdaptWidth(pixels); }

namespace {

// Rows are measured each time their table reloads and again when they are shown, mostly with the same texts: a
// measure depends on nothing but its inputs (TextMetrics is deterministic), so the last ones are kept by all of
// them.
using TextFrameKey = std::tuple<std::string, std::string, double, double, double, int, bool>;

BoundedMemo<TextFrameKey, CGSize, TextTupleLess>& textFrameMemo()
{
    // Allocated once and not deleted, so the memo is still usable by code that runs while static
    // objects are destroyed at exit.
    static auto* memo = new BoundedMemo<TextFrameKey, CGSize, TextTupleLess>(2048);
    return *memo;
}

CGSize measureTextFrame(
    const std::string& text, const Ref<UIFont>& font, CGSize constraint, NSLineBreakMode lineBreakMode, bool isLegacy)
{
    if (isLegacy)
        return TextMetrics::sizeWithFont(text, font, constraint, lineBreakMode);
    // The newer measuring ignores the line-break mode.
    NSAttributes attributes;
    // Without a font no attribute is passed, and the measuring falls back on its own default.
    if (font)
        attributes[NSFontAttributeName] = Value(font);
    auto rect = TextMetrics::boundingRectWithSize(text, constraint,
        NSStringDrawingUsesLineFragmentOrigin | NSStringDrawingUsesFontLeading
            | NSStringDrawingTruncatesLastVisibleLine,
        attributes);
    // Rounded up to whole points so that a view given this size does not clip the text: 100.2 by
    // 17.9 becomes 101 by 18. The older branch above returns its size as measured.
    return { std::ceil(static_cast<float>(rect.size.width)), std::ceil(static_cast<float>(rect.size.height)) };
}

}

CGSize TLBUITools::getTextFrameWithText(
    const std::string& text, const Ref<UIFont>& font, CGSize constraint, NSLineBreakMode lineBreakMode)
{
    bool isLegacy = ControlStyle::systemVersion() < 7.0;
    // Probed with views of the texts: the key is built only to keep a new size.
    std::tuple<std::string_view, std::string_view, double, double, double, int, bool> probe { text,
        font ? std::string_view(font->fontName()) : std::string_view(), font ? font->pointSize() : -1, constraint.width,
        constraint.height, static_cast<int>(lineBreakMode), isLegacy };
    // The key holds a font's name and point size, so separate but equal font objects share an
    // entry; no font is an empty name with size -1. An input added to the measuring has to be
    // added to the key as well, or a size measured for other inputs would be returned.
    if (auto known = textFrameMemo().find(probe))
        return *known;
    auto size = measureTextFrame(text, font, constraint, lineBreakMode, isLegacy);
    auto& [probedText, fontName, pointSize, width, height, mode, legacy] = probe;
    // The strings are copied here because the entry outlives the caller's text, which the probe
    // only points into.
    textFrameMemo().keep(
        TextFrameKey { std::string(probedText), std::string(fontName), pointSize, width, height, mode, legacy }, size);
    return size;
}

long TLBUITools::getTextAllRowWithText(
    const std::string& text, const Ref<UIFont>& font, CGSize constraint, NSLineBreakMode lineBreakMode)
{
    // The height is rounded up before the division, whose result is cut to a whole number. With
    // rows of 17.9, three lines measure 53.7, which becomes 54 and gives 3; a sum a hair below
    // 53.7 would otherwise give 2.
    double height = std::ceil(TextMetrics::sizeWithFont(text, font, constraint, lineBreakMode).height);
    double rowHeight = TextMetrics::sizeWithFont("测", font, constraint, lineBreakMode).height;
    // Also keeps the division below from dividing by zero.
    if (rowHeight <= 0)
        return 0;
    return static_cast<long>(height / rowHeight);
}

// Tries the results in order of preference: the whole text with the suffix, then a beginning of
// the text with "..." and the suffix, then "..." with the suffix, and last the suffix alone. A
// result is measured against maxRows times the height of one full-width character.
Json TLBUITools::getTrunkStringForMore(
    const std::string& text, const std::string& suffix, double width, double fontSize, long maxRows)
{
    auto font = UIFont::systemFontOfSize(fontSize);
    const CGSize constraint { width, 10000 };
    auto character = measureWrapped("空", font, { 100, 100 });
    double limit = static_cast<double>(maxRows) * character.height;

    auto full = text + suffix;
    double fullHeight = measureWrapped(full, font, constraint).height;
    if (fullHeight <= limit)
        return truncationRecord(full, fullHeight, roundedUpRows(fullHeight, character.height), false);

    auto tail = "..." + suffix;
    size_t length = Text::utf16Length(text);
    // Estimates how many full-width characters fill the permitted rows: 3 rows of width 300 with
    // characters 15 wide give 900 / 15 = 60. Narrower characters leave room for more, which the
    // loop below finds.
    long guess = character.width > 0
        ? static_cast<long>(std::floor(std::floor(static_cast<double>(maxRows) * width) / character.width))
        : 0;
    // The search only moves forward from the guess. A cut before the first character (a guess of 0 that is
    // already too high) has no place to go, and falls through to the tail alone.
    if (guess >= 0 && static_cast<size_t>(guess) <= length) {
        for (size_t count = static_cast<size_t>(guess); count <= length; ++count) {
            // The tail is measured along with each candidate because it takes up room too. If 60
            // to 63 characters fit and 64 do not, the text is cut to 63.
            if (measureWrapped(Text::substringToIndex(text, count) + tail, font, constraint).height <= limit)
                continue;
            // The count is unsigned, so taking 1 from 0 below would wrap round to a huge index.
            if (count == 0)
                break;
            // The record carries the permitted height and row count here, not a new measurement of
            // the cut text.
            return truncationRecord(Text::substringToIndex(text, count - 1) + tail, limit, maxRows, true);
        }
    }
    // Reached, for instance, when a short text with many line breaks is too high although the
    // guess lies beyond its end. The text itself is then left out.
    double tailHeight = measureWrapped(tail, font, constraint).height;
    if (tailHeight <= limit)
        return truncationRecord(tail, tailHeight, roundedUpRows(tailHeight, character.height), false);
    return truncationRecord(suffix, limit, maxRows, true);
}

std::string TLBUITools::spaceStringWithImage(const Ref<UIImage>& image, const Ref<UIFont>& font)
{
    if (!image || image->size().width == 0 || !font)
        return {};
    // The advance of one blank, rounded up as the measuring rounds: laid out alone, a blank would hang at the
    // end of its line and measure nothing.
    double blank = std::ceil(static_cast<float>(TextMetrics::advanceOfCharacter(U' ', *font)));
    // Keeps the division below away from a zero width.
    if (blank <= 0)
        return {};
    // The cast drops the fraction, and the 2 added makes up for it: an image 42 wide with blanks
    // of 5 gives 10.4, so 10 blanks.
    auto count = static_cast<long>(image->size().width / blank + 2);
    // A negative count would turn into a huge length in the unsigned conversion, so it is raised
    // to 0 first.
    return std::string(static_cast<size_t>(std::max(count, 0L)), ' ');
}

// Both sides are multiplied by one factor, which keeps the proportions. For 200 by 100 in a box of
// 100 by 100 the ratios are 2 and 1, so the factor is 1/2 and the result 100 by 50. The bounding
// size must have no zero side, since both are divisors.
CGSize TLBUITools::size(CGSize size, CGSize boundingSize)
{
    float widthRatio = static_cast<float>(size.width / boundingSize.width);
    float heightRatio = static_cast<float>(size.height / boundingSize.height);
    float factor
        = widthRatio < 1 && heightRatio < 1 ? std::max(widthRatio, heightRatio) : 1 / std::max(widthRatio, heightRatio);
    return { size.width * factor, size.height * factor };
}

Ref<UILabel> TLBUITools::getCellCommonLabelWithSize(
    const CGRect& frame, const Ref<UIColor>& textColor, double fontSize, const std::string& text)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setText(text);
    label->setTextColor(textColor);
    label->setBackgroundColor(UIColor::clearColor());
    label->setTextAlignment(NSTextAlignment::Left);
    // No limit on lines, with wrapping by character as in measureWrapped, so long text runs on to
    // further lines within the frame's width.
    label->numberOfLines = 0;
    label->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    label->setFont(UIFont::systemFontOfSize(fontSize));
    return label;
}

Ref<UIButton> TLBUITools::getBlackBackButton(const std::string& title)
{
    double titleWidth = TextMetrics::sizeWithFont(title, UIFont::systemFontOfSize(14)).width;
    // The title gets 20 points of room, within 50 to 78 in all. A title 40 wide gives a button of
    // 60; one of 70 is held at 78, which leaves the label 58 and shortens the title in the middle.
    double width = std::clamp(std::floor(titleWidth + 20), 50.0, 78.0);
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    // While this button is being pressed, other views in the window receive no touches.
    button->exclusiveTouch = true;
    button->setFrame(CGRectMake(0, 0, width, 30));
    if (auto image = UIImage::imageNamed("shaixuan-fahui")) {
        // The left 30 and top 10 points keep their shape and the middle stretches, so one image
        // serves the different widths. If it cannot be loaded, the button is still returned,
        // without a background.
        auto stretched = image->stretchableImageWithLeftCapWidth(30, 10);
        button->setBackgroundImage(stretched, UIControlState::Normal);
        button->setBackgroundImage(stretched, UIControlState::Highlighted);
    }
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectMake(12, 0, width - 20, 30));
    label->setBackgroundColor(UIColor::clearColor());
    label->setFont(UIFont::boldSystemFontOfSize(14));
    label->setTextColor(UIColor::whiteColor());
    label->setTextAlignment(NSTextAlignment::Center);
    label->setLineBreakMode(NSLineBreakMode::ByTruncatingMiddle);
    label->shadowOffset = { 0, -1 };
    label->shadowColor = UIColor::colorWithWhite(0, 0.8);
    label->setText(title);
    button->addSubview(label);
    return button;
}

Ref<NSAttributedString> TLBUITools::attributedthestring(const std::string& first, const std::string& second,
    const std::vector<Ref<UIColor>>& colors, const std::vector<Ref<UIFont>>& fonts)
{
    auto result = NSMutableAttributedString::create(first + " " + second);
    size_t firstLength = Text::utf16Length(first);
    // The parts are the first text, the blank and the second text, in UTF-16 units: "ab" and "cde"
    // give the ranges (0, 2), (2, 1) and (3, 3). Entry 1 of colors and fonts therefore belongs to
    // the blank, and the second text uses entry 2.
    const NSRange parts[] = { { 0, firstLength }, { firstLength, 1 }, { firstLength + 1, Text::utf16Length(second) } };
    for (size_t index = 0; index < std::size(parts); ++index) {
        // A list may be shorter than three or hold null entries; those parts are left without the
        // attribute.
        if (index < colors.size() && colors[index])
            result->addAttribute(NSForegroundColorAttributeName, Value(colors[index]), parts[index]);
        if (index < fonts.size() && fonts[index])
            result->addAttribute(NSFontAttributeName, Value(fonts[index]), parts[index]);
    }
    return result;
}

Ref<UIViewController> TLBUITools::getCurVCWithView(const Ref<UIView>& view)
{
    if (!view)
        return nullptr;
    // The walk starts at the superview, so the view's own next responder is not looked at. The
    // nearest ancestor whose next responder is a controller decides.
    for (auto ancestor = view->superview(); ancestor; ancestor = ancestor->superview()) {
        if (auto controller = std::dynamic_pointer_cast<UIViewController>(ancestor->nextResponder()))
            return controller;
    }
    return nullptr;
}

// The answer is the reverse of isSupportShouShiBack: true means the screen refuses. A null
// controller or one of an unrelated class gives false.
bool TLBUITools::notAllowUseHandleBack(const Ref<NSObject>& controller)
{
    if (!controller)
        return false;
    if (auto screen = std::dynamic_pointer_cast<SBViewController>(controller))
        return !screen->isSupportShouShiBack;
    // The hybrid page screens live in a higher layer: they are asked by name.
    if (controller->isKindOfClass("TLFBybridBaseVC")) {
        auto answer = controller->performSelector("isSupportShouShiBack", {});
        auto* json = answer.json();
        // Only a JSON boolean false counts as a refusal; a missing answer or one of another type
        // gives false here.
        return json && json->is_boolean() && !json->get<bool>();
    }
    return false;
}

// The class and method are looked up by these strings, so renaming either has to be repeated here.
// The two values match the two colons in order: show, then animated.
void TLBUITools::showBottomView(bool show, bool animated)
{
    // The tab bar manager belongs to the app shell, above this layer.
    ClassRegistry::shared().perform("TPTabBarManager", "showBottomView:animation:", { Value(show), Value(animated) });
}

void TLBUITools::showBottomView(bool show) { showBottomView(show, true); }

// Returns null when there is no view, so a caller that goes on to use the overlay has to check for
// it.
Ref<MBProgressHUD> TLBUITools::showHud(const Ref<UIView>& view, const std::string& text)
{
    if (!view)
        return nullptr;
    auto hud = MBProgressHUD::showHUDAddedTo(view, true);
    hud->setLabelText(text);
    hud->setColor(UIColor::colorWithWhite(0, 0.7));
    return hud;
}

// Removes all overlays on the view, including those added by other callers, so the Ref from
// showHud is not needed.
void TLBUITools::hideHUDForView(const Ref<UIView>& view)
{
    if (view)
        MBProgressHUD::hideAllHUDsForView(view, true);
}
