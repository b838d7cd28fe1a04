/*
 * Checks the conversion of mixed Chinese and ASCII text to capital pinyin, and the first letters
 * and section titles for an index. Characters without a known reading add nothing to the pinyin
 * and fall under '#' as a section.
 */
#include "src/foundation/TLChineseToPinyin.h"

#include <gtest/gtest.h>

TEST(TLChineseToPinyin, PinyinOfMixedText)
{
    struct Case {
        const char* text;
        // Empty only for an empty text; a text in which nothing can be read gives an empty string
        // instead.
        std::optional<std::string> pinyin;
    };
    // Capitals come from taking 32 off each ASCII code from 0x60 up, not just off letters: '{' is
    // 0x7B and becomes 0x5B, '['.
    std::vector<Case> cases = {
        { "张三", "ZHANGSAN" },
        { "abc张", "ABCZHANG" },
        { "A1 b", "A1 B" },
        { "`{|}~", "@[\\]^" },
        { "。", "" },
        { "", std::nullopt },
        // Level-1 characters are read by the range they are filed in, level-2 ones one by one.
        { "啊阿", "AA" },
        { "薄剥", "BAOBAO" },
        { "亍兀丐廿丕丞噩齄", "CHUWUGAINIANPICHENGEZHA" },
        { "驴女略虐", "LUNULUENUE" },
        { "佛长曾", "FOCHANGZENG" },
        // Outside GB2312: U+3400 and U+20000 (four bytes, some with ASCII values) add nothing.
        { "a㐀b", "AB" },
        { "x\xF0\xA0\x80\x80y", "XY" },
        { "ж", "" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(TLChineseToPinyin::pinyinFromChiniseString(row.text), row.pinyin);
    }
}

TEST(TLChineseToPinyin, FirstLettersForSectionIndexes)
{
    EXPECT_EQ(TLChineseToPinyin::firstPinyinCharacter("李四"), "L");
    EXPECT_EQ(TLChineseToPinyin::firstPinyinCharacter("。"), "");
    EXPECT_EQ(TLChineseToPinyin::firstPinyinCharacter(""), std::nullopt);

    std::string letters;
    for (auto* character : { "一", "丁", "丂", "七", "丄", "丅", "丆", "万", "丈", "三", "上", "下", "丌", "不", "与",
             "丏", "中", "国", "人", "阿", "八", "张", "王", "李" })
        letters += TLChineseToPinyin::sortSectionTitle(character);
    // One letter per character, in the order of the list above.
    EXPECT_EQ(letters, "YDKQSXNWZSSXJBYMZGRABZWL");

    struct Case {
        const char* text;
        char letter;
    };
    for (auto [text, letter] : std::vector<Case> { { "bob", 'B' }, { "Zoe", 'Z' }, { "张三", 'Z' }, { "9号", '#' },
             { "", '#' }, { "龦", '#' }, { "㐀", '#' } }) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TLChineseToPinyin::sortSectionTitle(text), letter);
    }
}
