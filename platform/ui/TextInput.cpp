#include "platform/ui/TextInput.h"

#include "platform/core/NSUndoManager.h"

#include "platform/ui/NSAttributedString.h"
#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <algorithm>

namespace {

bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

}

bool TextInput::canPerformAction(std::string_view action, const Ref<NSObject>&) const
{
    auto length = Text::utf16Length(text());
    auto selection = clampedRange(text(), selectedRange());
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
    auto range = rangeToDeleteBackward(_text, selectedRange());
    if (range.length == 0)
        return;
    replaceAsEdit(range, {});
}

void TextInput::storeText(const std::string& text)
{
    _text = text;
    _attributedText = nullptr;
    _selectedRange = NSMakeRange(Text::utf16Length(_text), 0);
}

Ref<NSAttributedString> TextInput::storedAttributedText(
    const Ref<UIFont>& font, const Ref<UIColor>& color, NSTextAlignment alignment) const
{
    if (_attributedText)
        return _attributedText;
    return plainAttributedText(_text, font, color, alignment);
}

void TextInput::applyEdit(NSRange range, const std::string& replacement)
{
    if (_attributedText) {
        auto copy = _attributedText->mutableCopy();
        copy->replaceCharactersInRange(range, replacement);
        _attributedText = copy;
    }
    _text = replacingCharacters(_text, range, replacement);
    _selectedRange = NSMakeRange(range.location + Text::utf16Length(replacement), 0);
    undoManager().registerUndoAction();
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
