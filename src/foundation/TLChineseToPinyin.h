#pragma once

#include <optional>
#include <string>
#include <string_view>

// Toneless upper-case pinyin of Chinese text, and the letter a name is filed under, from fixed tables of the
// GB2312 characters and of U+4E00 to U+9FA5. Pure functions; any thread.
class TLChineseToPinyin {
public:
    // The syllables of the text's GB2312 characters joined without separators ("张三" gives "ZHANGSAN"), ASCII
    // letters raised to capitals and other ASCII kept; other characters add nothing. Nothing for an empty
    // text or one that is not UTF-8.
    static std::optional<std::string> pinyinFromChiniseString(std::string_view text);
    // The first character of the text's pinyin; "" when the pinyin is empty; nothing for an empty text.
    static std::optional<std::string> firstPinyinCharacter(std::string_view text);
    // The section letter 'A' to 'Z' of the text's first character, or '#'.
    static char sortSectionTitle(std::string_view text);
};
