#include "platform/ui/UITextView.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSUndoManager.h"
#include "platform/core/Regex.h"
#include "platform/core/Registration.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UITouch.h"

#include <algorithm>
#include <cmath>
#include <limits>

TULO_REGISTER_CLASS(UITextView)

namespace {

constexpr double textViewDefaultFontSize = 12;

}

UITextView::UITextView()
    : _font(UIFont::systemFontOfSize(textViewDefaultFontSize))
    , _textColor(UIColor::blackColor())
{
}

UITextView::~UITextView() = default;

void UITextView::initWithFrame(const CGRect& frame)
{
    UIScrollView::initWithFrame(frame);
    updateContentSize();
}

void UITextView::setDelegate(const WeakRef<UIScrollViewDelegate>& delegate)
{
    UIScrollView::setDelegate(delegate);
    _textViewDelegate = std::dynamic_pointer_cast<UITextViewDelegate>(delegate.lock());
}

void UITextView::setText(const std::string& text)
{
    storeText(text);
    updateContentSize();
}

Ref<NSAttributedString> UITextView::attributedText() const
{
    return storedAttributedText(_font, _textColor, textAlignment);
}

void UITextView::setAttributedText(const Ref<NSAttributedString>& text)
{
    setText(text ? text->string() : std::string());
    // The view keeps its own copy, as the platform's does.
    _attributedText = text ? Ref<NSAttributedString>(text->mutableCopy()) : nullptr;
    updateContentSize();
}

void UITextView::setFont(const Ref<UIFont>& font)
{
    _font = font ? font : UIFont::systemFontOfSize(textViewDefaultFontSize);
    updateContentSize();
}

void UITextView::setTextColor(const Ref<UIColor>& color) { _textColor = color ? color : UIColor::blackColor(); }

void UITextView::setEditable(bool editable)
{
    _editable = editable;
    if (!editable && isFirstResponder())
        resignFirstResponder();
}

void UITextView::setTextContainerInset(const UIEdgeInsets& inset)
{
    _textContainerInset = inset;
    updateContentSize();
}

void UITextView::setFrame(const CGRect& frame)
{
    auto oldSize = bounds().size;
    UIScrollView::setFrame(frame);
    if (bounds().size != oldSize)
        updateContentSize();
}

void UITextView::setBounds(const CGRect& bounds)
{
    auto oldSize = this->bounds().size;
    UIScrollView::setBounds(bounds);
    if (this->bounds().size != oldSize)
        updateContentSize();
}

bool UITextView::canBecomeFirstResponder() const { return _editable && window(); }

bool UITextView::becomeFirstResponder()
{
    if (isFirstResponder())
        return true;
    if (!canBecomeFirstResponder())
        return false;
    auto protectedSelf = self<UITextView>();
    if (auto delegate = this->delegate()) {
        if (delegate->textViewShouldBeginEditing(*this) == false)
            return false;
    }
    // The previous input resigns inside; the keyboard stays up for this one.
    Keyboard::InputSwitch keyboardStaysUp;
    if (!UIScrollView::becomeFirstResponder())
        return false;
    _selectedRange = NSMakeRange(textLength(), 0);
    if (auto delegate = this->delegate())
        delegate->textViewDidBeginEditing(*this);
    NSNotificationCenter::defaultCenter().postNotificationName(
        UITextViewTextDidBeginEditingNotification, protectedSelf);
    if (isFirstResponder())
        Keyboard::shared().inputDidBeginEditing(*this);
    return true;
}

bool UITextView::resignFirstResponder()
{
    if (!isFirstResponder())
        return true;
    auto protectedSelf = self<UITextView>();
    if (auto delegate = this->delegate()) {
        if (delegate->textViewShouldEndEditing(*this) == false)
            return false;
    }
    finishEditing();
    return true;
}

bool UITextView::endEditingForcibly()
{
    if (!isFirstResponder())
        return false;
    auto protectedSelf = self<UITextView>();
    // Asked so that it can keep what was typed; its answer does not hold the view.
    if (auto delegate = this->delegate())
        delegate->textViewShouldEndEditing(*this);
    finishEditing();
    return true;
}

void UITextView::finishEditing()
{
    auto protectedSelf = self<UITextView>();
    UIScrollView::resignFirstResponder();
    if (auto delegate = this->delegate())
        delegate->textViewDidEndEditing(*this);
    NSNotificationCenter::defaultCenter().postNotificationName(UITextViewTextDidEndEditingNotification, protectedSelf);
    Keyboard::shared().inputDidEndEditing(*this);
}

void UITextView::touchesEnded(const UITouchSet& touches, const UIEvent*)
{
    if (_editable) {
        becomeFirstResponder();
        return;
    }
    if (selectable && !touches.empty())
        interactWithLinkAt(touches.front()->locationInView(self<UIView>()));
}

TextLayout UITextView::currentLayout() const
{
    TextLayout::Options options;
    options.width = std::max(0.0,
        bounds().size.width - _textContainerInset.left - _textContainerInset.right - 2 * lineFragmentPadding);
    return TextLayout(*attributedText(), options);
}

CGPoint UITextView::textOrigin() const
{
    return CGPointMake(_textContainerInset.left + lineFragmentPadding, _textContainerInset.top);
}

std::optional<CGPoint> UITextView::centreOfCharacter(size_t index) const
{
    auto layout = currentLayout();
    auto origin = textOrigin();
    for (auto& line : layout.lines()) {
        for (auto& glyph : line.glyphs) {
            if (index >= glyph.range.location && index < glyph.range.location + std::max<size_t>(glyph.range.length, 1))
                return CGPointMake(origin.x + line.rect.origin.x + glyph.x + glyph.advance / 2,
                    origin.y + line.rect.origin.y + line.rect.size.height / 2);
        }
    }
    return std::nullopt;
}

void UITextView::interactWithLinkAt(CGPoint location)
{
    auto origin = textOrigin();
    auto layout = currentLayout();
    auto index = layout.characterIndexAtPoint(CGPointMake(location.x - origin.x, location.y - origin.y));
    if (index == NSNotFound)
        return;
    NSRange range;
    auto link = attributedText()->attributeAtIndex(NSLinkAttributeName, index, &range);
    auto* url = link.json();
    std::string text;
    if (url && url->is_string() && !url->get_ref<const std::string&>().empty()) {
        text = url->get<std::string>();
    } else {
        for (auto& detected : detectedLinks()) {
            if (index >= detected.range.location && index < NSMaxRange(detected.range)) {
                text = detected.URL;
                range = detected.range;
                break;
            }
        }
    }
    if (text.empty())
        return;
    auto protectedSelf = self<UITextView>();
    if (auto delegate = this->delegate()) {
        if (delegate->textViewShouldInteractWithURLInRange(*this, text, range) == false)
            return;
    }
    UIApplication::sharedApplication()->openURL(text);
}

std::vector<UITextView::DetectedLink> UITextView::detectedLinks() const
{
    std::vector<DetectedLink> links;
    if (_editable || _text.empty())
        return links;
    if (dataDetectorTypes & UIDataDetectorTypePhoneNumber) {
        // Mobile numbers, service numbers and fixed lines with their area code, not inside a longer number.
        static const Regex phone("(?<![0-9])(?:\\+?86[- ]?)?(?:1[3-9][0-9]{9}|400[- ]?[0-9]{3}[- ]?[0-9]{4}"
                                 "|0[0-9]{2,3}-?[0-9]{7,8})(?![0-9])");
        for (auto& match : phone.allMatches(_text)) {
            std::string digits;
            for (char character : match.text()) {
                if ((character >= '0' && character <= '9') || character == '+')
                    digits += character;
            }
            links.push_back({ match.range(), "tel:" + digits });
        }
    }
    if (dataDetectorTypes & UIDataDetectorTypeLink) {
        static const Regex web("(?:https?://|www\\.)[A-Za-z0-9._~:/?#@!$&'()*+,;=%-]+", RegexOptions::CaseInsensitive);
        for (auto& match : web.allMatches(_text)) {
            auto address = match.text();
            bool isBare = address.size() >= 4 && (address[0] == 'w' || address[0] == 'W');
            links.push_back({ match.range(), isBare ? "http://" + address : address });
        }
    }
    std::sort(links.begin(), links.end(),
        [](const DetectedLink& a, const DetectedLink& b) { return a.range.location < b.range.location; });
    return links;
}

void UITextView::setSelectedRange(NSRange range)
{
    auto clamped = clampedRange(range);
    if (clamped == selectedRange())
        return;
    _selectedRange = clamped;
    auto protectedSelf = self<UITextView>();
    if (auto delegate = this->delegate())
        delegate->textViewDidChangeSelection(*this);
}

void UITextView::pressReturnKey() { insertText("\n"); }

bool UITextView::replaceAsEdit(NSRange range, const std::string& replacement)
{
    auto protectedSelf = self<UITextView>();
    range = clampedRange(range);
    if (auto delegate = this->delegate()) {
        if (delegate->textView(*this, range, replacement) == false)
            return false;
    }
    applyEdit(range, replacement);
    updateContentSize();
    if (auto delegate = this->delegate()) {
        delegate->textViewDidChangeSelection(*this);
        delegate->textViewDidChange(*this);
    }
    NSNotificationCenter::defaultCenter().postNotificationName(UITextViewTextDidChangeNotification, protectedSelf);
    return true;
}

CGSize UITextView::sizeThatFits(CGSize size) const
{
    auto inset = _textContainerInset;
    auto width = std::max(0.0, size.width - inset.left - inset.right - 2 * lineFragmentPadding);
    double textHeight = _font->lineHeight();
    if (!_text.empty()) {
        auto rect = _attributedText
            ? TextMetrics::boundingRectWithSize(*_attributedText, CGSizeMake(width, std::numeric_limits<double>::max()),
                NSStringDrawingUsesLineFragmentOrigin)
            : TextMetrics::boundingRectWithSize(_text, CGSizeMake(width, std::numeric_limits<double>::max()),
                NSStringDrawingUsesLineFragmentOrigin, { { NSFontAttributeName, Value(_font) } });
        textHeight = std::ceil(rect.size.height);
    }
    return CGSizeMake(size.width, textHeight + inset.top + inset.bottom);
}

void UITextView::updateContentSize()
{
    auto size = bounds().size;
    setContentSize(CGSizeMake(size.width, sizeThatFits(size).height));
}
