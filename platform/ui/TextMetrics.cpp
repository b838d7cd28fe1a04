#include "platform/ui/TextMetrics.h"

#include "platform/core/BoundedMemo.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIFont.h"

#include <unicode/uchar.h>

#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>

namespace {

// Advances of the ASCII characters from 0x20 to 0x7E, in sixteenths of the font size.
constexpr unsigned char asciiAdvances[95] = {
    4, 4, 5, 9, 9, 9, 9, 4, 5, 5, 9, 9, 4, 5, 4, 5, // Space ! " # $ % & ' ( ) * + , - . /
    8, 8, 8, 8, 8, 8, 8, 8, 8, 8, // 0 … 9
    4, 4, 9, 9, 9, 9, 9, // : ; < = > ? @
    10, 10, 10, 10, 10, 10, 10, 10, 4, 10, 10, 10, 14, // A … M
    10, 10, 10, 10, 10, 10, 10, 10, 10, 14, 10, 10, 10, // N … Z
    5, 5, 5, 9, 9, 4, // [ \ ] ^ _ `
    8, 8, 8, 8, 8, 5, 8, 8, 4, 4, 8, 4, 12, // a … m
    8, 8, 8, 8, 5, 8, 5, 8, 8, 12, 8, 8, 8, // n … z
    5, 4, 5, 9, // { | } ~
};

double advanceFraction(char32_t c)
{
    if (c >= 0x20 && c <= 0x7E)
        return asciiAdvances[c - 0x20] / 16.0;
    if (c == '\t')
        return 1;
    if (c < 0x20 || (c >= 0x7F && c < 0xA0))
        return 0;
    if (c == 0x2026 || c == 0x2014)
        return 1;
    if (c >= 0x1F1E6 && c <= 0x1F1FF) // Regional indicators: two make one flag.
        return 0.5;
    UChar32 character = static_cast<UChar32>(c);
    if (u_hasBinaryProperty(character, UCHAR_EMOJI_MODIFIER))
        return 0;
    int category = u_charType(character);
    if (category == U_NON_SPACING_MARK || category == U_ENCLOSING_MARK || category == U_FORMAT_CHAR)
        return 0;
    int width = u_getIntPropertyValue(character, UCHAR_EAST_ASIAN_WIDTH);
    if (width == U_EA_WIDE || width == U_EA_FULLWIDTH)
        return 1;
    if (u_hasBinaryProperty(character, UCHAR_EMOJI_PRESENTATION))
        return 1;
    return 0.5;
}

TextLayout::Options optionsForFont(const Ref<UIFont>& font)
{
    TextLayout::Options options;
    options.defaultFont = font;
    return options;
}

CGSize roundedUp(CGSize size) { return { std::ceil(size.width), std::ceil(size.height) }; }

// Sizes of texts laid out in a box, by everything a size depends on: cells measure the same texts for their heights
// on every reload and every visit, and a layout costs a hundred times a lookup. A font's metrics follow from its name
// and size alone, so an entry never goes stale.
// A lookup probes with views of the texts and builds the key only to keep a new size.
using MeasuredSizeKey = std::tuple<std::string, std::string, double, double, double, int>;
using MeasuredSizeProbe = std::tuple<std::string_view, std::string_view, double, double, double, int>;

MeasuredSizeProbe measuredSizeProbe(const std::string& text, const Ref<UIFont>& font, CGSize box, NSLineBreakMode mode)
{
    return { text, font ? std::string_view(font->fontName()) : std::string_view(), font ? font->pointSize() : 0,
        box.width, box.height, static_cast<int>(mode) };
}

MeasuredSizeKey measuredSizeKey(const MeasuredSizeProbe& probe)
{
    auto& [text, fontName, pointSize, width, height, mode] = probe;
    return { std::string(text), std::string(fontName), pointSize, width, height, mode };
}

BoundedMemo<MeasuredSizeKey, CGSize, TextTupleLess>& measuredSizes()
{
    static auto* sizes = new BoundedMemo<MeasuredSizeKey, CGSize, TextTupleLess>(4096);
    return *sizes;
}

// Keys of measures without a box, apart from every line break mode: one line's size and a text's width.
constexpr int oneLineMeasure = -1;
constexpr int widthMeasure = -2;

// The kept measure, or the one made and kept; a font size that is not a number orders nothing, so it is measured
// every time.
CGSize keptMeasure(const std::string& text, const Ref<UIFont>& font, int measure, const std::function<CGSize()>& make)
{
    if (font && std::isnan(font->pointSize()))
        return make();
    auto probe = measuredSizeProbe(text, font, CGSizeZero, NSLineBreakMode::ByWordWrapping);
    std::get<5>(probe) = measure;
    if (auto known = measuredSizes().find(probe))
        return *known;
    auto size = make();
    measuredSizes().keep(measuredSizeKey(probe), size);
    return size;
}

}

double TextMetrics::advanceOfCharacter(char32_t character, const UIFont& font)
{
    return advanceFraction(character) * font.pointSize();
}

double TextMetrics::widthOfText(const std::string& text, const UIFont& font)
{
    auto sized = font.fontWithSize(font.pointSize());
    return keptMeasure(text, sized, widthMeasure, [&] {
        auto options = optionsForFont(sized);
        return CGSizeMake(TextLayout(text, sized, options).size().width, 0);
    }).width;
}

CGSize TextMetrics::sizeWithFont(const std::string& text, const Ref<UIFont>& font)
{
    if (text.empty())
        return CGSizeZero;
    return keptMeasure(text, font, oneLineMeasure, [&] {
        auto options = optionsForFont(font);
        options.numberOfLines = 1;
        return roundedUp(TextLayout(text, font, options).size());
    });
}

CGSize TextMetrics::sizeWithFont(
    const std::string& text, const Ref<UIFont>& font, CGSize constrainedSize, NSLineBreakMode lineBreakMode)
{
    if (text.empty())
        return CGSizeZero;
    // A box that is not a number orders nothing, so it is laid out every time.
    bool isKept = !std::isnan(constrainedSize.width) && !std::isnan(constrainedSize.height)
        && !(font && std::isnan(font->pointSize()));
    auto probe = measuredSizeProbe(text, font, constrainedSize, lineBreakMode);
    if (auto known = isKept ? measuredSizes().find(probe) : std::nullopt)
        return *known;
    auto options = optionsForFont(font);
    options.width = constrainedSize.width;
    options.height = constrainedSize.height;
    options.lineBreakMode = lineBreakMode;
    options.overrideLineBreakMode = true;
    auto size = roundedUp(TextLayout(text, font, options).size());
    if (isKept)
        measuredSizes().keep(measuredSizeKey(probe), size);
    return size;
}

CGSize TextMetrics::sizeWithFont(
    const std::string& text, const Ref<UIFont>& font, double width, NSLineBreakMode lineBreakMode)
{
    if (text.empty())
        return CGSizeZero;
    auto options = optionsForFont(font);
    options.width = width;
    options.numberOfLines = 1;
    options.lineBreakMode = lineBreakMode;
    options.overrideLineBreakMode = true;
    return roundedUp(TextLayout(text, font, options).size());
}

CGRect TextMetrics::boundingRectWithSize(
    const std::string& text, CGSize size, NSStringDrawingOptions options, const NSAttributes& attributes)
{
    return boundingRectWithSize(*NSAttributedString::create(text, attributes), size, options);
}

CGRect TextMetrics::boundingRectWithSize(const NSAttributedString& text, CGSize size, NSStringDrawingOptions options)
{
    if (!text.length())
        return CGRectZero;
    TextLayout::Options layoutOptions;
    if (options & NSStringDrawingUsesLineFragmentOrigin) {
        layoutOptions.width = size.width;
        if (options & NSStringDrawingTruncatesLastVisibleLine)
            layoutOptions.height = size.height;
    }
    TextLayout layout(text, layoutOptions);
    return { CGPointZero, layout.size() };
}

long TextMetrics::numberOfLines(
    const std::string& text, const Ref<UIFont>& font, double width, NSLineBreakMode lineBreakMode)
{
    if (text.empty())
        return 0;
    auto options = optionsForFont(font);
    options.width = width;
    options.lineBreakMode = lineBreakMode;
    options.overrideLineBreakMode = true;
    return static_cast<long>(TextLayout(text, font, options).lines().size());
}
