#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class UITextField;
struct NSRange;

// How a field that takes a phone number answers an edit, typed or pasted: it keeps TLBCheckRule::mobileNumberText of
// its text after the edit, so "+86 139 0000 1111" typed key by key or pasted at once holds "13900001111". Main thread.
namespace MobileNumberInput {

// The text the field keeps after an edit (`range` in UTF-16 units of `text` replaced by `string`); nothing when the
// edit is refused: a character that is no digit (but a country code still being typed) or more than `maxDigits`
// digits.
std::optional<std::string> textAfterEdit(
    std::string_view text, NSRange range, std::string_view string, size_t maxDigits = 11);
// For UITextFieldDelegate's change of characters: true when the field may make the edit as it is; false when the edit
// is refused or when the field was given the text it keeps already, its cursor at the end.
bool shouldChangeCharacters(UITextField& field, NSRange range, const std::string& string, size_t maxDigits = 11);
// For a field that gives up the keyboard once the number is whole: the whole number when the insertion completes
// it (its `digits`-th digit) or comes past it (the number the field holds); nothing for any other edit.
std::optional<std::string> completedNumber(
    const UITextField& field, NSRange range, const std::string& string, size_t digits = 11);

}
