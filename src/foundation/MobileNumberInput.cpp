/*
 * Checks edits of a mobile number field against the text they would lead to. textAfterEdit decides
 * what that text is or refuses it; shouldChangeCharacters applies the answer, and completedNumber
 * only reads it. completedNumber needs the text from before the edit, so ask it before
 * shouldChangeCharacters, which may rewrite the field.
 */
#include "src/foundation/MobileNumberInput.h"

#include "src/foundation/TLBCheckRule.h"

#include "platform/core/Text.h"
#include "platform/ui/UITextField.h"

#include <algorithm>

namespace MobileNumberInput {

namespace {

    // A country code still being typed, before the number it leads.
    bool isCountryCodeBeingTyped(std::string_view text) { return text == "+" || text == "+8" || text == "+86"; }

    std::string editedText(std::string_view text, NSRange range, std::string_view string)
    {
        return Text::substringToIndex(text, range.location) + std::string(string)
            + Text::substringFromIndex(text, NSMaxRange(range));
    }

}

std::optional<std::string> textAfterEdit(
    std::string_view text, NSRange range, std::string_view string, size_t maxDigits)
{
    auto kept = TLBCheckRule::mobileNumberText(editedText(text, range, string));
    // Let through before the digit test, which the plus sign would fail.
    if (isCountryCodeBeingTyped(kept))
        return kept;
    bool digitsOnly = std::all_of(kept.begin(), kept.end(), [](char c) { return c >= '0' && c <= '9'; });
    // An empty text counts as digits only, so the field can be cleared.
    if (!digitsOnly || kept.size() > maxDigits)
        return std::nullopt;
    return kept;
}

bool shouldChangeCharacters(UITextField& field, NSRange range, const std::string& string, size_t maxDigits)
{
    auto text = field.text();
    auto kept = textAfterEdit(text, range, string, maxDigits);
    if (!kept)
        return false;
    if (*kept == editedText(text, range, string))
        return true;
    // The cleaned text is written here and the answer is false, or the field would add the typed
    // characters again.
    field.setText(*kept);
    field.setSelectedRange({ Text::utf16Length(*kept), 0 });
    return false;
}

std::optional<std::string> completedNumber(
    const UITextField& field, NSRange range, const std::string& string, size_t digits)
{
    if (string.empty())
        return std::nullopt;
    auto text = field.text();
    auto kept = textAfterEdit(text, range, string, digits);
    if (kept && kept->size() == digits)
        return kept;
    // A digit typed into a full field is refused, and the number already there counts as complete.
    if (!kept && Text::utf16Length(text) >= digits)
        return text;
    return std::nullopt;
}

}
