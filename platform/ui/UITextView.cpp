/*
 * Shows editable text in a scroll view: it measures the wrapped text to set the content size, puts
 * edits through the delegate and opens links on taps. An edit is offered to the delegate, applied,
 * measured and only then announced. Changes of text, font, inset or size measure the whole text,
 * while edits reuse the kept line starts if these still match the width, font and length they were
 * recorded with. Editing begins and ends through the first responder calls, and a polite and a
 * forced ending share one closing path.
 */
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
    // A zero-sized frame is no change of size, so the overridden setFrame would not measure; this
    // call gives even such a view its one-line height.
    updateContentSize();
}

void UITextView::setDelegate(const WeakRef<UIScrollViewDelegate>& delegate)
{
    UIScrollView::setDelegate(delegate);
    // A delegate of another kind casts to null: it stays the scroll view's delegate, and the text
    // questions are skipped.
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
    // Measured again because setText measured the plain characters, before the attributed copy
    // with its own fonts was in place.
    updateContentSize();
}

void UITextView::setFont(const Ref<UIFont>& font)
{
    _font = font ? font : UIFont::systemFontOfSize(textViewDefaultFontSize);
    updateContentSize();
}

// Colour does not affect wrapping, so nothing is measured here.
void UITextView::setTextColor(const Ref<UIColor>& color) { _textColor = color ? color : UIColor::blackColor(); }

void UITextView::setEditable(bool editable)
{
    // Stored before resigning, so that canBecomeFirstResponder already answers false to whatever
    // the delegate does while editing ends.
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
    // A move alone cannot change the wrapping. UIView::setFrame writes to the layer without
    // calling setBounds, so both overrides need this check.
    if (bounds().size != oldSize)
        updateContentSize();
}

void UITextView::setBounds(const CGRect& bounds)
{
    auto oldSize = this->bounds().size;
    UIScrollView::setBounds(bounds);
    // Scrolling moves only the origin of the bounds; without this comparison each scroll step
    // would measure the whole text.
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
    // The delegate and the observers called below may drop the last outside reference to the view;
    // this one keeps it alive until the method returns.
    auto protectedSelf = self<UITextView>();
    if (auto delegate = this->delegate()) {
        // An empty optional is not equal to false, so only an explicit refusal stops the view. The
        // same comparison is used for the other questions.
        if (delegate->textViewShouldBeginEditing(*this) == false)
            return false;
    }
    // The previous input resigns inside; the keyboard stays up for this one.
    Keyboard::InputSwitch keyboardStaysUp;
    if (!UIScrollView::becomeFirstResponder())
        return false;
    // The cursor starts behind the last character each time editing begins, whatever was selected
    // before.
    _selectedRange = NSMakeRange(textLength(), 0);
    // The delegate is fetched again for each call, since it is held weakly and an earlier callback
    // may have released or replaced it.
    if (auto delegate = this->delegate())
        delegate->textViewDidBeginEditing(*this);
    NSNotificationCenter::defaultCenter().postNotificationName(
        UITextViewTextDidBeginEditingNotification, protectedSelf);
    // The delegate or an observer may have ended editing again in the calls above; the keyboard
    // must not then be told of an input that has already finished.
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

// Shared by resignFirstResponder and endEditingForcibly, which settle the delegate's say
// beforehand. The order matters: the base class resigns first, then the delegate, the observers
// and last the keyboard hear of it.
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
        // Returns at once when the view is already editing, so a further tap neither asks the
        // delegate again nor moves the cursor.
        becomeFirstResponder();
        return;
    }
    if (selectable && !touches.empty())
        interactWithLinkAt(touches.front()->locationInView(self<UIView>()));
}

double UITextView::lineWidthWithin(double width) const
{
    // With the default inset, which has no left or right part, a width of 320 leaves 320 - 2 * 5 =
    // 310. A view narrower than its padding gets 0, never a negative width.
    return std::max(0.0, width - _textContainerInset.left - _textContainerInset.right - 2 * lineFragmentPadding);
}

// Lays the text out anew on each call, so a caller that needs several answers should hold on to
// one result.
TextLayout UITextView::currentLayout() const
{
    TextLayout::Options options;
    options.width = lineWidthWithin(bounds().size.width);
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
            // A glyph may stand for several UTF-16 units, and any index among them finds it. One
            // with an empty range counts as one unit long, or its index could not match.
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
    // The layout knows nothing of inset and padding, so the origin is taken off first: with an
    // origin of (5, 8), a tap at (25, 18) is looked up at (20, 10).
    auto index = layout.characterIndexAtPoint(CGPointMake(location.x - origin.x, location.y - origin.y));
    if (index == NSNotFound)
        return;
    NSRange range;
    auto link = attributedText()->attributeAtIndex(NSLinkAttributeName, index, &range);
    auto* url = link.json();
    std::string text;
    // A link set on the text itself wins; the detectors are consulted only where the attribute is
    // absent, not a string, or empty.
    if (url && url->is_string() && !url->get_ref<const std::string&>().empty()) {
        text = url->get<std::string>();
    } else {
        for (auto& detected : detectedLinks()) {
            if (index >= detected.range.location && index < NSMaxRange(detected.range)) {
                text = detected.URL;
                // Replaces the range of the attribute lookup, so that the delegate is given the
                // extent of the detected link.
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
    // An empty result here also covers a view that turned editable after its detectors were set.
    if (_editable || _text.empty())
        return links;
    if (dataDetectorTypes & UIDataDetectorTypePhoneNumber) {
        // Mobile numbers, service numbers and fixed lines with their area code, not inside a longer number.
        static const Regex phone("(?<![0-9])(?:\\+?86[- ]?)?(?:1[3-9][0-9]{9}|400[- ]?[0-9]{3}[- ]?[0-9]{4}"
                                 "|0[0-9]{2,3}-?[0-9]{7,8})(?![0-9])");
        for (auto& match : phone.allMatches(_text)) {
            std::string digits;
            for (char character : match.text()) {
                // Separators are dropped and a leading plus is kept: "400-123 4567" becomes
                // "tel:4001234567".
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
    // Telephone numbers were all added before the web addresses. In text order, an address that
    // contains a number comes ahead of it, and interactWithLinkAt, which takes the first link
    // covering the index, opens the address.
    std::sort(links.begin(), links.end(),
        [](const DetectedLink& a, const DetectedLink& b) { return a.range.location < b.range.location; });
    return links;
}

void UITextView::setSelectedRange(NSRange range)
{
    auto clamped = clampedRange(range);
    // Compared after clamping, so a range that comes down to the present selection tells the
    // delegate nothing.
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
    // Clamped before the question, so the delegate judges the very range that will be replaced. A
    // refusal leaves text and selection untouched.
    range = clampedRange(range);
    if (auto delegate = this->delegate()) {
        if (delegate->textView(*this, range, replacement) == false)
            return false;
    }
    applyEdit(range, replacement);
    // Must directly follow the edit: it reads the record of the last edit, and the callbacks below
    // may change the text again. They also find the new content size in place.
    updateContentSizeAfterEdit();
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
    auto width = lineWidthWithin(size.width);
    // An empty text keeps the height of one line, so the view does not collapse to its inset.
    double textHeight = _font->lineHeight();
    if (!_text.empty()) {
        auto rect = _attributedText
            ? TextMetrics::boundingRectWithSize(*_attributedText, CGSizeMake(width, std::numeric_limits<double>::max()),
                NSStringDrawingUsesLineFragmentOrigin)
            : TextMetrics::boundingRectWithSize(_text, CGSizeMake(width, std::numeric_limits<double>::max()),
                NSStringDrawingUsesLineFragmentOrigin, { { NSFontAttributeName, Value(_font) } });
        // Rounded up to whole points, so a measured 43.2 takes 44 and the last line is not cut.
        textHeight = std::ceil(rect.size.height);
    }
    return CGSizeMake(size.width, textHeight + inset.top + inset.bottom);
}

void UITextView::updateContentSize()
{
    auto size = bounds().size;
    // Cleared before the early return, so that line starts of an earlier plain text cannot serve a
    // later edit.
    _lineStartsValid = false;
    _lineStarts.clear();
    if (_attributedText || !isWellFormedText(_text)) {
        setContentSize(CGSizeMake(size.width, sizeThatFits(size).height));
        return;
    }
    // Plain text in one font: every line is as high as the font's line, and the kept line starts let the next key
    // re-lay only the lines it can change.
    auto width = lineWidthWithin(size.width);
    _lineStarts = layLines({ 0, 0 }, _text.size(), width);
    _lineStartsValid = true;
    _lineStartsUnits = textLength();
    _lineStartsWidth = width;
    _lineStartsFont = _font;
    setContentSizeOfLines();
}

void UITextView::setContentSizeOfLines()
{
    // Three lines of 14 points with the default inset give 3 * 14 + 8 + 8 = 58.
    auto textHeight = static_cast<double>(std::max<size_t>(_lineStarts.size(), 1)) * _font->lineHeight();
    setContentSize(CGSizeMake(bounds().size.width, textHeight + _textContainerInset.top + _textContainerInset.bottom));
}

void UITextView::updateContentSizeAfterEdit()
{
    if (!relayEditedLines(lineWidthWithin(bounds().size.width))) {
        updateContentSize();
        return;
    }
    // Only the length needs recording: relayEditedLines succeeds only when width and font equal
    // the kept ones.
    _lineStartsUnits = textLength();
    setContentSizeOfLines();
}

// The offset `toBytes` must not lie before `from.bytes`, and both must fall on character
// boundaries. The results are counted from the start of the whole text, not of the piece.
std::vector<UITextView::LineStart> UITextView::layLines(const LineStart& from, size_t toBytes, double width) const
{
    auto piece = std::string_view(_text).substr(from.bytes, toBytes - from.bytes);
    TextLayout::Options options;
    options.width = width;
    TextLayout layout(
        *NSAttributedString::create(std::string(piece), { { NSFontAttributeName, Value(_font) } }), options);
    std::vector<LineStart> starts;
    starts.reserve(layout.lines().size());
    size_t units = 0;
    size_t bytes = 0;
    for (auto& line : layout.lines()) {
        // Converts only the stretch since the previous line, so the piece is walked once. With
        // `from` at 10 units and 30 bytes, a line starting after four characters of 3 bytes and
        // one unit each is stored as 14 units and 42 bytes.
        bytes += Text::utf16OffsetToByteOffset(piece.substr(bytes), line.range.location - units);
        units = line.range.location;
        starts.push_back({ from.units + units, from.bytes + bytes });
    }
    return starts;
}

// A line's break is decided by its characters up to the first one of the line after next at most: the word carried
// over to the next line fitted on the line before, so it fits on that line too, which ends at the character that
// did not fit at the latest. An edit changes at most the character (cluster) ahead of it, so the lines before the
// second line above the one holding that character stay as they were; and from a line start past the edit that
// was also a line start before it, the old lines follow, moved by the edit. Plain text only: one font, no
// paragraph style, so every line has the same width and indent.
bool UITextView::relayEditedLines(double width)
{
    auto& edit = lastEdit();
    // The last test catches a text changed by other means than this one edit: 100 kept units with
    // 3 replaced by 1 must leave 98, as 100 + 1 equals 98 + 3.
    if (!_lineStartsValid || _attributedText || !edit.exact || width != _lineStartsWidth || _font != _lineStartsFont
        || _lineStartsUnits + edit.insertedUnits != textLength() + edit.removedUnits)
        return false;
    auto& old = _lineStarts;
    size_t restart = 0;
    if (edit.location > 0 && !old.empty()) {
        auto after = std::upper_bound(old.begin(), old.end(), edit.location - 1,
            [](size_t units, const LineStart& start) { return units < start.units; });
        auto holding = static_cast<size_t>(after - old.begin()) - 1;
        restart = holding >= 2 ? holding - 2 : 0;
    }
    LineStart from = old.empty() ? LineStart { 0, 0 } : old[restart];
    // Signed, because a deletion moves the later lines back. Units and bytes need separate shifts,
    // as a character can take more bytes than units.
    auto unitsDelta = static_cast<std::ptrdiff_t>(edit.insertedUnits) - static_cast<std::ptrdiff_t>(edit.removedUnits);
    auto bytesDelta = static_cast<std::ptrdiff_t>(edit.insertedBytes) - static_cast<std::ptrdiff_t>(edit.removedBytes);
    size_t editEndUnits = edit.location + edit.insertedUnits;
    size_t editEndBytes = edit.byteLocation + edit.insertedBytes;
    auto isTrailByte = [this](size_t index) { return (static_cast<unsigned char>(_text[index]) & 0xC0) == 0x80; };
    // Lays a stretch past the edit and doubles it (256, 512, 1024 bytes) until the new lines meet
    // the old. It ends at the latest when the stretch reaches the end of the text, where no
    // meeting is needed.
    for (size_t reach = 256;; reach *= 2) {
        size_t end = std::min(_text.size(), editEndBytes + reach);
        // Moves the cut past UTF-8 trail bytes, so that no character is split between the laid
        // piece and the rest.
        while (end < _text.size() && isTrailByte(end))
            ++end;
        auto lines = layLines(from, end, width);
        size_t kept = lines.size();
        // These defaults serve a stretch that reaches the end of the text: all laid lines are kept
        // and no old line follows them.
        size_t resumeOld = old.size();
        if (end < _text.size()) {
            // The last three lines laid may have looked at the cut's last character, which the whole text may
            // join to what follows; the lines before them are the whole text's.
            size_t trusted = lines.size() > 3 ? lines.size() - 3 : 0;
            bool met = false;
            for (size_t index = 0; index < trusted && !met; ++index) {
                // A line starting before the end of the edit has no counterpart in the old text to
                // compare with.
                if (lines[index].units < editEndUnits)
                    continue;
                // Takes the shift back: after one unit is inserted, a new line start at 41 is
                // looked up as 40 among the old ones.
                auto oldUnits = static_cast<size_t>(static_cast<std::ptrdiff_t>(lines[index].units) - unitsDelta);
                auto found = std::lower_bound(old.begin(), old.end(), oldUnits,
                    [](const LineStart& start, size_t units) { return start.units < units; });
                if (found != old.end() && found->units == oldUnits) {
                    kept = index;
                    resumeOld = static_cast<size_t>(found - old.begin());
                    met = true;
                }
            }
            if (!met)
                continue;
        }
        // The old starts are changed only once the result is settled, since each longer attempt
        // searches them in their old numbering.
        for (auto line = old.begin() + static_cast<std::ptrdiff_t>(resumeOld); line != old.end(); ++line) {
            line->units = static_cast<size_t>(static_cast<std::ptrdiff_t>(line->units) + unitsDelta);
            line->bytes = static_cast<size_t>(static_cast<std::ptrdiff_t>(line->bytes) + bytesDelta);
        }
        auto first = old.begin() + static_cast<std::ptrdiff_t>(std::min(restart, old.size()));
        // Erases the old lines from the restart up to the meeting point and puts the new ones
        // there. The line at the meeting point comes from the shifted old lines, not from the laid
        // ones, so it is not stored twice.
        first = old.erase(first, old.begin() + static_cast<std::ptrdiff_t>(resumeOld));
        old.insert(first, lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(kept));
        return true;
    }
}
