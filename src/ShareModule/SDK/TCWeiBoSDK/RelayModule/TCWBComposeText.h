#pragma once

#include <string>
#include <string_view>

// The rules the Tencent Weibo kit's compose screens share for their text.
namespace TCWBComposeText {

inline constexpr int maximumWords = 140;
// A longer text is cut to this many characters as it is typed.
inline constexpr int typingLimitWords = 340;

// Links count six words, a Chinese character one, two Latin letters one.
int wordCount(std::string_view text);
// The text's first `characters` UTF-16 units (a character is never split).
std::string firstCharacters(const std::string& text, size_t characters);
// The longest beginning of at most `words` words, counting 2 units for each non-ASCII character and 1 for an
// ASCII one (no link rule).
std::string longestBeginningOfWords(const std::string& text, int words);
// The text as the kit's screens keep it while typing: cut to 340 characters once it passes 340 words.
std::string typingLimited(const std::string& text);
// A string looked up in the "Language" strings table; the key itself when the table lacks it.
std::string language(const std::string& key);

}
