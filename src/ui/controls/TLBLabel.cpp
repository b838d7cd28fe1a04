#include "src/ui/controls/TLBLabel.h"

#include "src/ui/controls/ControlStyle.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UITouch.h"

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(TLBLabel)

namespace {

// Every paragraph-style run of the text, its style copied (a default one where it has none) and changed.
void changeParagraphStyles(NSMutableAttributedString& text, const std::function<void(NSMutableParagraphStyle&)>& change)
{
    auto source = text.mutableCopy();
    source->enumerateAttribute(
        NSParagraphStyleAttributeName, { 0, source->length() }, [&](const Value& value, NSRange range, bool*) {
            auto current = value.objectAs<NSParagraphStyle>();
            auto style = current ? current->mutableCopy() : NSParagraphStyle::defaultParagraphStyle()->mutableCopy();
            change(*style);
            text.addAttribute(NSParagraphStyleAttributeName, Value(style), range);
        });
}

}

TLBLabel::TLBLabel() = default;

TLBLabel::~TLBLabel() = default;

void TLBLabel::initWithFrame(const CGRect& frame)
{
    UILabel::initWithFrame(frame);
    setBackgroundColor(UIColor::clearColor());
    setTextColor(UIColor::blackColor());
    initVariable();
}

void TLBLabel::initWithFrame(
    const CGRect& frame, const std::string& text, const Ref<UIColor>& textColor, const Ref<UIFont>& textFont)
{
    initWithFrame(frame, text, textColor, textFont, NSTextAlignment::Left);
}

void TLBLabel::initWithFrame(const CGRect& frame, const std::string& text, const Ref<UIColor>& textColor,
    const Ref<UIFont>& textFont, NSTextAlignment textAlignment)
{
    initWithFrame(frame);
    setTextColor(textColor);
    setFont(textFont);
    setTextAlignment(textAlignment);
    setText(text);
}

void TLBLabel::initVariable() { _maryTargets.clear(); }

// The working copy is made when a range operation first needs it: a label's text and font are set many times
// (each cell's labels at every showing) and most are never styled by range. Made then, it holds the same text and
// font as one made here, as long as nothing else changed them meanwhile (setAttributedText sees to that).
void TLBLabel::setText(const std::string& text)
{
    UILabel::setText(text);
    _attributeString.reset();
    _isWorkingCopyDue = true;
}

void TLBLabel::setFont(const Ref<UIFont>& font)
{
    UILabel::setFont(font);
    _attributeString.reset();
    _isWorkingCopyDue = true;
}

void TLBLabel::setAttributedText(const Ref<NSAttributedString>& text)
{
    // A text from outside replaces the label's text but not its working copy, which stays that of the text set
    // before.
    if (_isWorkingCopyDue && text)
        initAttributeString();
    UILabel::setAttributedText(text);
}

Json& TLBLabel::mdicParam()
{
    if (!_mdicParam)
        _mdicParam = std::make_unique<Json>(Json::object());
    return *_mdicParam;
}

void TLBLabel::initAttributeString()
{
    _attributeString = NSMutableAttributedString::create(text(), { { NSFontAttributeName, Value(font()) } });
    _isWorkingCopyDue = false;
}

void TLBLabel::cleanAttribute() { initAttributeString(); }

std::optional<NSRange> TLBLabel::protectRange(NSRange range) const
{
    size_t length = _attributeString ? _attributeString->length() : Text::utf16Length(text());
    if (length == 0)
        return std::nullopt;
    size_t location = std::min(range.location, length - 1);
    return NSMakeRange(location, std::min(range.length, length - location));
}

void TLBLabel::showWorkingCopy() { setAttributedText(_attributeString); }

void TLBLabel::setTextColor(const Ref<UIColor>& textColor, const Ref<UIFont>& textFont, NSRange range)
{
    if (!_attributeString)
        initAttributeString();
    auto clamped = protectRange(range);
    if (!clamped)
        return;
    if (textColor)
        _attributeString->addAttribute(NSForegroundColorAttributeName, Value(textColor), *clamped);
    if (textFont)
        _attributeString->addAttribute(NSFontAttributeName, Value(textFont), *clamped);
    showWorkingCopy();
}

void TLBLabel::setBgColor(const Ref<UIColor>& bgColor, const Ref<UIColor>& textColor, NSRange range)
{
    if (!_attributeString)
        initAttributeString();
    // Callers pass the ranges of tappable records, which may be older than the text: they are kept inside it.
    auto clamped = protectRange(range);
    if (!clamped)
        return;
    if (textColor)
        _attributeString->addAttribute(NSForegroundColorAttributeName, Value(textColor), *clamped);
    if (bgColor)
        _attributeString->addAttribute(NSBackgroundColorAttributeName, Value(bgColor), *clamped);
    showWorkingCopy();
}

void TLBLabel::addUnderline(const Ref<UIColor>& color, NSRange range)
{
    if (!_attributeString)
        initAttributeString();
    auto clamped = protectRange(range);
    if (!clamped)
        return;
    _attributeString->addAttribute(
        NSUnderlineStyleAttributeName, Value(static_cast<int>(NSUnderlineStyleSingle)), *clamped);
    if (color && ControlStyle::systemVersion() >= 7.0)
        _attributeString->addAttribute(NSUnderlineColorAttributeName, Value(color), *clamped);
    showWorkingCopy();
}

void TLBLabel::setLineSpace(double spacing) { setLineSpace(spacing, NSMakeRange(0, Text::utf16Length(text()))); }

void TLBLabel::setLineSpace(double spacing, NSRange)
{
    if (!_attributeString)
        initAttributeString();
    auto mode = lineBreakMode();
    auto alignment = textAlignment();
    changeParagraphStyles(*_attributeString, [&](NSMutableParagraphStyle& style) {
        style.lineSpacing = spacing;
        style.lineBreakMode = mode;
        style.alignment = alignment;
    });
    showWorkingCopy();
}

void TLBLabel::addTarget(const TLBLabelAction& action, const Ref<UIColor>& normalTextColor,
    const Ref<UIColor>& highLightTextColor, const Ref<UIColor>& normalBgColor, const Ref<UIColor>& highLightBgColor,
    NSRange range)
{
    TapTarget target;
    target.action = action;
    target.range = protectRange(range).value_or(range);
    target.normalTextColor = normalTextColor ? normalTextColor : textColor();
    target.highLightTextColor = highLightTextColor;
    target.normalBgColor = normalBgColor ? normalBgColor : backgroundColor();
    target.highLightBgColor = highLightBgColor;
    _maryTargets.push_back(std::move(target));
}

const TLBLabel::TapTarget* TLBLabel::targetAtIndex(size_t index) const
{
    for (auto& target : _maryTargets) {
        // A record older than a shorter text still finds its characters, never a range past the end.
        auto range = protectRange(target.range);
        if (range && range->location <= index && index <= NSMaxRange(*range))
            return &target;
    }
    return nullptr;
}

const TLBLabel::TapTarget* TLBLabel::targetUnderTouches(const UITouchSet& touches) const
{
    if (touches.empty())
        return nullptr;
    auto point = touches.front()->locationInView(std::const_pointer_cast<UIView>(self<UIView>()));
    size_t index = characterIndexAtPoint(point);
    if (index == NSNotFound)
        return nullptr;
    return targetAtIndex(index);
}

void TLBLabel::touchesBegan(const UITouchSet& touches, const UIEvent*)
{
    if (auto* target = targetUnderTouches(touches))
        setBgColor(target->highLightBgColor, target->highLightTextColor, target->range);
}

void TLBLabel::touchesEnded(const UITouchSet& touches, const UIEvent*)
{
    auto* target = targetUnderTouches(touches);
    if (!target)
        return;
    // Copied: setting colours or the action may change the records.
    auto record = *target;
    setBgColor(record.normalBgColor, record.normalTextColor, record.range);
    if (!record.action.isAlive())
        return;
    // The platform sends it with a zero-delay perform, after the touch handling; the label travels as the
    // argument, the target only weakly.
    DispatchQueue::main()->async([action = record.action, label = self<TLBLabel>()] { action.send(*label); });
}

CGRect TLBLabel::textRect() const
{
    auto bounds = this->bounds();
    auto rect = textRectForBounds(bounds, numberOfLines);
    double x = rect.origin.x;
    if (textAlignment() == NSTextAlignment::Center)
        x = (bounds.size.width - rect.size.width) / 2;
    else if (textAlignment() == NSTextAlignment::Right)
        x = bounds.size.width - rect.size.width;
    double y = (bounds.size.height - rect.size.height) / 2;
    return CGRectMake(x, y, rect.size.width, rect.size.height);
}

size_t TLBLabel::characterIndexAtPoint(CGPoint point) const
{
    auto shown = attributedText();
    if (!shown || shown->length() == 0)
        return NSNotFound;
    // Truncating lines are laid out whole, so that the hit-test sees every line of the text.
    auto copy = shown->mutableCopy();
    changeParagraphStyles(*copy, [](NSMutableParagraphStyle& style) {
        if (style.lineBreakMode == NSLineBreakMode::ByTruncatingTail)
            style.lineBreakMode = NSLineBreakMode::ByWordWrapping;
    });

    auto rect = textRect();
    if (!CGRectContainsPoint(bounds(), point) || !CGRectContainsPoint(rect, point))
        return NSNotFound;

    TextLayout::Options options;
    options.width = rect.size.width;
    options.height = rect.size.height;
    options.alignment = textAlignment();
    options.defaultFont = font();
    TextLayout layout(*copy, options);
    const auto& lines = layout.lines();
    size_t count = numberOfLines == 0 ? lines.size() : std::min(lines.size(), static_cast<size_t>(numberOfLines));
    if (count == 0)
        return NSNotFound;

    // The typesetter's frame counts y upwards from the bottom of the text rectangle.
    double height = rect.size.height;
    double x = point.x - rect.origin.x;
    double y = height - (point.y - rect.origin.y);
    for (size_t index = 0; index < count; ++index) {
        const auto& line = lines[index];
        double originX = line.rect.origin.x;
        double originY = height - line.baseline;
        if (y > std::ceil(originY + line.ascent))
            return NSNotFound;
        if (y >= std::floor(originY - line.descent) && originX <= x && x <= originX + line.rect.size.width)
            return layout.stringIndexForPosition(index, x - originX);
    }
    return NSNotFound;
}

void TLBLabel::alignToTop()
{
    auto current = text();
    if (current.empty())
        return;
    double lineHeight = TextMetrics::sizeWithFont(current, font()).height;
    double room = lineHeight * static_cast<double>(numberOfLines);
    double used = TextMetrics::sizeWithFont(current, font(), { frame().size.width, room }, lineBreakMode()).height;
    if (lineHeight <= 0)
        return;
    auto count = static_cast<long>((room - used) / lineHeight);
    for (long index = 0; index < count; ++index) {
        current += "\n ";
        setText(current);
    }
}
