/*
 * Keeps the links in a list beside the attributed text and turns touches into indexes of that
 * list. Text has to be set before its links are added, since ranges are clamped to the current
 * text and both public setters empty the list. Hit testing, centreOfCharacter and drawing all use
 * currentLayout and textTop, so a tap is matched against the same line positions the text is drawn
 * with.
 */
#include "platform/ui/AttributedLinkLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UITouch.h"

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(AttributedLinkLabel)

AttributedLinkLabel::AttributedLinkLabel() { userInteractionEnabled = true; }

void AttributedLinkLabel::setText(const std::string& text)
{
    _links.clear();
    // An index into the old list means nothing once the links are gone, so a press in progress is
    // dropped too.
    _pressedLink.reset();
    if (text.empty()) {
        UILabel::setText(text);
        return;
    }
    auto style = NSParagraphStyle::defaultParagraphStyle()->mutableCopy();
    style->alignment = textAlignment();
    style->lineBreakMode = lineBreakMode();
    style->minimumLineHeight = minimumLineHeight;
    style->maximumLineHeight = maximumLineHeight;
    UILabel::setAttributedText(NSAttributedString::create(text,
        {
            { NSFontAttributeName, Value(font()) },
            { NSForegroundColorAttributeName, Value(textColor()) },
            { NSParagraphStyleAttributeName, Value(style) },
        }));
}

void AttributedLinkLabel::setAttributedText(const Ref<NSAttributedString>& text)
{
    _links.clear();
    _pressedLink.reset();
    UILabel::setAttributedText(text);
}

void AttributedLinkLabel::addLinkToPhoneNumber(const std::string& phoneNumber, NSRange range)
{
    // The text's link attribute gets the tel: form, while the stored link keeps the number as
    // given for the delegate.
    addLink({ range, phoneNumber, {} }, "tel:" + phoneNumber);
}

void AttributedLinkLabel::addLinkToURL(const std::string& url, NSRange range) { addLink({ range, {}, url }, url); }

void AttributedLinkLabel::addLink(Link link, const std::string& target)
{
    auto shown = attributedText();
    size_t length = shown ? shown->length() : 0;
    auto& range = link.range;
    if (range.location >= length || range.length == 0)
        return;
    // The check above guarantees location < length, so the subtraction can't wrap. In a text of 12
    // units, a range at 8 with length 10 is cut to 4.
    range.length = std::min(range.length, length - range.location);
    _links.push_back(link);

    auto copy = shown->mutableCopy();
    copy->addAttribute(NSLinkAttributeName, Value(Json(target)), range);
    if (linkColor)
        copy->addAttribute(NSForegroundColorAttributeName, Value(linkColor), range);
    // The base's setter would forget the links.
    UILabel::setAttributedText(copy);
}

TextLayout AttributedLinkLabel::currentLayout() const
{
    TextLayout::Options options;
    options.width = bounds().size.width;
    options.height = bounds().size.height;
    options.numberOfLines = std::max(0L, numberOfLines);
    options.lineBreakMode = lineBreakMode();
    options.alignment = textAlignment();
    options.defaultFont = font();
    auto shown = attributedText();
    if (!shown)
        return TextLayout();
    return TextLayout(*shown, options);
}

double AttributedLinkLabel::textTop(const TextLayout& layout) const
{
    // Negative when the text is taller than the label. With 40 points of bounds and a layout of
    // 50.2, rounded up to 51, free is -11: centring starts at -5.5 and spills equally at both
    // ends, while Bottom starts at -11.
    double free = bounds().size.height - std::ceil(layout.size().height);
    switch (verticalAlignment) {
    case AttributedLabelVerticalAlignment::Top:
        return 0;
    case AttributedLabelVerticalAlignment::Bottom:
        return free;
    case AttributedLabelVerticalAlignment::Center:
        break;
    }
    return free / 2;
}

// The result points into _links, so it is good only until a link is added or the text is set.
const AttributedLinkLabel::Link* AttributedLinkLabel::linkAtPoint(CGPoint point) const
{
    if (_links.empty() || !CGRectContainsPoint(bounds(), point))
        return nullptr;
    auto layout = currentLayout();
    // The layout counts from its own first line, so the label's vertical offset is taken off
    // first.
    size_t index = layout.characterIndexAtPoint(CGPointMake(point.x, point.y - textTop(layout)));
    if (index == NSNotFound)
        return nullptr;
    for (auto& link : _links) {
        if (index >= link.range.location && index < NSMaxRange(link.range))
            return &link;
    }
    return nullptr;
}

std::optional<CGPoint> AttributedLinkLabel::centreOfCharacter(size_t index) const
{
    auto layout = currentLayout();
    double top = textTop(layout);
    for (auto& line : layout.lines()) {
        for (auto& glyph : line.glyphs) {
            // One glyph may stand for several characters, so the test is on its range. The
            // ellipsis is passed over, so that characters it replaces count as not shown.
            if (glyph.isEllipsis || index < glyph.range.location || index >= NSMaxRange(glyph.range))
                continue;
            return CGPointMake(
                line.rect.origin.x + glyph.x + glyph.advance / 2, top + line.rect.origin.y + line.rect.size.height / 2);
        }
    }
    return std::nullopt;
}

const AttributedLinkLabel::Link* AttributedLinkLabel::linkAtTouches(const UITouchSet& touches) const
{
    if (touches.empty())
        return nullptr;
    // Just the first touch counts. The cast is needed because this method is const and the touch
    // is given a non-const view.
    return linkAtPoint(touches.front()->locationInView(std::const_pointer_cast<UIView>(self<UIView>())));
}

void AttributedLinkLabel::touchesBegan(const UITouchSet& touches, const UIEvent* event)
{
    auto* link = linkAtTouches(touches);
    if (!link) {
        _pressedLink.reset();
        UILabel::touchesBegan(touches, event);
        return;
    }
    // Stored as an index and not a pointer, because adding a link before the finger lifts may move
    // the list's storage.
    _pressedLink = static_cast<size_t>(link - _links.data());
}

void AttributedLinkLabel::touchesEnded(const UITouchSet& touches, const UIEvent* event)
{
    auto pressed = _pressedLink;
    _pressedLink.reset();
    auto* link = linkAtTouches(touches);
    if (!pressed || !link || static_cast<size_t>(link - _links.data()) != *pressed) {
        UILabel::touchesEnded(touches, event);
        return;
    }
    // The delegate may set new text or release the label while it is being told, so the link is
    // copied and the label held until the call returns.
    auto chosen = *link;
    auto protectedSelf = self<AttributedLinkLabel>();
    auto listener = delegate.lock();
    if (listener && !chosen.url.empty())
        listener->attributedLabelDidSelectLinkWithURL(*this, chosen.url);
    else if (listener)
        listener->attributedLabelDidSelectLinkWithPhoneNumber(*this, chosen.phoneNumber);
}

void AttributedLinkLabel::touchesCancelled(const UITouchSet& touches, const UIEvent* event)
{
    _pressedLink.reset();
    UILabel::touchesCancelled(touches, event);
}

void AttributedLinkLabel::drawTextInRect(const CGRect& rect)
{
    auto layout = currentLayout();
    double top = textTop(layout);
    // The text's rectangle begins at the same offset that linkAtPoint subtracts; changing one
    // without the other would move taps away from the drawn links.
    UILabel::drawTextInRect(
        CGRectMake(rect.origin.x, rect.origin.y + top, rect.size.width, std::ceil(layout.size().height)));
}
