#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A span of text in UTF-16 units, the units the platform's strings count in.
struct NSRange {
    size_t location { 0 };
    size_t length { 0 };

    bool operator==(const NSRange&) const = default;
};

// The location of a range that found nothing.
inline constexpr size_t NSNotFound = std::numeric_limits<size_t>::max();

inline constexpr NSRange NSMakeRange(size_t location, size_t length) { return { location, length }; }
inline constexpr size_t NSMaxRange(NSRange range) { return range.location + range.length; }

// UTF-8 text measured, cut and searched in UTF-16 units, as the app's code counts them.
//
// Indexes and lengths past the end are clamped to the end rather than refused. A boundary that falls between
// the two halves of a surrogate pair (an emoji, say) moves back to the start of the pair, so a cut never
// leaves half a character and substringToIndex(s, i) + substringFromIndex(s, i) is always s. Bytes that are
// not valid UTF-8 count as one unit per ill-formed sequence, as ICU's conversions count them, and are kept
// as they are.
namespace Text {

size_t utf16Length(std::string_view text);
// The UTF-16 unit at index (one half of a surrogate pair inside an emoji); 0 past the end.
char16_t characterAtIndex(std::string_view text, size_t index);
std::string substringWithRange(std::string_view text, NSRange range);
std::string substringFromIndex(std::string_view text, size_t index);
std::string substringToIndex(std::string_view text, size_t index);

size_t utf16OffsetToByteOffset(std::string_view text, size_t utf16Offset);
// A byte offset inside a multi-byte character counts from the start of that character.
size_t byteOffsetToUtf16Offset(std::string_view text, size_t byteOffset);

std::u16string toUtf16(std::string_view text);
// Lone surrogates become U+FFFD.
std::string fromUtf16(std::u16string_view text);

enum class CompareOptions : unsigned {
    None = 0,
    CaseInsensitive = 1 << 0,
    Backwards = 1 << 1, // Finds the last occurrence.
};
constexpr CompareOptions operator|(CompareOptions a, CompareOptions b)
{
    return static_cast<CompareOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool operator&(CompareOptions a, CompareOptions b)
{
    return (static_cast<unsigned>(a) & static_cast<unsigned>(b)) != 0;
}

// {NSNotFound, 0} when needle is empty or absent. Case-insensitive search folds one character to one
// character, so "ß" does not find "ss".
NSRange rangeOfString(std::string_view text, std::string_view needle, CompareOptions = CompareOptions::None);

// Trims the platform's whitespace: tab and every Unicode space separator (U+0020, NBSP, U+3000 ...).
std::string trimWhitespace(std::string_view text);
// Trims whitespace as above and newlines (U+000A-U+000D, U+0085, U+2028, U+2029).
std::string trimWhitespaceAndNewlines(std::string_view text);
// Trims every character (code point) that appears in characters, given as UTF-8.
std::string trimCharacters(std::string_view text, std::string_view characters);

// Negative, zero or positive; compares case-folded UTF-16 units.
int caseInsensitiveCompare(std::string_view a, std::string_view b);
// As on the platform, an empty prefix or suffix answers false.
bool hasPrefix(std::string_view text, std::string_view prefix);
bool hasSuffix(std::string_view text, std::string_view suffix);
// Replaces every non-overlapping occurrence, left to right; an empty target changes nothing.
std::string replaceOccurrences(std::string_view text, std::string_view target, std::string_view replacement);
// "" gives [""], and an empty separator gives [text]; separators at either end give empty components.
std::vector<std::string> componentsSeparatedByString(std::string_view text, std::string_view separator);
// Full Unicode case mapping, independent of the device locale.
std::string lowercase(std::string_view text);
std::string uppercase(std::string_view text);
// True for one or more ASCII digits and nothing else.
bool isAllDigits(std::string_view text);

// The ASCII characters that percent escaping leaves as they are; every other byte, and every byte of a
// non-ASCII character, is escaped.
class AllowedCharacters {
public:
    AllowedCharacters() = default;
    // Exactly the ASCII characters given; non-ASCII bytes in characters are ignored.
    explicit AllowedCharacters(std::string_view characters);

    // ASCII letters and digits.
    static AllowedCharacters alphanumerics();
    static AllowedCharacters urlQuery();
    static AllowedCharacters urlPath();
    static AllowedCharacters urlFragment();
    static AllowedCharacters urlHost();
    static AllowedCharacters urlUser();

    AllowedCharacters adding(std::string_view characters) const;
    bool contains(unsigned char byte) const { return byte < _allowed.size() && _allowed[byte]; }

private:
    std::array<bool, 128> _allowed {};
};

// Escapes as %XX (upper-case hex) every byte not allowed.
std::string percentEscape(std::string_view text, const AllowedCharacters& allowed);
// Nothing when a '%' is not followed by two hex digits or the result is not valid UTF-8. '+' stays '+'.
std::optional<std::string> percentUnescape(std::string_view text);

}
