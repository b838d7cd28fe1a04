/*
 * Checks string helpers that store UTF-8 but count positions in UTF-16 units. Most tests share one
 * string in which unit and byte offsets drift apart, so mixing up the two scales shows at once.
 * Tables pair an input with its expected result, and many rows sit on an edge: inside a surrogate
 * pair, past the end, at NSNotFound or on empty text. No test changes shared state, so they can
 * run in any order.
 */
#include "platform/core/Text.h"

#include <gtest/gtest.h>

namespace {

// ASCII, CJK and an emoji (a surrogate pair): "a" 0, "中" 1, "😀" 2-3, "b" 4, in UTF-16 units; bytes 1+3+4+1.
const std::string mixed = "a中😀b";

}

TEST(Text, CountsAndReadsUtf16Units)
{
    EXPECT_EQ(Text::utf16Length(""), 0u);
    EXPECT_EQ(Text::utf16Length("中文"), 2u);
    EXPECT_EQ(Text::utf16Length(mixed), 5u);

    // Index 5 is one past the last unit and must read as 0, as must NSNotFound below; neither may
    // fail.
    std::u16string read;
    for (size_t index = 0; index <= 5; ++index)
        read.push_back(Text::characterAtIndex(mixed, index));
    EXPECT_EQ(read, std::u16string({ u'a', u'中', 0xD83D, 0xDE00, u'b', 0 }));
    EXPECT_EQ(Text::characterAtIndex(mixed, NSNotFound), 0);

    EXPECT_EQ(Text::toUtf16(mixed), u"a中😀b");
    EXPECT_EQ(Text::fromUtf16(u"a中😀b"), mixed);
    // UTF-8 has no form for half a pair, so the lone unit turns into the replacement character.
    EXPECT_EQ(Text::fromUtf16(std::u16string { u'x', 0xD83D }), "x\uFFFD") << "a lone surrogate";
}

TEST(Text, SubstringsClampAndNeverSplitASurrogatePair)
{
    struct Case {
        NSRange range;
        const char* expected;
    } cases[] = {
        { { 0, 1 }, "a" },
        { { 1, 1 }, "中" },
        { { 2, 2 }, "😀" },
        { { 1, 4 }, "中😀b" },
        { { 3, 2 }, "😀b" }, // Starts inside the pair: the pair is kept whole.
        { { 1, 2 }, "中" }, // Ends inside the pair: the pair is left out.
        { { 2, 1 }, "" },
        { { 4, 10 }, "b" },
        { { 1, NSNotFound }, "中😀b" },
        { { 5, 1 }, "" },
        { { NSNotFound, 3 }, "" },
    };
    // A location at or past the end gives an empty string, and a length that runs over is cut: {
    // 4, 10 } yields just "b".
    for (auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.range.location) + "," + std::to_string(row.range.length));
        EXPECT_EQ(Text::substringWithRange(mixed, row.range), row.expected);
    }

    // Index 3 falls between the emoji's units 2 and 3. The head drops the whole emoji and the tail
    // keeps it, so neither holds half a character.
    EXPECT_EQ(Text::substringToIndex(mixed, 3), "a中");
    EXPECT_EQ(Text::substringFromIndex(mixed, 3), "😀b");
    EXPECT_EQ(Text::substringFromIndex(mixed, 99), "");
    // Head and tail must join to the original at each index, with no character lost or doubled.
    // Indexes 6 and 7 lie past the end, where the head is everything and the tail is empty.
    for (size_t index = 0; index <= 7; ++index)
        EXPECT_EQ(Text::substringToIndex(mixed, index) + Text::substringFromIndex(mixed, index), mixed) << index;
}

TEST(Text, ConvertsOffsetsBetweenUtf16AndBytes)
{
    struct Case {
        size_t utf16;
        size_t byte;
    } toBytes[] = { { 0, 0 }, { 1, 1 }, { 2, 4 }, { 3, 4 }, { 4, 8 }, { 5, 9 }, { 99, 9 } };
    // Unit 3 is inside the emoji and rounds down to its first byte, 4; unit 99 clamps to the byte
    // length, 9.
    for (auto& row : toBytes)
        EXPECT_EQ(Text::utf16OffsetToByteOffset(mixed, row.utf16), row.byte) << row.utf16;

    // Bytes 1-3 hold "中" and bytes 4-7 the emoji. Byte 2 therefore rounds down to unit 1 and byte
    // 6 to unit 2, while byte 99 clamps to unit 5.
    Case toUtf16[] = { { 0, 0 }, { 1, 1 }, { 1, 2 }, { 2, 4 }, { 2, 6 }, { 4, 8 }, { 5, 9 }, { 5, 99 } };
    for (auto& row : toUtf16)
        EXPECT_EQ(Text::byteOffsetToUtf16Offset(mixed, row.byte), row.utf16) << row.byte;
}

TEST(Text, FindsRangesInUtf16Units)
{
    using enum Text::CompareOptions;
    struct Case {
        const char* text;
        const char* needle;
        Text::CompareOptions options;
        NSRange expected;
    } cases[] = {
        { "a中😀b😀", "😀", None, { 2, 2 } },
        { "a中😀b😀", "😀", Backwards, { 5, 2 } },
        { "a中😀b😀", "中😀", None, { 1, 3 } },
        { "Hello WORLD", "world", CaseInsensitive, { 6, 5 } },
        { "Hello WORLD", "world", None, { NSNotFound, 0 } },
        { "ABC😀abc", "abc", CaseInsensitive | Backwards, { 5, 3 } },
        { "ÄRGER", "ärger", CaseInsensitive, { 0, 5 } },
        { "abc", "", None, { NSNotFound, 0 } },
        { "", "a", None, { NSNotFound, 0 } },
    };
    // Locations stay counted from the front when searching backwards: in "a中😀b😀" the last emoji
    // starts at 0+1+1+2+1 = 5. An empty needle is never found, unlike std::string::find, which
    // would report 0.
    for (auto& row : cases) {
        SCOPED_TRACE(std::string(row.text) + " / " + row.needle);
        EXPECT_EQ(Text::rangeOfString(row.text, row.needle, row.options), row.expected);
    }
}

TEST(Text, TrimsUnicodeWhitespaceAndChosenCharacters)
{
    // Only the ends are trimmed, so the space between the two characters stays. The ends mix ASCII
    // blanks with an ideographic space, a no-break space and a line separator.
    EXPECT_EQ(Text::trimWhitespaceAndNewlines("\u3000 \t\r\n中 文\u00A0\n\u2028"), "中 文");
    EXPECT_EQ(Text::trimWhitespaceAndNewlines("\u3000\n "), "");
    EXPECT_EQ(Text::trimWhitespace("\u3000\u00A0 a b\t"), "a b");
    EXPECT_EQ(Text::trimWhitespace("\n a \n"), "\n a \n") << "newlines are not whitespace";
    // The second argument is a set, not a string to match: both opening brackets go although the
    // set names that bracket once.
    EXPECT_EQ(Text::trimCharacters("【【商品】】", "【】"), "商品");
    EXPECT_EQ(Text::trimCharacters("--a-b--", "-"), "a-b");
    // The set is matched by whole characters; matching single bytes or units could cut other
    // characters that share them.
    EXPECT_EQ(Text::trimCharacters("😀x😀", "😀"), "x");
}

TEST(Text, ComparesAndMapsCaseWithoutTheDeviceLocale)
{
    EXPECT_EQ(Text::caseInsensitiveCompare("abc", "ABC"), 0);
    EXPECT_EQ(Text::caseInsensitiveCompare("Ärger", "äRGER"), 0);
    EXPECT_LT(Text::caseInsensitiveCompare("abc", "ABD"), 0);
    EXPECT_GT(Text::caseInsensitiveCompare("b", "A"), 0);
    // When one text is a prefix of the other after case folding, the shorter sorts first.
    EXPECT_LT(Text::caseInsensitiveCompare("ab", "AB中"), 0);

    // Mapping can change the length: one "ß" becomes two letters, so offsets taken before it may
    // not fit afterwards.
    EXPECT_EQ(Text::uppercase("straße"), "STRASSE");
    // The plain "i" matters: under Turkish rules a capital "I" would become a dotless one.
    EXPECT_EQ(Text::lowercase("ÀBC中I"), "àbc中i");
    // All-ASCII text maps only its letters, bytes outside them (a NUL among them) as they are.
    EXPECT_EQ(
        Text::lowercase(std::string("Content-TYPE: 0xAF@[Z]\0`", 24)), std::string("content-type: 0xaf@[z]\0`", 24));
    EXPECT_EQ(Text::uppercase("a-z {x} 09~"), "A-Z {X} 09~");
    EXPECT_EQ(Text::lowercase(""), "");
}

TEST(Text, SplitsReplacesAndTestsEndsAsThePlatformDoes)
{
    using List = std::vector<std::string>;
    // Empty pieces are kept, so three separators always give four pieces, and empty text gives one
    // empty piece.
    EXPECT_EQ(Text::componentsSeparatedByString("a,,b,", ","), (List { "a", "", "b", "" }));
    EXPECT_EQ(Text::componentsSeparatedByString("", ","), (List { "" }));
    EXPECT_EQ(Text::componentsSeparatedByString("a中b", ""), (List { "a中b" }));
    EXPECT_EQ(Text::componentsSeparatedByString("1、2、3", "、"), (List { "1", "2", "3" }));

    // Matches are taken from the left without overlap: the first two letters become "b" and the
    // third is left over.
    EXPECT_EQ(Text::replaceOccurrences("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Text::replaceOccurrences("￥9.9￥", "￥", ""), "9.9");
    EXPECT_EQ(Text::replaceOccurrences("abc", "", "x"), "abc");

    EXPECT_TRUE(Text::hasPrefix("http://a", "http"));
    EXPECT_TRUE(Text::hasSuffix("a.png", ".png"));
    // An empty prefix or suffix counts as no match, the reverse of starts_with and ends_with in
    // std::string.
    EXPECT_FALSE(Text::hasPrefix("abc", ""));
    EXPECT_FALSE(Text::hasSuffix("abc", ""));

    EXPECT_TRUE(Text::isAllDigits("0123"));
    EXPECT_FALSE(Text::isAllDigits(""));
    EXPECT_FALSE(Text::isAllDigits("12a"));
    EXPECT_FALSE(Text::isAllDigits("１２")) << "full-width digits";
}

TEST(Text, PercentEscapesEveryByteOutsideTheAllowedSet)
{
    using Allowed = Text::AllowedCharacters;
    // With "%" in the set an existing "%E4" stays as it is; without it the sign itself becomes
    // "%25", as the "a%b" row shows.
    auto explicitSet = Allowed::alphanumerics().adding("!$&'()*+,-./:;=?@_~%#[]");
    struct Case {
        const char* text;
        Allowed allowed;
        const char* expected;
    } cases[] = {
        { "a b&c=中/?", Allowed::urlQuery(), "a%20b&c=%E4%B8%AD/?" },
        { "a b&c=中/?", Allowed::alphanumerics(), "a%20b%26c%3D%E4%B8%AD%2F%3F" },
        { "/a;b c/@", Allowed::urlPath(), "/a%3Bb%20c/@" },
        { "p?q#r", Allowed::urlFragment(), "p?q%23r" },
        { "[::1]", Allowed::urlHost(), "[::1]" },
        { "me:pw@", Allowed::urlUser(), "me%3Apw%40" },
        { "a%b", Allowed("ab"), "a%25b" },
        // Existing escapes survive this set, and only what is still unsafe is escaped.
        { "https://m.x.cn/p?k=%E4%B8%AD&w=商品 1#top", explicitSet,
            "https://m.x.cn/p?k=%E4%B8%AD&w=%E5%95%86%E5%93%81%201#top" },
    };
    // Escaping works on UTF-8 bytes, so "中" takes three escapes, E4 B8 AD. The same character can
    // differ by set: ":" stays in a host but is escaped in a user name.
    for (auto& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Text::percentEscape(row.text, row.allowed), row.expected);
    }
}

TEST(Text, PercentUnescapeRefusesMalformedInput)
{
    // Hex digits are accepted in either case, and "+" stays a plus instead of becoming a space.
    EXPECT_EQ(Text::percentUnescape("a%20b%E4%b8%ad+"), "a b中+");
    EXPECT_EQ(Text::percentUnescape(""), "");
    std::string text = "k=商品 1&😀";
    EXPECT_EQ(Text::percentUnescape(Text::percentEscape(text, Text::AllowedCharacters())), text);

    // The last three have proper hex digits but decode to bad UTF-8: a cut-off character, a byte
    // that never occurs, and an overlong "/". They give nullopt, which keeps failure apart from
    // the valid empty result above.
    for (const char* malformed : { "%", "a%2", "%zz", "%E4%B8", "%FF", "%C0%AF" }) {
        SCOPED_TRACE(malformed);
        EXPECT_EQ(Text::percentUnescape(malformed), std::nullopt);
    }
}
