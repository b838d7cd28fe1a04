/*
 * Exercises the regular expression wrapper: whole matching against searching, options, captured
 * groups, template replacement and patterns that do not compile. Patterns and subjects go in as
 * UTF-8 while ranges come back in UTF-16 units, so several texts mix Chinese or an emoji with
 * ASCII to make the two differ.
 */
#include "platform/core/Regex.h"

#include <gtest/gtest.h>

TEST(Regex, WholeMatchIsNotASearch)
{
    Regex phone("1[3-9]\\d{9}");
    ASSERT_TRUE(phone.isValid());
    EXPECT_TRUE(phone.matchesWhole("13812345678"));
    EXPECT_FALSE(phone.matchesWhole("电话：13812345678。"));
    // The pattern takes eleven digits and this text has twelve, so the last 9 is left over and the
    // whole match fails.
    EXPECT_FALSE(Regex::matches("138123456789", "1[3-9]\\d{9}"));
    EXPECT_TRUE(Regex::matches("13812345678", "1[3-9]\\d{9}"));

    auto found = phone.firstMatch("电话：13812345678。");
    ASSERT_TRUE(found);
    // Each of the three characters before the number is one UTF-16 unit but three UTF-8 bytes, so
    // the match starts at 3, not at 9.
    EXPECT_EQ(found->range(), NSMakeRange(3, 11));
    EXPECT_EQ(found->text(), "13812345678");
    EXPECT_FALSE(phone.firstMatch("电话：12812345678"));
}

TEST(Regex, OptionsChangeWhatMatches)
{
    struct Case {
        const char* pattern;
        RegexOptions options;
        const char* text;
        size_t expectedMatches;
    } cases[] = {
        { "abc", RegexOptions::None, "ABC abc", 1 },
        { "abc", RegexOptions::CaseInsensitive, "ABC abc", 2 },
        { "^\\w+$", RegexOptions::None, "ab\n中文", 0 },
        { "^\\w+$", RegexOptions::Multiline, "ab\n中文", 2 },
        { "a.b", RegexOptions::None, "a\nb", 0 },
        { "a.b", RegexOptions::DotMatchesAll, "a\nb", 1 },
        { "^a.b$", RegexOptions::DotMatchesAll | RegexOptions::CaseInsensitive, "A\nB", 1 },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.pattern);
        EXPECT_EQ(Regex(row.pattern, row.options).allMatches(row.text).size(), row.expectedMatches);
    }
}

TEST(Regex, ReportsGroupsInUtf16Units)
{
    // "😀" takes units 0-1, so the first match starts at 2; "中" is one unit at 6.
    auto matches = Regex("(\\w)=(\\d)?").allMatches("😀a=1;中b=");
    ASSERT_EQ(matches.size(), 2u);

    EXPECT_EQ(matches[0].ranges, (std::vector<NSRange> { { 2, 3 }, { 2, 1 }, { 4, 1 } }));
    EXPECT_EQ(matches[0].texts, (std::vector<std::string> { "a=1", "a", "1" }));

    // The optional digit took no part in this match. Its place in both lists is kept, with
    // NSNotFound as the range and an empty text, so group numbers still work as indexes.
    EXPECT_EQ(matches[1].ranges, (std::vector<NSRange> { { 7, 2 }, { 7, 1 }, { NSNotFound, 0 } }));
    EXPECT_EQ(matches[1].texts, (std::vector<std::string> { "b=", "b", "" }));
    EXPECT_EQ(matches[1].numberOfRanges(), 3u);
    EXPECT_EQ(matches[1].rangeAtIndex(3), NSMakeRange(NSNotFound, 0));
    EXPECT_EQ(matches[1].textAtIndex(1), "b");
}

TEST(Regex, ReplacesWithGroupTemplates)
{
    Regex masked("(\\d{3})\\d{4}(\\d{4})");
    EXPECT_EQ(masked.replaceAll("手机13812345678，备用13900001111", "$1****$2"), "手机138****5678，备用139****1111");
    EXPECT_EQ(Regex("\\s+").replaceAll(" a \u3000b ", ""), "ab");
    // The escaped dollar in the template is literal and the $1 after it is the group, so "5"
    // becomes "$5".
    EXPECT_EQ(Regex("(\\d+)").replaceAll("5元", "\\$$1"), "$5元");
    EXPECT_EQ(masked.replaceAll("13812345678", "$7"), "13812345678") << "a template naming a missing group";
}

TEST(Regex, InvalidPatternMatchesNothing)
{
    Regex broken("([a-z");
    EXPECT_FALSE(broken.isValid());
    EXPECT_FALSE(broken.matchesWhole("a"));
    EXPECT_FALSE(broken.firstMatch("a"));
    EXPECT_TRUE(broken.allMatches("abc").empty());
    EXPECT_EQ(broken.replaceAll("abc", "x"), "abc");
    EXPECT_FALSE(Regex::matches("", "*"));
}
