#pragma once

#include "platform/core/Text.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

class TextInput;

// How a field with a length limit or a field of a code, a card number or a password answers an edit, typed or
// pasted, as a phone's does: the edit replaces its range (a paste over a selection replaces the selection), a limit
// cuts what is inserted and never what was there, and the spaces and dashes a card, a message or a web page writes
// between a number's groups do not stop the number going in. Lengths in UTF-16 units. Main thread.
namespace FieldEdit {

// The text after `range` of `text` is replaced by `replacement`.
std::string editedText(std::string_view text, NSRange range, std::string_view replacement);
// The length of that text.
size_t lengthAfterEdit(std::string_view text, NSRange range, std::string_view replacement);
// The longest start of `replacement` (never half a character) with which the edited text holds at most `limit`.
std::string fittingReplacement(std::string_view text, NSRange range, std::string_view replacement, size_t limit);
// A code, a card number or a password as a person writes it: the blanks and dashes between its groups dropped
// ("1234 5678-9012" gives "123456789012").
std::string withoutGroupSeparators(std::string_view replacement);
// The text with every occurrence of the marks taken out, read from the front (a mark of several bytes whole).
std::string withoutMarks(std::string_view text, std::span<const std::string_view> marks);

// Makes the edit as the keys would, as an edit the input's delegate is asked about and hears of: for a delegate
// that takes an edit in another form than it came (a number without its separators).
void editAsTyped(TextInput& input, NSRange range, const std::string& replacement);

// For a delegate's question about a change of characters in an input of at most `limit`: true when the edit fits
// as it is. Otherwise the input makes the edit with as much of the replacement as fits, as an edit of its own (its
// delegate is asked about that edit and hears of it as of any other), and the answer is false.
bool fitsWithin(TextInput& input, NSRange range, const std::string& replacement, size_t limit);
// For an input of a code, a card number or a password: true when the replacement holds no separators between
// groups. Otherwise the input makes the edit with them dropped, as an edit of its own, and the answer is false.
bool isWithoutGroupSeparators(TextInput& input, NSRange range, const std::string& replacement);

}
