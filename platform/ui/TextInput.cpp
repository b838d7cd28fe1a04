/*
 * Keeps an input's text as UTF-8 while selections and edits are counted in UTF-16 units. The
 * typing keys work out a range and hand it to the virtual replaceAsEdit; applyEdit is the step
 * that changes the stored text, its attributed form, the cursor and the undo history together.
 * storeText and applyEdit also keep the length, the anchor and the last edit's record in step with
 * _text, and byteOffsetOf and unitsBefore depend on that anchor to convert offsets. The static
 * overloads work on any string and measure it whole on each call.
 */
#include "platform/ui/TextInput.h"

#include "platform/core/NSUndoManager.h"

#include "platform/ui/NSAttributedString.h"
#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <unicode/utf8.h>

#include <algorithm>

namespace {

bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

// Whether the text is well-formed UTF-8: with no stray byte at either of its ends, the characters around it then
// decode as they did before it came.
bool isWellFormed(std::string_view text)
{
    // U8_NEXT compares byte values, so the bytes are read as unsigned: a plain char may be
    // negative from 0x80 up.
    auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    auto length = static_cast<int32_t>(text.size());
    for (int32_t index = 0; index < length;) {
        if (bytes[index] < 0x80) {
            ++index;
            continue;
        }
        UChar32 codePoint;
        // This moves index past the sequence and gives a negative code point for an ill-formed
        // one. The bytes C3 A9 decode to U+00E9 and advance by two; A9 on its own is an error.
        U8_NEXT(bytes, index, length, codePoint);
        if (codePoint < 0)
            return false;
    }
    // Empty text ends up here too, so a plain deletion counts as a well-formed replacement in
    // applyEdit.
    return true;
}

}

bool TextInput::canPerformAction(std::string_view action, const Ref<NSObject>&) const
{
    auto length = _utf16Length;
    // The selection comes back clamped, so one left beyond the end of the text counts as no
    // selection below.
    auto selection = selectedRange();
    bool hasSelection = selection.length > 0;
    if (action == "cut:")
        return isEditable() && hasSelection && !secureTextEntry;
    if (action == "copy:")
        return hasSelection && !secureTextEntry;
    if (action == "paste:")
        return isEditable();
    if (action == "select:")
        return length > 0 && !hasSelection;
    if (action == "selectAll:")
        return length > 0 && selection.length < length;
    if (action == "delete:")
        return isEditable() && hasSelection;
    return false;
}

void TextInput::insertText(const std::string& text)
{
    if (!isEditable())
        return;
    replaceAsEdit(selectedRange(), text);
}

void TextInput::deleteBackward()
{
    if (!isEditable())
        return;
    auto range = rangeToDeleteBackward(selectedRange());
    // The range is empty only with the cursor at the start; returning here spares the delegate a
    // question about no change.
    if (range.length == 0)
        return;
    replaceAsEdit(range, {});
}

void TextInput::storeText(const std::string& text)
{
    _text = text;
    _attributedText = nullptr;
    // Measured from _text, so the assignment above has to come first.
    _utf16Length = Text::utf16Length(_text);
    // Offset 0 is byte 0 in whatever text was stored, so this anchor holds without any measuring.
    _anchorUnits = 0;
    _anchorByte = 0;
    _lastEdit = {};
    _selectedRange = NSMakeRange(_utf16Length, 0);
}

bool TextInput::isWellFormedText(std::string_view text) { return isWellFormed(text); }

Ref<NSAttributedString> TextInput::storedAttributedText(
    const Ref<UIFont>& font, const Ref<UIColor>& color, NSTextAlignment alignment) const
{
    // Once attributed text is set it wins, and the font, colour and alignment passed in are
    // ignored.
    if (_attributedText)
        return _attributedText;
    return plainAttributedText(_text, font, color, alignment);
}

void TextInput::applyEdit(NSRange range, const std::string& replacement)
{
    range = clampedRange(range);
    if (_attributedText) {
        // The input's own copy is changed in place; one that a caller still holds is copied first.
        auto mutableText = std::dynamic_pointer_cast<NSMutableAttributedString>(_attributedText);
        if (!mutableText || _attributedText.use_count() > 1)
            mutableText = _attributedText->mutableCopy();
        mutableText->replaceCharactersInRange(range, replacement);
        _attributedText = mutableText;
    }
    // Measured as the whole-text helpers would cut it: a boundary inside a surrogate pair moves to the pair's start.
    auto startByte = byteOffsetOf(range.location);
    // Both byte offsets and the unit counts below describe the text before the edit and use the
    // old anchor, so they must be taken before _text.replace.
    auto endByte = byteOffsetOf(NSMaxRange(range));
    auto startUnits = unitsBefore(startByte);
    auto removedUnits = Text::utf16Length(std::string_view(_text).substr(startByte, endByte - startByte));
    auto insertedUnits = Text::utf16Length(replacement);
    _text.replace(startByte, endByte - startByte, replacement);
    // UTF-8 bytes of the form 10xxxxxx continue a character. Finding one right after the cut or
    // the insertion means the pieces may decode differently than they were counted.
    auto isTrailByteAt = [this](size_t index) {
        return index < _text.size() && (static_cast<unsigned char>(_text[index]) & 0xC0) == 0x80;
    };
    if (isWellFormed(replacement) && !isTrailByteAt(startByte) && !isTrailByteAt(startByte + replacement.size())) {
        // The removed units are part of the old length, so the subtraction cannot wrap: 10 units
        // less 3 removed plus 1 inserted give 8.
        _utf16Length = _utf16Length - removedUnits + insertedUnits;
        // The anchor moves to the end of the insertion, where the next typed character is
        // expected, so converting that offset walks no text before it.
        _anchorUnits = startUnits + insertedUnits;
        _anchorByte = startByte + replacement.size();
        _lastEdit
            = { startUnits, removedUnits, insertedUnits, startByte, endByte - startByte, replacement.size(), true };
    } else {
        // Stray bytes that now meet may join into one character: the text is measured again.
        _utf16Length = Text::utf16Length(_text);
        _anchorUnits = 0;
        _anchorByte = 0;
        _lastEdit = {};
    }
    _selectedRange = NSMakeRange(range.location + insertedUnits, 0);
    undoManager().registerUndoAction();
}

NSRange TextInput::clampedRange(NSRange range) const
{
    // The location is clamped first, so the subtraction below cannot wrap, and the length is
    // compared with what is left instead of being added to the location. In a text of 5 units {3,
    // 10} becomes {3, 2} and {9, 1} becomes {5, 0}.
    auto location = std::min(range.location, _utf16Length);
    return NSMakeRange(location, std::min(range.length, _utf16Length - location));
}

NSRange TextInput::rangeToDeleteBackward(NSRange selection) const
{
    auto clamped = clampedRange(selection);
    if (clamped.length > 0 || clamped.location == 0)
        return clamped;
    // Only the character before the cursor is decoded: a supplementary one is a surrogate pair, deleted whole. A
    // cursor that a program set between a pair's halves has a high surrogate before it, a unit of its own.
    auto cursorByte = byteOffsetOf(clamped.location);
    if (unitsBefore(cursorByte) != clamped.location)
        return NSMakeRange(clamped.location - 1, 1);
    auto characterStart = cursorByte;
    // Steps back over continuation bytes to the character's first byte, four bytes at most, the
    // longest UTF-8 sequence. With the cursor after an emoji at bytes 1 to 4, it goes from 5 down
    // to 1.
    while (characterStart > 0 && cursorByte - characterStart < 4) {
        --characterStart;
        if ((static_cast<unsigned char>(_text[characterStart]) & 0xC0) != 0x80)
            break;
    }
    auto character = std::string_view(_text).substr(characterStart, cursorByte - characterStart);
    // The length is tested before the two units are read, so both indexes exist.
    if (clamped.location > 1 && Text::utf16Length(character) == 2 && isHighSurrogate(Text::characterAtIndex(character, 0))
        && isLowSurrogate(Text::characterAtIndex(character, 1)))
        return NSMakeRange(clamped.location - 2, 2);
    return NSMakeRange(clamped.location - 1, 1);
}

size_t TextInput::unitsBefore(size_t byteOffset) const
{
    // The offset must not exceed the text's size. From the anchor on, only the bytes after it are
    // counted and added to its units; an earlier offset is counted from the start.
    std::string_view before(_text.data(), byteOffset);
    if (byteOffset >= _anchorByte)
        return _anchorUnits + Text::utf16Length(before.substr(_anchorByte));
    return Text::utf16Length(before);
}

size_t TextInput::byteOffsetOf(size_t utf16Offset) const
{
    // The byte test keeps substr within its bounds, as it throws for a start beyond the text.
    if (utf16Offset >= _anchorUnits && _anchorByte <= _text.size())
        return _anchorByte
            + Text::utf16OffsetToByteOffset(std::string_view(_text).substr(_anchorByte), utf16Offset - _anchorUnits);
    return Text::utf16OffsetToByteOffset(_text, utf16Offset);
}

std::string TextInput::replacingCharacters(const std::string& text, NSRange range, const std::string& replacement)
{
    auto clamped = clampedRange(text, range);
    return Text::substringToIndex(text, clamped.location) + replacement
        + Text::substringFromIndex(text, NSMaxRange(clamped));
}

NSRange TextInput::rangeToDeleteBackward(const std::string& text, NSRange selection)
{
    auto clamped = clampedRange(text, selection);
    if (clamped.length > 0 || clamped.location == 0)
        return clamped;
    auto location = clamped.location - 1;
    // For one letter followed by an emoji and the cursor at 3, units 2 and 1 are the low and high
    // halves, so {1, 2} is returned. The test for location > 0 guards the read of the unit before.
    if (location > 0 && isLowSurrogate(Text::characterAtIndex(text, location))
        && isHighSurrogate(Text::characterAtIndex(text, location - 1)))
        return NSMakeRange(location - 1, 2);
    return NSMakeRange(location, 1);
}

NSRange TextInput::clampedRange(const std::string& text, NSRange range)
{
    auto length = Text::utf16Length(text);
    auto location = std::min(range.location, length);
    return NSMakeRange(location, std::min(range.length, length - location));
}

Ref<NSAttributedString> TextInput::plainAttributedText(
    const std::string& text, const Ref<UIFont>& font, const Ref<UIColor>& color, NSTextAlignment alignment)
{
    // The default style is copied before its alignment is set, so other users of the default do
    // not see the change.
    auto style = NSParagraphStyle::defaultParagraphStyle()->mutableCopy();
    style->alignment = alignment;
    return NSAttributedString::create(text,
        {
            { NSFontAttributeName, Value(font) },
            { NSForegroundColorAttributeName, Value(color) },
            { NSParagraphStyleAttributeName, Value(style) },
        });
}

NSUndoManager& TextInput::undoManager()
{
    if (!_undoManager)
        _undoManager = std::make_shared<NSUndoManager>();
    return *_undoManager;
}
