/*
 * Works out what an edit would make of a text and, where the edit cannot go in as it came, makes a
 * changed one in its place. The two delegate helpers answer true to let the input go on, or false
 * after sending their own version through editAsTyped. That version comes back to the delegate as
 * a new question, and it passes the same check, so the exchange ends there.
 */
#include "src/foundation/FieldEdit.h"

#include "platform/ui/TextInput.h"

#include <algorithm>
#include <array>

namespace FieldEdit {

namespace {

    // The blanks (also the no-break and the full-width one) and dashes a person writes between groups of digits.
    constexpr std::array<std::string_view, 9> groupSeparators { " ", "-", "\u00A0", "\u3000", "\u2010", "\u2011",
        "\u2013", "\u2014", "\uFF0D" };

}

void editAsTyped(TextInput& input, NSRange range, const std::string& replacement)
{
    input.setSelectedRange(range);
    input.insertText(replacement);
}

std::string editedText(std::string_view text, NSRange range, std::string_view replacement)
{
    auto length = Text::utf16Length(text);
    auto start = std::min(range.location, length);
    // The length is cut to what follows the start before it is added, so a huge range cannot
    // overflow. Replacing 10 units from index 2 of "1234" by "9" gives "129".
    auto end = std::min(length, start + std::min(range.length, length - start));
    return Text::substringToIndex(text, start) + std::string(replacement) + Text::substringFromIndex(text, end);
}

size_t lengthAfterEdit(std::string_view text, NSRange range, std::string_view replacement)
{
    auto length = Text::utf16Length(text);
    auto start = std::min(range.location, length);
    auto replaced = std::min(range.length, length - start);
    return length - replaced + Text::utf16Length(replacement);
}

std::string fittingReplacement(std::string_view text, NSRange range, std::string_view replacement, size_t limit)
{
    auto kept = lengthAfterEdit(text, range, "");
    // Also keeps the unsigned subtraction below from wrapping when the text is already over the
    // limit.
    if (kept >= limit)
        return {};
    auto units = Text::toUtf16(replacement);
    // With 10 units, 2 of them replaced, and a limit of 11, 8 are kept and 3 may go in: "12345"
    // becomes "123".
    auto room = limit - kept;
    if (units.size() <= room)
        return std::string(replacement);
    // A surrogate pair stays whole: its first half is not kept alone.
    if (room > 0 && units[room - 1] >= 0xD800 && units[room - 1] <= 0xDBFF)
        --room;
    return Text::fromUtf16(std::u16string_view(units).substr(0, room));
}

std::string withoutMarks(std::string_view text, std::span<const std::string_view> marks)
{
    std::string kept;
    kept.reserve(text.size());
    while (!text.empty()) {
        // A mark must not be empty: it would match without using up text, and the loop would not
        // end.
        auto mark = std::find_if(
            marks.begin(), marks.end(), [&](std::string_view candidate) { return text.starts_with(candidate); });
        if (mark != marks.end()) {
            text.remove_prefix(mark->size());
            continue;
        }
        kept += text.front();
        text.remove_prefix(1);
    }
    return kept;
}

std::string withoutGroupSeparators(std::string_view replacement) { return withoutMarks(replacement, groupSeparators); }

bool fitsWithin(TextInput& input, NSRange range, const std::string& replacement, size_t limit)
{
    // A deletion passes even when the text stays over the limit, so a field that is too long can
    // still be shortened.
    if (replacement.empty() || lengthAfterEdit(input.text(), range, replacement) <= limit)
        return true;
    auto fitting = fittingReplacement(input.text(), range, replacement, limit);
    // When nothing fits no edit is made, and a selected text is not deleted.
    if (!fitting.empty())
        editAsTyped(input, range, fitting);
    return false;
}

bool isWithoutGroupSeparators(TextInput& input, NSRange range, const std::string& replacement)
{
    auto kept = withoutGroupSeparators(replacement);
    if (kept == replacement)
        return true;
    if (!kept.empty())
        editAsTyped(input, range, kept);
    return false;
}

}
