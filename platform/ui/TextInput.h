#pragma once

#include "platform/core/NSObject.h"
#include "platform/core/Text.h"
#include "platform/ui/Forward.h"
#include "platform/ui/NSParagraphStyle.h"

#include <optional>
#include <string>
#include <string_view>

enum class UIKeyboardType {
    Default = 0,
    ASCIICapable = 1,
    NumbersAndPunctuation = 2,
    URL = 3,
    NumberPad = 4,
    PhonePad = 5,
    NamePhonePad = 6,
    EmailAddress = 7,
    DecimalPad = 8,
    Twitter = 9,
    WebSearch = 10,
};
enum class UIReturnKeyType { Default, Go, Google, Join, Next, Route, Search, Send, Yahoo, Done, EmergencyCall };
enum class UITextAutocorrectionType { Default, No, Yes };
enum class UITextAutocapitalizationType { None, Words, Sentences, AllCharacters };

// Posted with the text field or text view as the object.
inline constexpr const char* UITextFieldTextDidBeginEditingNotification = "UITextFieldTextDidBeginEditingNotification";
inline constexpr const char* UITextFieldTextDidEndEditingNotification = "UITextFieldTextDidEndEditingNotification";
inline constexpr const char* UITextFieldTextDidChangeNotification = "UITextFieldTextDidChangeNotification";
inline constexpr const char* UITextViewTextDidBeginEditingNotification = "UITextViewTextDidBeginEditingNotification";
inline constexpr const char* UITextViewTextDidEndEditingNotification = "UITextViewTextDidEndEditingNotification";
inline constexpr const char* UITextViewTextDidChangeNotification = "UITextViewTextDidChangeNotification";

// A view that takes typing (UITextField, UITextView): the platform's text input traits and the keys of the
// keyboard, which the keyboard stand-in and the UI driver use. The keys act as a person typing: each change
// asks the view's delegate once and, when allowed, is applied and reported as an edit (delegate, events,
// notification). Changes by program (setText) are not edits.
class TextInput {
public:
    virtual ~TextInput() = default;

    // Stored for the keyboard; none of them changes what the keys do.
    UIKeyboardType keyboardType { UIKeyboardType::Default };
    UIReturnKeyType returnKeyType { UIReturnKeyType::Default };
    UITextAutocorrectionType autocorrectionType { UITextAutocorrectionType::Default };
    UITextAutocapitalizationType autocapitalizationType { UITextAutocapitalizationType::Sentences };
    // A text field shows its text as bullets; copying and cutting are not offered.
    bool secureTextEntry { false };
    // Shown in place of the keyboard and above it while this input is first responder; nothing of them is
    // used but their heights, which the keyboard's frame takes.
    Ref<UIView> inputView;
    Ref<UIView> inputAccessoryView;

    const std::string& text() const { return _text; }
    bool hasText() const { return !text().empty(); }
    // The selection (the cursor when empty), in UTF-16 units; it is clamped to the text.
    NSRange selectedRange() const { return clampedRange(_selectedRange); }
    virtual void setSelectedRange(NSRange range) = 0;
    // Whether the keys may change the text.
    virtual bool isEditable() const = 0;

    // Replaces the selection with the text: one question to the delegate, however long the text (a typed
    // character, a pasted text). The cursor ends after the inserted text.
    void insertText(const std::string& text);
    // Deletes the selection, or the character before the cursor (a whole surrogate pair); nothing at the start.
    void deleteBackward();
    // The return key: a text field asks its delegate and ends editing as its actions say; a text view inserts
    // a line break.
    virtual void pressReturnKey() = 0;

    // Whether the edit menu offers the action ("cut:", "copy:", "paste:", "select:", "selectAll:",
    // "delete:"). The platform's answer follows the selection: cut and delete need an editable selection,
    // copy a selection (neither for secure text), select text without a selection, select-all text not all
    // selected, paste an editable input (the headless pasteboard always holds text). Other actions: false.
    virtual bool canPerformAction(std::string_view action, const Ref<NSObject>& sender) const;

    // Ends editing whatever the delegate answers (UIView::endEditing(true)); the delegate is still asked, so
    // that it can keep what was typed. Answers whether the input had been editing.
    virtual bool endEditingForcibly() = 0;

    // The composing (marked) text of an input method, in UTF-16 units: none unless the UI driver set one.
    // unmarkText commits it: the text stays as it is, the range goes.
    std::optional<NSRange> markedTextRange() const { return _markedTextRange; }
    void setMarkedTextRange(std::optional<NSRange> range) { _markedTextRange = range; }
    void unmarkText() { _markedTextRange.reset(); }
    // The input's undo history, made on first use: each edit by the keys records one action.
    NSUndoManager& undoManager();

protected:
    // Asks the input's delegate about the change, then makes it and reports it as an edit; answers whether the
    // change was made. Each input asks and reports through its own delegate and notifications.
    virtual bool replaceAsEdit(NSRange range, const std::string& replacement) = 0;
    // What setText stores: the plain text without attributes, the cursor at its end.
    void storeText(const std::string& text);
    // The attributed text that was set, or the plain text in one font, colour and alignment.
    Ref<NSAttributedString> storedAttributedText(
        const Ref<UIFont>& font, const Ref<UIColor>& color, NSTextAlignment alignment) const;
    // An allowed edit of the (clamped) range: both forms of the text changed, the cursor after the replacement,
    // one undo action. It costs what it changes (and what follows it in the text): the text's length in UTF-16 units
    // and the byte offset of the last edit's end are kept, so typing at the cursor never walks the whole text.
    void applyEdit(NSRange range, const std::string& replacement);
    // The text's length in UTF-16 units, kept with every change.
    size_t textLength() const { return _utf16Length; }
    // The range clamped to the text, from the kept length.
    NSRange clampedRange(NSRange range) const;
    // The range that deleteBackward removes from the text; empty when there is nothing to delete.
    NSRange rangeToDeleteBackward(NSRange selection) const;

    // What the last applyEdit changed, in both forms of the text: where it began (UTF-16 units and bytes) and the
    // units and bytes it removed and inserted. `exact` is false when the text had to be measured again (stray bytes
    // met) or was replaced by storeText, so that a view keeping measures of its own measures the text again.
    struct AppliedEdit {
        size_t location { 0 };
        size_t removedUnits { 0 };
        size_t insertedUnits { 0 };
        size_t byteLocation { 0 };
        size_t removedBytes { 0 };
        size_t insertedBytes { 0 };
        bool exact { false };
    };
    const AppliedEdit& lastEdit() const { return _lastEdit; }
    // Whether the text is well-formed UTF-8, which an exact edit keeps so.
    static bool isWellFormedText(std::string_view text);

    // Read by the inputs; changed only through storeText and applyEdit, which keep its measures.
    std::string _text;
    Ref<NSAttributedString> _attributedText;
    NSRange _selectedRange;

    // The text with the range (UTF-16 units, clamped) replaced.
    static std::string replacingCharacters(const std::string& text, NSRange range, const std::string& replacement);
    // The range that deleteBackward removes; empty when there is nothing to delete.
    static NSRange rangeToDeleteBackward(const std::string& text, NSRange selection);
    static NSRange clampedRange(const std::string& text, NSRange range);
    // The attributed form of plain text shown with one font, colour and alignment.
    static Ref<NSAttributedString> plainAttributedText(
        const std::string& text, const Ref<UIFont>& font, const Ref<UIColor>& color, NSTextAlignment alignment);

private:
    // The byte offset in _text of a UTF-16 offset, walking on from the kept anchor when it lies at or before it.
    size_t byteOffsetOf(size_t utf16Offset) const;
    // The UTF-16 units of _text before a byte offset at a character's start.
    size_t unitsBefore(size_t byteOffset) const;

    // _text's length in UTF-16 units, and one offset whose byte offset is known (the end of the last edit, where the
    // next key goes); both follow every change of _text, which goes through storeText or applyEdit.
    size_t _utf16Length { 0 };
    size_t _anchorUnits { 0 };
    size_t _anchorByte { 0 };
    AppliedEdit _lastEdit;
    std::optional<NSRange> _markedTextRange;
    Ref<NSUndoManager> _undoManager;
};
