#include "platform/ui/UILabel.h"

#include "platform/core/BoundedMemo.h"
#include "platform/core/Registration.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>

TULO_REGISTER_CLASS(UILabel)

namespace {

constexpr double defaultFontSize = 17;

// A copy of the text with `change` made to the paragraph style of every run; runs without one start from the
// default style.
Ref<NSAttributedString> withLabelParagraphStyleChange(
    const NSAttributedString& text, const std::function<void(NSMutableParagraphStyle&)>& change)
{
    auto copy = text.mutableCopy();
    text.enumerateAttribute(
        NSParagraphStyleAttributeName, { 0, copy->length() }, [&](const Value& value, NSRange range, bool*) {
            auto current = value.objectAs<NSParagraphStyle>();
            auto style = current ? current->mutableCopy() : NSParagraphStyle::defaultParagraphStyle()->mutableCopy();
            change(*style);
            copy->addAttribute(NSParagraphStyleAttributeName, Value(style), range);
        });
    return copy;
}

// Sizes of plain texts laid out as a label lays them out, by everything such a size depends on: buttons and cells
// measure the same titles on every layout pass, and a layout costs many times a lookup. A font's metrics follow
// from its name and size alone, so an entry never goes stale. The key holds its texts; a lookup compares views of
// the caller's, so that only a size not yet kept copies them.
template <class Text> struct LabelSizeFields {
    Text text;
    Text fontName;
    double pointSize;
    double width;
    double height;
    long lines;
    int mode;
    int alignment;

    auto viewed() const
    {
        return std::tuple<std::string_view, std::string_view, double, double, double, long, int, int> { text, fontName,
            pointSize, width, height, lines, mode, alignment };
    }
};
template <class A, class B> bool operator<(const LabelSizeFields<A>& a, const LabelSizeFields<B>& b)
{
    return a.viewed() < b.viewed();
}
using LabelSizeKey = LabelSizeFields<std::string>;
using LabelSizeProbe = LabelSizeFields<std::string_view>;

BoundedMemo<LabelSizeKey, CGSize>& labelSizes()
{
    static auto* sizes = new BoundedMemo<LabelSizeKey, CGSize>(2048);
    return *sizes;
}

// The size `measure` gives, kept for a plain text; a box or font size that is not a number (which orders nothing) is
// measured every time. The measure is called in place, not boxed: a lookup that finds the size allocates nothing.
template <class Measure>
CGSize keptLabelSize(const std::string& text, const Ref<UIFont>& font, double width, double height, long lines,
    NSLineBreakMode mode, NSTextAlignment alignment, const Measure& measure)
{
    if (!font || std::isnan(width) || std::isnan(height) || std::isnan(font->pointSize()))
        return measure();
    LabelSizeProbe probe { text, font->fontName(), font->pointSize(), width, height, lines, static_cast<int>(mode),
        static_cast<int>(alignment) };
    if (auto known = labelSizes().find(probe))
        return *known;
    auto size = measure();
    labelSizes().keep(LabelSizeKey { text, font->fontName(), font->pointSize(), width, height, lines,
                          static_cast<int>(mode), static_cast<int>(alignment) },
        size);
    return size;
}
}

UILabel::UILabel()
    : _font(UIFont::systemFontOfSize(defaultFontSize))
    , _textColor(UIColor::blackColor())
{
    userInteractionEnabled = false;
}

void UILabel::setText(const std::string& text)
{
    setNeedsDisplay();
    _text = text;
    _hasAttributedText = false;
    rebuildAttributedText();
}

void UILabel::setAttributedText(const Ref<NSAttributedString>& text)
{
    setNeedsDisplay();
    if (!text) {
        setText({});
        return;
    }
    // The label keeps its own copy, as the platform's does: later changes to the caller's text do not show.
    _attributedText = text->mutableCopy();
    _isAttributedTextStale = false;
    _text = text->string();
    _hasAttributedText = true;
}

void UILabel::setFont(const Ref<UIFont>& font)
{
    setNeedsDisplay();
    _font = font ? font : UIFont::systemFontOfSize(defaultFontSize);
    if (!_hasAttributedText) {
        rebuildAttributedText();
        return;
    }
    auto copy = _attributedText->mutableCopy();
    copy->addAttribute(NSFontAttributeName, Value(_font), { 0, copy->length() });
    _attributedText = copy;
}

void UILabel::setTextColor(const Ref<UIColor>& color)
{
    setNeedsDisplay();
    _textColor = color ? color : UIColor::blackColor();
    if (!_hasAttributedText) {
        rebuildAttributedText();
        return;
    }
    auto copy = _attributedText->mutableCopy();
    copy->addAttribute(NSForegroundColorAttributeName, Value(_textColor), { 0, copy->length() });
    _attributedText = copy;
}

void UILabel::setTextAlignment(NSTextAlignment alignment)
{
    setNeedsDisplay();
    _textAlignment = alignment;
    if (!_hasAttributedText) {
        rebuildAttributedText();
        return;
    }
    _attributedText = withLabelParagraphStyleChange(
        *_attributedText, [&](NSMutableParagraphStyle& style) { style.alignment = alignment; });
}

bool UILabel::truncatesOnPurpose() const
{
    return _isLineBreakModeChosen
        && (_lineBreakMode == NSLineBreakMode::ByTruncatingTail || _lineBreakMode == NSLineBreakMode::ByTruncatingHead
            || _lineBreakMode == NSLineBreakMode::ByTruncatingMiddle || _lineBreakMode == NSLineBreakMode::ByClipping);
}

void UILabel::setLineBreakMode(NSLineBreakMode mode)
{
    _lineBreakMode = mode;
    _isLineBreakModeChosen = true;
    if (!_hasAttributedText) {
        rebuildAttributedText();
        return;
    }
    _attributedText = withLabelParagraphStyleChange(
        *_attributedText, [&](NSMutableParagraphStyle& style) { style.lineBreakMode = mode; });
}

void UILabel::rebuildAttributedText()
{
    _attributedText = nullptr;
    _isAttributedTextStale = !_text.empty();
}

Ref<NSAttributedString> UILabel::attributedText() const
{
    if (_isAttributedTextStale) {
        _isAttributedTextStale = false;
        auto style = NSParagraphStyle::defaultParagraphStyle()->mutableCopy();
        style->alignment = _textAlignment;
        style->lineBreakMode = _lineBreakMode;
        _attributedText = NSAttributedString::create(_text,
            {
                { NSFontAttributeName, Value(_font) },
                { NSForegroundColorAttributeName, Value(_textColor) },
                { NSParagraphStyleAttributeName, Value(style) },
            });
    }
    return _attributedText;
}

Ref<NSAttributedString> UILabel::displayString(const Ref<UIFont>& font) const
{
    // The label's attributed text is its own copy and is replaced, never changed in place.
    if (_hasAttributedText && _attributedText) {
        if (font == _font || !_font || _font->pointSize() <= 0)
            return _attributedText;
        // Shrunk to fit: every run shrinks by the same factor, as the runs' own fonts are what is drawn.
        double scale = font->pointSize() / _font->pointSize();
        auto shrunk = _attributedText->mutableCopy();
        _attributedText->enumerateAttribute(NSFontAttributeName, NSRange { 0, _attributedText->length() },
            [&](const Value& value, NSRange range, bool*) {
                auto runFont = value.objectAs<UIFont>();
                shrunk->addAttribute(NSFontAttributeName,
                    Value(runFont ? runFont->fontWithSize(runFont->pointSize() * scale) : font), range);
            });
        return shrunk;
    }
    return NSAttributedString::create(_text, { { NSFontAttributeName, Value(font) } });
}

TextLayout UILabel::layoutFor(double width, double height, long lines, const Ref<UIFont>& font) const
{
    TextLayout::Options options;
    options.width = width;
    options.height = height;
    options.numberOfLines = std::max(0L, lines);
    options.lineBreakMode = _lineBreakMode;
    // The label truncates its last line whatever the paragraph styles of its text say.
    options.overrideLineBreakMode = true;
    options.alignment = _textAlignment;
    options.defaultFont = font;
    return TextLayout(*displayString(font), options);
}

Ref<UIFont> UILabel::displayedFont() const
{
    if (!adjustsFontSizeToFitWidth || numberOfLines != 1 || _text.empty())
        return _font;
    double available = bounds().size.width;
    double width = TextLayout(*displayString(_font),
        [&] {
            TextLayout::Options options;
            options.defaultFont = _font;
            return options;
        }())
                       .size()
                       .width;
    if (width <= available || width <= 0)
        return _font;
    double size = _font->pointSize();
    double smallest = size;
    if (minimumScaleFactor > 0)
        smallest = size * std::min(1.0, minimumScaleFactor);
    else if (minimumFontSize > 0)
        smallest = std::min(size, minimumFontSize);
    // Advances grow in proportion to the size, so the fitting size follows from one measurement.
    return _font->fontWithSize(std::max(smallest, size * available / width));
}

CGRect UILabel::textRectForBounds(const CGRect& bounds, long numberOfLines) const
{
    if (_text.empty())
        return { bounds.origin, CGSizeZero };
    auto font = displayedFont();
    CGSize size = measuredSize(bounds.size.width, bounds.size.height, numberOfLines, font);
    double width = std::ceil(size.width);
    if (bounds.size.width > 0)
        width = std::min(width, bounds.size.width);
    return { bounds.origin, CGSizeMake(width, std::ceil(size.height)) };
}

CGSize UILabel::sizeThatFits(CGSize size) const
{
    if (_text.empty())
        return CGSizeZero;
    // A size of zero in a dimension leaves it open.
    double width = size.width > 0 ? size.width : 0;
    double height = size.height > 0 ? size.height : 0;
    auto measured = measuredSize(width, height, numberOfLines, _font);
    return { std::ceil(measured.width), std::ceil(measured.height) };
}

CGSize UILabel::measuredSize(double width, double height, long lines, const Ref<UIFont>& font) const
{
    auto measure = [&] { return layoutFor(width, height, lines, font).size(); };
    if (!_hasAttributedText)
        return keptLabelSize(_text, font, width, height, lines, _lineBreakMode, _textAlignment, measure);
    if (!_attributedText || !font)
        return measure();
    // Buttons with attributed titles measure them on every layout pass.
    auto& last = _attributedMeasure;
    bool isSame = last.text == _attributedText && last.fontName == font->fontName()
        && last.pointSize == font->pointSize() && last.width == width && last.height == height && last.lines == lines
        && last.lineBreakMode == _lineBreakMode && last.alignment == _textAlignment;
    if (isSame)
        return last.size;
    auto size = measure();
    last = { _attributedText, font->fontName(), font->pointSize(), width, height, lines, _lineBreakMode, _textAlignment,
        size };
    return size;
}

void UILabel::sizeToFit()
{
    if (numberOfLines != 1) {
        // Wrapped at the current width, as high as its lines need: the old height must not cut a line.
        CGRect current = frame();
        CGSize size = sizeThatFits({ current.size.width, 0 });
        setFrame(CGRectMake(current.origin.x, current.origin.y, size.width, size.height));
        return;
    }
    // Measured on an open line: the old width must not cut a longer text set since the last fit.
    CGSize size = sizeThatFits({ 0, 0 });
    CGRect current = frame();
    setFrame(CGRectMake(current.origin.x, current.origin.y, size.width, size.height));
}

CGSize UILabel::intrinsicContentSize() const
{
    double width = numberOfLines != 1 && preferredMaxLayoutWidth > 0 ? preferredMaxLayoutWidth : 0;
    return sizeThatFits({ width, 0 });
}

TextLayout UILabel::layoutInBounds() const
{
    auto size = bounds().size;
    return layoutFor(size.width, size.height, numberOfLines, displayedFont());
}

std::vector<std::string> UILabel::displayedLines() const
{
    std::vector<std::string> lines;
    auto layout = layoutInBounds();
    for (auto& line : layout.lines())
        lines.push_back(line.text);
    return lines;
}

Ref<UIColor> UILabel::displayedTextColor() const
{
    if (highlighted && highlightedTextColor)
        return highlightedTextColor;
    return _textColor;
}

void UILabel::drawRect(const CGRect& rect) { drawTextInRect(rect); }

void UILabel::drawTextInRect(const CGRect& rect)
{
    auto context = UIGraphicsGetCurrentContext();
    if (!context || _text.empty())
        return;
    CGDrawCommand command;
    command.kind = CGDrawCommand::Kind::DrawText;
    command.rect = rect;
    command.text = _text;
    command.font = displayedFont();
    command.fillColor = displayedTextColor();
    context->record(std::move(command));
}

void UILabel::encodeWithCoder(NSCoder& coder) const
{
    UIView::encodeWithCoder(coder);
    if (_hasAttributedText)
        coder.encodeObject(_attributedText, "attributedText");
    else
        coder.encodeString(_text, "text");
    coder.encodeObject(_font, "font");
    coder.encodeObject(_textColor, "textColor");
    coder.encodeInteger(static_cast<long long>(_textAlignment), "textAlignment");
    coder.encodeInteger(static_cast<long long>(_lineBreakMode), "lineBreakMode");
    coder.encodeInteger(numberOfLines, "numberOfLines");
    coder.encodeBool(adjustsFontSizeToFitWidth, "adjustsFontSizeToFitWidth");
    coder.encodeDouble(minimumScaleFactor, "minimumScaleFactor");
    coder.encodeDouble(minimumFontSize, "minimumFontSize");
    coder.encodeObject(highlightedTextColor, "highlightedTextColor");
    coder.encodeBool(highlighted, "highlighted");
    coder.encodeBool(enabled, "enabled");
    coder.encodeObject(shadowColor, "shadowColor");
    coder.encodeSize(shadowOffset, "shadowOffset");
    coder.encodeDouble(preferredMaxLayoutWidth, "preferredMaxLayoutWidth");
}

void UILabel::initWithCoder(const NSCoder& coder)
{
    UIView::initWithCoder(coder);
    setFont(coder.decodeObjectOfClass<UIFont>("font"));
    setTextColor(coder.decodeObjectOfClass<UIColor>("textColor"));
    setTextAlignment(static_cast<NSTextAlignment>(coder.decodeInteger("textAlignment")));
    setLineBreakMode(static_cast<NSLineBreakMode>(
        coder.decodeInteger("lineBreakMode", static_cast<long long>(NSLineBreakMode::ByTruncatingTail))));
    if (auto attributed = coder.decodeObjectOfClass<NSAttributedString>("attributedText"))
        setAttributedText(attributed);
    else
        setText(coder.decodeString("text"));
    numberOfLines = coder.decodeInteger("numberOfLines", 1);
    adjustsFontSizeToFitWidth = coder.decodeBool("adjustsFontSizeToFitWidth");
    minimumScaleFactor = coder.decodeDouble("minimumScaleFactor");
    minimumFontSize = coder.decodeDouble("minimumFontSize");
    highlightedTextColor = coder.decodeObjectOfClass<UIColor>("highlightedTextColor");
    highlighted = coder.decodeBool("highlighted");
    enabled = coder.decodeBool("enabled", true);
    shadowColor = coder.decodeObjectOfClass<UIColor>("shadowColor");
    shadowOffset = coder.decodeSize("shadowOffset");
    preferredMaxLayoutWidth = coder.decodeDouble("preferredMaxLayoutWidth");
}
