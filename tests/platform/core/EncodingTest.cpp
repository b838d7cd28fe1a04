/*
 * Checks the Encoding conversions between UTF-8 and GB18030, Shift JIS, Base64 and hex, and its
 * UTF-8 validator. Known byte sequences pin the directions down, and round trips and a slow
 * encoder written out in a test cover inputs no table lists. Input that cannot be converted is
 * expected back as std::nullopt, which keeps it apart from the empty string, the valid result of
 * empty input. The tests share no state.
 */
#include "platform/core/Encoding.h"

#include <gtest/gtest.h>

TEST(Encoding, Gb18030RoundTripsChineseText)
{
    EXPECT_EQ(Encoding::toGB18030("中"), "\xD6\xD0");
    EXPECT_EQ(Encoding::fromGB18030("\xD6\xD0\xCE\xC4"), "中文");
    EXPECT_EQ(Encoding::toGB18030(""), "");

    // Mixes ASCII, Chinese, full-width punctuation and an emoji, which lies outside the basic
    // plane and takes four bytes in GB18030. The inequality below catches a conversion that hands
    // the UTF-8 back untouched, which the round trip alone would let pass.
    std::string text = "订单号：A123，金额￥99.00 😀";
    auto bytes = Encoding::toGB18030(text);
    ASSERT_TRUE(bytes);
    EXPECT_NE(*bytes, text);
    EXPECT_EQ(Encoding::fromGB18030(*bytes), text);
}

TEST(Encoding, Gb18030RefusesInvalidInput)
{
    EXPECT_EQ(Encoding::fromGB18030("\xD6"), std::nullopt) << "truncated character";
    EXPECT_EQ(Encoding::fromGB18030("a\xFF"), std::nullopt);
    // 0xD6 opens a two-byte character and a space cannot be its second byte, so the whole text
    // fails; the space is not kept as a character of its own.
    EXPECT_EQ(Encoding::fromGB18030("\xD6\x20"), std::nullopt);
    EXPECT_EQ(Encoding::toGB18030("a\xE4\xB8"), std::nullopt) << "not UTF-8";
}

TEST(Encoding, Base64KnownAnswers)
{
    struct Case {
        // A std::string, not a pointer, so that the row of three zero bytes keeps its length.
        std::string bytes;
        const char* text;
    } cases[] = {
        { "", "" },
        { "f", "Zg==" },
        { "fo", "Zm8=" },
        { "foo", "Zm9v" },
        { "foob", "Zm9vYg==" },
        { "fooba", "Zm9vYmE=" },
        { "foobar", "Zm9vYmFy" },
        { "\xFB\xFF", "+/8=" },
        { std::string("\0\0\0", 3), "AAAA" },
        { "中", "5Lit" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Encoding::base64Encode(row.bytes), row.text);
        EXPECT_EQ(Encoding::base64Decode(row.text), row.bytes);
    }
    // Every pair of letters a group of three bytes can end in, and start with, decodes back.
    std::string everyGroup;
    for (unsigned bits = 0; bits < 4096; ++bits) {
        // The upper twelve bits make the first two letters and the lower twelve the last two, one
        // half counting up as the other counts down. For bits = 1 the group is 0x001FFE, the bytes
        // 00 1F FE, written "AB/+".
        unsigned group = bits << 12 | (4095 - bits);
        everyGroup += static_cast<char>(group >> 16);
        everyGroup += static_cast<char>(group >> 8 & 0xFF);
        everyGroup += static_cast<char>(group & 0xFF);
    }
    EXPECT_EQ(Encoding::base64Decode(Encoding::base64Encode(everyGroup)), everyGroup);
    EXPECT_EQ(Encoding::base64Decode("Zm9v\r\nYmFy\n"), "foobar") << "line breaks are skipped";
    EXPECT_EQ(Encoding::base64Decode(" Zg = = "), "f");
}

TEST(Encoding, Base64OfEveryLengthMatchesALetterByLetterEncoding)
{
    // Long texts are encoded several bytes a step and their rest a group at a time: every length across a few steps
    // is compared with six bits read at a time.
    std::string bytes;
    // At the top of each turn bytes holds exactly length bytes, because one is appended at the end
    // of the turn.
    for (size_t length = 0; length <= 40; ++length) {
        std::string expected;
        for (size_t bit = 0; bit < length * 8; bit += 6) {
            unsigned value = 0;
            for (size_t place = bit; place < bit + 6; ++place) {
                // The bound is tested before the byte is read, so places past the end count as
                // zero bits. The single byte 0xFB gives 111110 and 110000, the letters "+w", and
                // then two pads.
                bool set = place < length * 8 && (static_cast<unsigned char>(bytes[place / 8]) >> (7 - place % 8) & 1);
                value = value << 1 | (set ? 1 : 0);
            }
            expected += "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"[value];
        }
        // The outer remainder turns four pads into none when the letters already fill their
        // groups.
        expected.append((4 - expected.size() % 4) % 4, '=');
        EXPECT_EQ(Encoding::base64Encode(bytes), expected) << "length " << length;
        bytes += static_cast<char>(length * 97 + 251);
    }
}

TEST(Encoding, Base64RefusesMalformedText)
{
    // Covers missing pads, letters outside the standard alphabet ('-' and '_' belong to the URL
    // variant), too many pads, and text after the padding.
    for (const char* malformed :
        { "Zm9", "Zg", "Zm9v!", "Zm9-", "Zm9_", "Z===", "====", "Zg=a", "Zg==Zg==", "Zg===" }) {
        SCOPED_TRACE(malformed);
        EXPECT_EQ(Encoding::base64Decode(malformed), std::nullopt);
    }
}

TEST(Encoding, HexKnownAnswersAndRefusals)
{
    std::string bytes("\x00\xAB\xFF\x10", 4);
    EXPECT_EQ(Encoding::hexEncode(bytes), "00abff10");
    EXPECT_EQ(Encoding::hexEncode(bytes, Encoding::HexCase::Upper), "00ABFF10");
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte.push_back(static_cast<char>(byte));
    auto lower = Encoding::hexEncode(everyByte);
    // Two digits a byte, so byte 0x7f starts at digit 254 and the six digits cross from 7f to 80,
    // where a signed char turns negative.
    EXPECT_EQ(lower.substr(0x7f * 2, 6), "7f8081");
    EXPECT_EQ(Encoding::hexDecode(lower), everyByte);
    EXPECT_EQ(Encoding::hexDecode(Encoding::hexEncode(everyByte, Encoding::HexCase::Upper)), everyByte);
    EXPECT_EQ(Encoding::hexDecode("00aBfF10"), bytes);
    EXPECT_EQ(Encoding::hexDecode(""), "");
    for (const char* malformed : { "abc", "0g", " 00", "0x00" }) {
        SCOPED_TRACE(malformed);
        EXPECT_EQ(Encoding::hexDecode(malformed), std::nullopt);
    }
}

TEST(Encoding, ValidatesUtf8Strictly)
{
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {
        { "", true },
        { "a中😀\u00A0", true },
        { "\xC0\xAF", false }, // Overlong '/'.
        { "\xED\xA0\x80", false }, // A surrogate.
        { "\xF4\x90\x80\x80", false }, // Past U+10FFFF.
        { "\xE4\xB8", false }, // Truncated.
        { "\x80", false },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Encoding::isValidUtf8(row.text), row.valid);
    }
}

TEST(Encoding, ConvertsShiftJIS)
{
    EXPECT_EQ(Encoding::toShiftJIS("商品"), "\x8F\xA4\x95\x69");
    EXPECT_EQ(Encoding::fromShiftJIS("\x8F\xA4\x95\x69"), "商品");
    // '\\' and '~' matter here: some Shift JIS tables give those two bytes to the yen sign and the
    // overline.
    EXPECT_EQ(Encoding::toShiftJIS("http://a.b/c?t=1&n=x~y\\"), "http://a.b/c?t=1&n=x~y\\") << "ASCII keeps its bytes";
    EXPECT_EQ(Encoding::toShiftJIS("我们"), std::nullopt) << "a character outside the set fails, not substitutes";
    EXPECT_EQ(Encoding::fromShiftJIS("\x81"), std::nullopt) << "a truncated character fails";
}

TEST(Encoding, LenientBase64SkipsCharactersOutsideTheAlphabet)
{
    EXPECT_EQ(Encoding::base64Decode("Zm9v!YmFy", Encoding::Base64Decoding::Lenient), "foobar");
    // '-' and '_' are dropped like the dot, not read as the URL variant's letters, which leaves
    // "Zm9v".
    EXPECT_EQ(Encoding::base64Decode("Z-m_9.v", Encoding::Base64Decoding::Lenient), "foo");
    EXPECT_EQ(Encoding::base64Decode("Zg==*", Encoding::Base64Decoding::Lenient), "f");
    // The padding rules hold in either mode.
    EXPECT_EQ(Encoding::base64Decode("Zg=a", Encoding::Base64Decoding::Lenient), std::nullopt);
    EXPECT_EQ(Encoding::base64Decode("Zm9", Encoding::Base64Decoding::Lenient), std::nullopt);
}
