/*
 * Gives UTF-8 strings the indexing, searching, trimming, case mapping and URL escaping of a
 * platform whose string offsets count UTF-16 units. Offset-based functions walk the bytes one code
 * point at a time and add up the units each would take in UTF-16, so their cost grows with the
 * text. An ill-formed sequence counts as one U+FFFD, which keeps these offsets in step with the
 * text toUtf16 produces. Splitting, replacing and the prefix and suffix tests work on bytes and
 * need no decoding. Nothing here keeps state between calls.
 */
#include "platform/core/Text.h"

#include "platform/core/Encoding.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace {

// Reads the code point at byte index and moves index past it. An ill-formed sequence reads as a negative
// value and is passed over as ICU's conversions pass over it (one U+FFFD each).
UChar32 nextCodePoint(std::string_view text, size_t& index)
{
    auto bytes = reinterpret_cast<const uint8_t*>(text.data());
    int32_t position = static_cast<int32_t>(index);
    int32_t length = static_cast<int32_t>(text.size());
    UChar32 codePoint;
    // U8_NEXT moves at least one byte forward even on ill-formed input, which is what lets the
    // loops over a text end. The index must be below the text's size on entry.
    U8_NEXT(bytes, position, length, codePoint);
    index = static_cast<size_t>(position);
    return codePoint;
}

// The text with the letters first..last shifted by offset, when it is all ASCII; nothing otherwise.
std::optional<std::string> asciiCaseMapped(std::string_view text, char first, char last, int offset)
{
    // One byte of 0x80 or more discards the copy, and the caller then maps the whole text through
    // ICU.
    std::string mapped(text);
    for (auto& character : mapped) {
        if (static_cast<unsigned char>(character) >= 0x80)
            return std::nullopt;
        if (character >= first && character <= last)
            character = static_cast<char>(character + offset);
    }
    return mapped;
}

// A negative value stands for an ill-formed sequence, which becomes U+FFFD and so takes one unit.
size_t utf16UnitsOf(UChar32 codePoint) { return codePoint < 0 ? 1 : U16_LENGTH(codePoint); }

// The byte offsets of two UTF-16 offsets (start <= end), found in one pass; see the header for clamping and
// surrogate pairs.
std::pair<size_t, size_t> byteOffsets(std::string_view text, size_t start, size_t end)
{
    // Both start at the size, so an offset at or past the end of the text stays there.
    size_t startByte = text.size();
    size_t endByte = text.size();
    bool foundStart = false;
    size_t units = 0;
    for (size_t index = 0; index < text.size();) {
        size_t characterStart = index;
        // ASCII is one unit a byte, as in utf16Length.
        size_t characterUnits = 1;
        if (static_cast<unsigned char>(text[index]) < 0x80)
            ++index;
        else
            characterUnits = utf16UnitsOf(nextCodePoint(text, index));
        // The first character whose units reach past the offset holds it, so an offset between the
        // halves of a surrogate pair falls back to the character's start. In "a😀b" the emoji has
        // units 1 and 2 and bytes 1 to 4: offsets 1 and 2 both give byte 1, and offset 3 gives
        // byte 5.
        if (!foundStart && start < units + characterUnits) {
            startByte = characterStart;
            foundStart = true;
        }
        // Stopping here cannot miss the start: with start <= end, it was found at this character
        // or earlier.
        if (end < units + characterUnits) {
            endByte = characterStart;
            break;
        }
        units += characterUnits;
    }
    return { startByte, endByte };
}

// The space separator category takes in the no-break space and the wide ideographic space as well
// as the plain one.
bool isWhitespace(UChar32 codePoint) { return codePoint == '\t' || u_charType(codePoint) == U_SPACE_SEPARATOR; }

bool isNewline(UChar32 codePoint)
{
    return (codePoint >= 0x0A && codePoint <= 0x0D) || codePoint == 0x85 || codePoint == 0x2028 || codePoint == 0x2029;
}

// One forward pass finds both ends, as UTF-8 is awkward to decode backwards. The start is fixed by
// the first character that stays and the end moves with each later one, so matching characters in
// the middle are kept: trimming spaces from " a b " keeps bytes 1 to 4, "a b".
template <class Predicate> std::string trimIf(std::string_view text, Predicate shouldTrim)
{
    size_t keptStart = text.size();
    size_t keptEnd = 0;
    for (size_t index = 0; index < text.size();) {
        size_t characterStart = index;
        UChar32 codePoint = nextCodePoint(text, index);
        // An ill-formed sequence is never trimmed, whatever the predicate would say of it.
        if (codePoint >= 0 && shouldTrim(codePoint))
            continue;
        keptStart = std::min(keptStart, characterStart);
        keptEnd = index;
    }
    // True when no character was kept: the start is still the size and the end still 0.
    if (keptStart >= keptEnd)
        return {};
    return std::string(text.substr(keptStart, keptEnd - keptStart));
}

// A text laid out for searching by code point, with a way back from an index in values to a UTF-16
// offset.
struct CodePoints {
    std::vector<UChar32> values;
    std::vector<size_t> utf16Offsets; // One more than values: the offset of each, then the total length.
};

CodePoints codePointsOf(std::string_view text, bool folded)
{
    CodePoints result;
    size_t units = 0;
    for (size_t index = 0; index < text.size();) {
        UChar32 codePoint = nextCodePoint(text, index);
        if (codePoint < 0)
            codePoint = 0xFFFD;
        // This folding maps one code point to one, so values stay in line with the offsets. The
        // units are counted from the code point before folding, which makes the offsets those of
        // the caller's text.
        result.values.push_back(folded ? u_foldCase(codePoint, U_FOLD_CASE_DEFAULT) : codePoint);
        result.utf16Offsets.push_back(units);
        units += U16_LENGTH(codePoint);
    }
    result.utf16Offsets.push_back(units);
    return result;
}

constexpr std::string_view asciiLettersAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

}

namespace Text {

size_t utf16Length(std::string_view text)
{
    size_t units = 0;
    for (size_t index = 0; index < text.size();) {
        // ASCII is one unit a byte; layout and signing measure texts that are mostly ASCII.
        if (static_cast<unsigned char>(text[index]) < 0x80) {
            ++units;
            ++index;
            continue;
        }
        units += utf16UnitsOf(nextCodePoint(text, index));
    }
    return units;
}

// Gives the UTF-16 unit at the index, which for a character beyond U+FFFF is one half of its pair:
// in "a😀", index 1 is the lead surrogate and index 2 the trail. An index past the end gives 0.
char16_t characterAtIndex(std::string_view text, size_t index)
{
    size_t units = 0;
    for (size_t byteIndex = 0; byteIndex < text.size();) {
        UChar32 codePoint = nextCodePoint(text, byteIndex);
        if (codePoint < 0)
            codePoint = 0xFFFD;
        size_t characterUnits = U16_LENGTH(codePoint);
        if (index < units + characterUnits) {
            if (characterUnits == 1)
                return static_cast<char16_t>(codePoint);
            return index == units ? U16_LEAD(codePoint) : U16_TRAIL(codePoint);
        }
        units += characterUnits;
    }
    return 0;
}

std::string substringWithRange(std::string_view text, NSRange range)
{
    // A range whose end would pass NSNotFound is cut there before the addition can overflow. Such
    // an end lies past the text and so means "up to the end".
    size_t end = range.length > NSNotFound - range.location ? NSNotFound : NSMaxRange(range);
    auto [startByte, endByte] = byteOffsets(text, range.location, end);
    // Also the result for a range covering only the first half of a surrogate pair, as both its
    // ends fall back to the same byte.
    if (startByte >= endByte)
        return {};
    return std::string(text.substr(startByte, endByte - startByte));
}

std::string substringFromIndex(std::string_view text, size_t index)
{
    return std::string(text.substr(utf16OffsetToByteOffset(text, index)));
}

std::string substringToIndex(std::string_view text, size_t index)
{
    return std::string(text.substr(0, utf16OffsetToByteOffset(text, index)));
}

size_t utf16OffsetToByteOffset(std::string_view text, size_t utf16Offset)
{
    return byteOffsets(text, utf16Offset, utf16Offset).first;
}

size_t byteOffsetToUtf16Offset(std::string_view text, size_t byteOffset)
{
    size_t units = 0;
    for (size_t index = 0; index < text.size();) {
        UChar32 codePoint = nextCodePoint(text, index);
        // Only characters that end at or before the byte offset count, so an offset inside a
        // character gives that character's start. In "a😀b", byte 3 gives 1 and byte 5 gives 3.
        if (index > byteOffset)
            break;
        units += utf16UnitsOf(codePoint);
    }
    return units;
}

std::u16string toUtf16(std::string_view text)
{
    // Ill-formed bytes come out as U+FFFD instead of failing the conversion.
    auto unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // The length is passed because ICU's buffer need not end in a NUL.
    return std::u16string(unicode.getBuffer(), static_cast<size_t>(unicode.length()));
}

std::string fromUtf16(std::u16string_view text)
{
    icu::UnicodeString unicode(text.data(), static_cast<int32_t>(text.size()));
    std::string result;
    // An unpaired surrogate has no UTF-8 form and is written as U+FFFD.
    unicode.toUTF8String(result);
    return result;
}

NSRange rangeOfString(std::string_view text, std::string_view needle, CompareOptions options)
{
    // An empty needle counts as not found, although std::search would match it at the start.
    if (needle.empty() || text.empty())
        return { NSNotFound, 0 };
    bool folded = options & CompareOptions::CaseInsensitive;
    auto haystack = codePointsOf(text, folded);
    auto wanted = codePointsOf(needle, folded);
    auto begin = haystack.values.begin();
    auto end = haystack.values.end();
    // Backwards changes which match is chosen, the last instead of the first; the range is still
    // counted from the start of the text.
    auto found = (options & CompareOptions::Backwards)
        ? std::find_end(begin, end, wanted.values.begin(), wanted.values.end())
        : std::search(begin, end, wanted.values.begin(), wanted.values.end());
    if (found == end)
        return { NSNotFound, 0 };
    size_t first = static_cast<size_t>(found - begin);
    size_t location = haystack.utf16Offsets[first];
    // The extra entry at the end of utf16Offsets makes this lookup valid for a match that ends the
    // text. Finding "b" in "a😀B" without regard to case uses offsets 0, 1, 3, 4: the match at
    // index 2 gives location 3 and length 4 - 3 = 1.
    return { location, haystack.utf16Offsets[first + wanted.values.size()] - location };
}

std::string trimWhitespace(std::string_view text) { return trimIf(text, isWhitespace); }

std::string trimWhitespaceAndNewlines(std::string_view text)
{
    return trimIf(text, [](UChar32 codePoint) { return isWhitespace(codePoint) || isNewline(codePoint); });
}

std::string trimCharacters(std::string_view text, std::string_view characters)
{
    auto set = codePointsOf(characters, false).values;
    return trimIf(text, [&](UChar32 codePoint) { return std::find(set.begin(), set.end(), codePoint) != set.end(); });
}

int caseInsensitiveCompare(std::string_view a, std::string_view b)
{
    auto first = toUtf16(a);
    auto second = toUtf16(b);
    UErrorCode status = U_ZERO_ERROR;
    // Full case folding applies here, unlike in rangeOfString: "ß" equals "SS" in this comparison,
    // yet a search for one does not find the other.
    int result = u_strCaseCompare(first.data(), static_cast<int32_t>(first.size()), second.data(),
        static_cast<int32_t>(second.size()), U_FOLD_CASE_DEFAULT, &status);
    return result < 0 ? -1 : result > 0 ? 1 : 0;
}

// An empty prefix answers false, where starts_with alone would say true; hasSuffix does the same.
// Both compare bytes, so case and differently composed accents matter.
bool hasPrefix(std::string_view text, std::string_view prefix) { return !prefix.empty() && text.starts_with(prefix); }

bool hasSuffix(std::string_view text, std::string_view suffix) { return !suffix.empty() && text.ends_with(suffix); }

std::string replaceOccurrences(std::string_view text, std::string_view target, std::string_view replacement)
{
    if (target.empty())
        return std::string(text);
    std::string result;
    size_t start = 0;
    // The search resumes after each match in the original text, so matches never overlap and
    // replacements are not searched again: replacing "aa" with "b" in "aaa" gives "ba".
    for (size_t found; (found = text.find(target, start)) != std::string_view::npos; start = found + target.size()) {
        result.append(text.substr(start, found - start));
        result.append(replacement);
    }
    result.append(text.substr(start));
    return result;
}

// There is one component more than there are separators, and empty ones are kept: "a,,b" gives
// "a", "" and "b", and an empty text gives a single empty component.
std::vector<std::string> componentsSeparatedByString(std::string_view text, std::string_view separator)
{
    if (separator.empty())
        return { std::string(text) };
    std::vector<std::string> components;
    size_t start = 0;
    for (size_t found; (found = text.find(separator, start)) != std::string_view::npos;
         start = found + separator.size())
        components.emplace_back(text.substr(start, found - start));
    components.emplace_back(text.substr(start));
    return components;
}

std::string lowercase(std::string_view text)
{
    // ASCII maps letter by letter in every locale: headers, hex digests and keys skip the Unicode case mapping.
    if (auto mapped = asciiCaseMapped(text, 'A', 'Z', 'a' - 'A'))
        return std::move(*mapped);
    auto unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    std::string result;
    // The root locale keeps the result independent of the user's language; under Turkish rules "I"
    // would become a dotless "ı".
    unicode.toLower(icu::Locale::getRoot()).toUTF8String(result);
    return result;
}

std::string uppercase(std::string_view text)
{
    if (auto mapped = asciiCaseMapped(text, 'a', 'z', 'A' - 'a'))
        return std::move(*mapped);
    auto unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    std::string result;
    unicode.toUpper(icu::Locale::getRoot()).toUTF8String(result);
    return result;
}

// Only ASCII digits count; an empty text, a sign or a digit of another script answers false.
bool isAllDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

AllowedCharacters::AllowedCharacters(std::string_view characters)
{
    for (unsigned char byte : characters) {
        // Bytes beyond the table are skipped, so listing them does not allow them.
        if (byte < _allowed.size())
            _allowed[byte] = true;
    }
}

// Works on a copy, so a set can be extended without changing the one it came from.
AllowedCharacters AllowedCharacters::adding(std::string_view characters) const
{
    AllowedCharacters result = *this;
    for (unsigned char byte : characters) {
        if (byte < result._allowed.size())
            result._allowed[byte] = true;
    }
    return result;
}

// The URL sets follow the components of RFC 3986: unreserved characters, sub-delimiters and the delimiters
// each component may hold unescaped. The path leaves ';' out, as the platform does for path parameters.
AllowedCharacters AllowedCharacters::alphanumerics() { return AllowedCharacters(asciiLettersAndDigits); }

// '&', '=' and '+' pass unescaped, so this set suits a whole query; a single value holding one of
// them needs a narrower set to stay one value. '%' is in none of the URL sets, so text that is
// already escaped gets escaped again.
AllowedCharacters AllowedCharacters::urlQuery() { return alphanumerics().adding("-._~!$&'()*+,;=:@/?"); }

AllowedCharacters AllowedCharacters::urlPath() { return alphanumerics().adding("-._~!$&'()*+,=:@/"); }

AllowedCharacters AllowedCharacters::urlFragment() { return alphanumerics().adding("-._~!$&'()*+,;=:@/?"); }

// The brackets and ':' let an IPv6 literal such as [::1] through.
AllowedCharacters AllowedCharacters::urlHost() { return alphanumerics().adding("-._~!$&'()*+,;=:[]"); }

// ':', '@' and '/' are left out because they would end the user part of a URL.
AllowedCharacters AllowedCharacters::urlUser() { return alphanumerics().adding("-._~!$&'()*+,;="); }

std::string percentEscape(std::string_view text, const AllowedCharacters& allowed)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    // Sized first and written in place: a form body escapes every field of every request.
    size_t length = text.size();
    // An escaped byte grows from one to three, hence the 2: "a b" with the space not allowed needs
    // 3 + 2 = 5 bytes for "a%20b". The writing loop must ask the same question of each byte, or it
    // would not fill the string exactly.
    for (unsigned char byte : text)
        length += allowed.contains(byte) ? 0 : 2;
    std::string result(length, '\0');
    char* out = result.data();
    for (unsigned char byte : text) {
        if (allowed.contains(byte)) {
            *out++ = static_cast<char>(byte);
            continue;
        }
        *out++ = '%';
        *out++ = digits[byte >> 4];
        *out++ = digits[byte & 0x0F];
    }
    return result;
}

// Answers nothing for a malformed escape or when the decoded bytes are not UTF-8. A '+' stays a
// '+', as only percent escapes are decoded.
std::optional<std::string> percentUnescape(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (size_t index = 0; index < text.size(); ++index) {
        if (text[index] != '%') {
            result.push_back(text[index]);
            continue;
        }
        // Both digits must lie inside the text: "%4" has size 2 and fails, "%41" has size 3 and
        // gives 4 * 16 + 1 = 65, "A".
        if (index + 2 >= text.size())
            return std::nullopt;
        int high = Encoding::hexDigitValue(text[index + 1]);
        int low = Encoding::hexDigitValue(text[index + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        result.push_back(static_cast<char>(high * 16 + low));
        // Skips the two digits; the loop's own step passes the '%'.
        index += 2;
    }
    // Checked on the whole result because one character may be spread over several escapes, as in
    // "%C3%A9" for "é".
    if (!Encoding::isValidUtf8(result))
        return std::nullopt;
    return result;
}

}
