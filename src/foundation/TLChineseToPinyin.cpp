#include "src/foundation/TLChineseToPinyin.h"

#include "src/foundation/TLChineseToPinyinTables.h"

#include "platform/core/Encoding.h"
#include "platform/core/Text.h"

namespace {

// The syllable of a GB2312 zone-position code; "" for a code that has none.
const char* syllableOfCode(int code)
{
    using namespace PinyinTables;
    if (code >= level1First && code <= level1Last) {
        // The level-1 ranges are few and ascending; the first whose end reaches the code holds it if any does.
        for (size_t i = 0; i < level1RangeCount; ++i) {
            if (code <= level1Ranges[i].last)
                return code >= level1Ranges[i].first ? level1Ranges[i].syllable : "";
        }
        return "";
    }
    if (code >= level2First && code <= level2Last)
        return level2Syllables[code - level2First];
    return "";
}

}

std::optional<std::string> TLChineseToPinyin::pinyinFromChiniseString(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    auto encoded = Encoding::toGB18030(text);
    if (!encoded)
        return std::nullopt;
    const std::string& bytes = *encoded;
    std::string result;
    size_t index = 0;
    while (index < bytes.size()) {
        auto first = static_cast<unsigned char>(bytes[index]);
        if (first < 0x80) {
            // Lower-case letters (and the four marks after them) move to the capitals' column.
            result += static_cast<char>(first >= 96 ? first - 32 : first);
            ++index;
            continue;
        }
        if (index + 1 >= bytes.size()) {
            ++index;
            continue;
        }
        auto second = static_cast<unsigned char>(bytes[index + 1]);
        if (first >= 0xA1 && second >= 0xA1) {
            result += syllableOfCode(first * 100 + second - 16160);
            index += 2;
            continue;
        }
        // A four-byte character has a digit as its second byte; its ASCII-valued bytes are not letters.
        index += (second >= 0x30 && second <= 0x39) ? 4 : 2;
    }
    return result;
}

std::optional<std::string> TLChineseToPinyin::firstPinyinCharacter(std::string_view text)
{
    auto pinyin = pinyinFromChiniseString(text);
    if (!pinyin)
        return std::nullopt;
    return pinyin->substr(0, 1);
}

char TLChineseToPinyin::sortSectionTitle(std::string_view text)
{
    using namespace PinyinTables;
    if (text.empty())
        return '#';
    char16_t first = Text::characterAtIndex(text, 0);
    if (first >= u'A' && first <= u'Z')
        return static_cast<char>(first);
    if (first >= u'a' && first <= u'z')
        return static_cast<char>(first - 32);
    if (first >= firstLetterFirst && first <= firstLetterLast) {
        char letter = firstLetters[first - firstLetterFirst];
        return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 32) : '#';
    }
    return '#';
}
