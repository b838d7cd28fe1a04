/*
 * Pins down the envelope that encryptDict makes of a form: reqInfo is the encrypted JSON, reqTime
 * the clock in milliseconds, and sign joins the time, reqInfo and a digest of the signing key.
 * Fixed keys and a manual clock make the envelope exact in the first test. The others check the
 * length of the ciphertext, the way back through decodeDict, and input that is not a dictionary.
 */
#include "src/account/funds/TLFAccountStreamAddSecret.h"

#include "src/foundation/TLBCommonCrypto.h"

#include "platform/core/Clock.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Sixteen characters, the key length AES-128 requires.
constexpr const char* testAESKey = "0123456789abcdef";
constexpr const char* testMD5Key = "AbCdEfGh12345678";
// MD5 of the signing key, upper case.
constexpr const char* testKeyDigest = "B538783811F9B0EC611996D2DDCC2F1D";

}

TEST(TLFAccountStreamAddSecret, AFixedFormKeysAndClockGiveTheExactEnvelope)
{
    // The half second must survive the change to milliseconds: 1767225600.5 s gives
    // 1767225600500.000000.
    Clock::useManual(1767225600.5);
    // Written with "type" first but encrypted with "amount" first, because the JSON object sorts
    // its keys.
    Json form = { { "type", "personalBankAccount" }, { "amount", "30.5" } };
    auto envelope = TLFAccountStreamAddSecret::encryptDict(form, testAESKey, testMD5Key);
    // {"amount":"30.5","type":"personalBankAccount"} under AES-128-ECB with PKCS #7, in base64.
    std::string reqInfo = "nhBfw9stk3hPP8o3fRUeNgyTIMSZiM4rMoLFbpc7QBfC4cIjqLLknfXiZJ4JfIrM";
    EXPECT_EQ(envelope,
        (Json { { "reqInfo", reqInfo }, { "reqTime", "1767225600500.000000" },
            { "sign", "1767225600500.000000" + reqInfo + testKeyDigest } }));

    // Six decimals also when the fraction is zero, and the digest part stays the same.
    Clock::useManual(1767225601);
    auto later = TLFAccountStreamAddSecret::encryptDict(form, testAESKey, testMD5Key);
    EXPECT_EQ(later["reqTime"], "1767225601000.000000");
    // An MD5 digest in hex has 32 characters, so this cuts off the digest part of sign.
    EXPECT_EQ(later["sign"].get<std::string>().substr(later["sign"].get<std::string>().size() - 32), testKeyDigest);
}

TEST(TLFAccountStreamAddSecret, CiphertextGrowsByWholeBlocks)
{
    // A JSON text of n bytes: 16 × (⌊n ÷ 16⌋ + 1) bytes of ciphertext, 4 × ⌈that ÷ 3⌉ characters of base64.
    struct Row {
        size_t valueLength;
        // A value of 7 makes 15 bytes of JSON, padded to 16. A value of 8 makes exactly 16, and
        // PKCS #7 then adds a whole block, giving 32.
        size_t cipherBytes;
    };
    // {"a":"…"} is 8 bytes plus the value.
    for (auto row : { Row { 7, 16 }, Row { 8, 32 }, Row { 9, 32 }, Row { 24, 48 }, Row { 40, 64 } }) {
        SCOPED_TRACE(row.valueLength);
        Json form = { { "a", std::string(row.valueLength, 'x') } };
        auto reqInfo
            = TLFAccountStreamAddSecret::encryptDict(form, testAESKey, testMD5Key)["reqInfo"].get<std::string>();
        // Adding 2 before the division rounds up: 16 bytes give 4 × 6 = 24 characters, 32 bytes
        // give 4 × 11 = 44.
        EXPECT_EQ(reqInfo.size(), 4 * ((row.cipherBytes + 2) / 3));
        EXPECT_EQ(TLFAccountStreamAddSecret::decodeDict(reqInfo, testAESKey), form);
    }
}

TEST(TLFAccountStreamAddSecret, TheSettingsKeysRoundTripAndAnythingButADictionaryGivesNothing)
{
    Json form = { { "bankAccount", "622202001234567890" }, { "virAccountPW", "135790" }, { "captcha", "7364" } };
    auto envelope = TLFAccountStreamAddSecret::encryptTiXianDict(form);
    // encryptTiXianDict takes no keys, so the test fetches the ones it uses from TLBCommonCrypto.
    EXPECT_EQ(TLFAccountStreamAddSecret::decodeDict(envelope["reqInfo"], TLBCommonCrypto::AESkeyOfYuE()), form);
    EXPECT_EQ(envelope["sign"],
        envelope["reqTime"].get<std::string>() + envelope["reqInfo"].get<std::string>()
            + *TLBCommonCrypto::md5Encrypt(TLBCommonCrypto::MD5keyOfZGRZ()));
    // Each of these gives an empty object, without a time or a signature.
    for (auto& notAForm : { Json(), Json::array({ 1 }), Json("text") })
        EXPECT_EQ(TLFAccountStreamAddSecret::encryptDict(notAForm, testAESKey, testMD5Key), Json::object());
    // Undecodable text yields a null value, not an exception.
    EXPECT_TRUE(TLFAccountStreamAddSecret::decodeDict("not base64!", testAESKey).is_null());
}
