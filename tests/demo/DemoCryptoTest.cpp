// The store's own ciphers, digests, masks and money texts, checked against published answers rather than against the
// app's code: the store is there to catch the app's faults, not to share them.

#include "demo/store/DemoCrypto.h"
#include "demo/store/DemoMask.h"
#include "demo/store/routes/DemoCatalogue.h"

#include "platform/core/Decimal.h"
#include "platform/core/Encoding.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

std::string demoCryptoTestBytes(std::string_view hex) { return Encoding::hexDecode(hex).value_or("?"); }

}

TEST(DemoCrypto, DigestsGiveThePublishedAnswers)
{
    EXPECT_EQ(DemoCrypto::md5Upper("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(DemoCrypto::md5Lower(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(DemoCrypto::sha1Upper("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    // HMAC-SHA1's second test case of its RFC, and its sixth, whose key is longer than a block.
    EXPECT_EQ(DemoCrypto::hmacSha1Upper("what do ya want for nothing?", "Jefe"),
        "EFFCDF6AE5EB2FA2D27416D5F184DF9C259A7C79");
    EXPECT_EQ(DemoCrypto::hmacSha1Upper("Test Using Larger Than Block-Size Key - Hash Key First", std::string(80, '\xaa')),
        "AA4AE5E15272D00E95705637CE8A3B55ED402112");
}

TEST(DemoCrypto, CiphersGiveThePublishedAnswersAndOpenWhatTheySeal)
{
    // AES-128's known answer; the padded block follows it.
    auto key = demoCryptoTestBytes("000102030405060708090a0b0c0d0e0f");
    auto sealed = DemoCrypto::aesSeal(demoCryptoTestBytes("00112233445566778899aabbccddeeff"), key, 16);
    ASSERT_TRUE(sealed);
    auto bytes = Encoding::base64Decode(*sealed).value_or("");
    ASSERT_EQ(bytes.size(), 32u);
    EXPECT_EQ(Encoding::hexEncode(bytes.substr(0, 16)), "69c4e0d86a7b0430d8cdb78070b4c55a");
    EXPECT_EQ(DemoCrypto::aesOpen(*sealed, key, 16), demoCryptoTestBytes("00112233445566778899aabbccddeeff"));
    // DES's classic known answer: under a zero vector the first CBC block is the plain block cipher's.
    auto desSealed = DemoCrypto::desSealHex(demoCryptoTestBytes("0123456789abcdef"),
        demoCryptoTestBytes("133457799bbcdff1"), std::string(8, '\0'));
    ASSERT_TRUE(desSealed);
    EXPECT_EQ(desSealed->substr(0, 16), "85E813540F0AB405");

    auto word = std::string("Tulo2026");
    auto base64 = Encoding::base64Encode(
        Encoding::hexDecode(DemoCrypto::desSealHex("密码 secret", word, "\x9a\x4c\x17\xe3\x5b\xd0\xf2\x68").value_or(""))
            .value_or(""));
    EXPECT_EQ(DemoCrypto::desOpen(base64, word), "密码 secret");

    struct Refused {
        const char* what;
        std::optional<std::string> result;
    };
    const Refused refused[] = {
        { "an AES key shorter than its size", DemoCrypto::aesSeal("text", "short", 16) },
        { "an AES size that is none", DemoCrypto::aesSeal("text", std::string(40, 'k'), 20) },
        { "text that is not base64", DemoCrypto::aesOpen("not base64!", std::string(16, 'k'), 16) },
        { "a wrong AES key", DemoCrypto::aesOpen(*sealed, std::string(16, 'k'), 16) },
        { "a DES key shorter than 8 bytes", DemoCrypto::desOpen(base64, "short") },
        { "a DES vector shorter than 8 bytes", DemoCrypto::desSealHex("text", word, "1234") },
        { "hex that is not hex", DemoCrypto::desOpenHex("XYZ1", word, word) },
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(row.what);
        EXPECT_FALSE(row.result);
    }
}

TEST(DemoCrypto, SigningTextsOrderKeysWithoutRegardToCase)
{
    Json fields { { "b", "2" }, { "A", 1 }, { "c", true }, { "d", nullptr }, { "e x", "v w" } };
    EXPECT_EQ(DemoCrypto::signingText(fields, "="), "A=1&b=2&c=1&d=&e x=v w");
    EXPECT_EQ(DemoCrypto::signingText(fields, "Secret="), "ASecret=1&bSecret=2&cSecret=1&dSecret=&e xSecret=v w");
    EXPECT_EQ(DemoCrypto::signingQuery(Json { { "e x", "v w" }, { "a", "1" } }), "a=1&e%20x=v w");
    EXPECT_EQ(DemoCrypto::signingText(Json::array(), "="), "");
    // Keys equal but for case keep the order the dictionary holds them in.
    EXPECT_EQ(DemoCrypto::signingText(Json { { "b", "2" }, { "B", "3" }, { "a", false } }, "="), "a=0&B=3&b=2");
}

TEST(DemoMask, MasksKeepTheLengthAndWhatTheStoreShows)
{
    struct Row {
        std::string (*mask)(std::string_view);
        const char* number;
        const char* shown;
    };
    const Row rows[] = {
        { DemoMask::identity, "320102198001011234", "320***********1234" },
        { DemoMask::identity, "1234567", "*******" },
        { DemoMask::identity, "", "" },
        { DemoMask::card, "6222021234567890", "************7890" },
        { DemoMask::card, "7890", "****" },
        { DemoMask::phone, "13800001111", "138****1111" },
        { DemoMask::phone, "1380000", "138****" },
        { DemoMask::phone, "138000", "138000" },
        { DemoMask::phone, "138****1111", "138****1111" },
        // The published answers of the phone rule: four characters from the fourth on, only past six characters.
        { DemoMask::phone, "abcdefghijk", "abc****hijk" },
        { DemoMask::phone, "abcdefgh", "abc****h" },
        { DemoMask::phone, "abcdef", "abcdef" },
        // Lengths count UTF-16 units: an emoji is two of them.
        { DemoMask::identity, "\xf0\x9f\x98\x80" "2345678", "\xf0\x9f\x98\x80" "2**5678" },
        { DemoMask::card, "\xf0\x9f\x98\x80" "12345", "***2345" },
        { DemoMask::phone, "\xe9\x80\x94\xe6\xb4\x9b" "1234567", "\xe9\x80\x94\xe6\xb4\x9b" "1****67" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number);
        EXPECT_EQ(row.mask(row.number), row.shown);
    }
    for (auto [text, isNumber] : { std::pair { "13900005555", true }, { "23900005555", false },
             { "1390000555", false }, { "139000055556", false }, { "1390000555a", false }, { "+8613900005555", false },
             { "139 0000 5555", false } }) {
        SCOPED_TRACE(text);
        EXPECT_EQ(DemoMask::isMobileNumber(text), isNumber);
    }
}

TEST(DemoCatalogue, MoneyIsWrittenWithTwoPlacesRoundingHalvesAway)
{
    for (auto [amount, text] : { std::pair { "1", "1.00" }, { "1.5", "1.50" }, { "2.345", "2.35" }, { "-2.345", "-2.35" },
             { "-0.001", "0.00" }, { "0", "0.00" }, { "123456789012345678901234567890.125", "123456789012345678901234567890.13" },
             { "not a number", "0.00" } }) {
        SCOPED_TRACE(amount);
        EXPECT_EQ(DemoCatalogue::moneyText(Decimal::fromString(amount)), text);
    }
    // Fen are written as the yuan they make, a negative amount with its one minus in front.
    for (auto [fen, text] : { std::pair { 0LL, "0.00" }, { 5LL, "0.05" }, { 150LL, "1.50" }, { 9900LL, "99.00" },
             { -5LL, "-0.05" }, { -150LL, "-1.50" }, { 9223372036854775807LL, "92233720368547758.07" } }) {
        SCOPED_TRACE(fen);
        EXPECT_EQ(DemoCatalogue::fenText(fen), text);
    }
}
