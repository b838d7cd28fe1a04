/*
 * Checks the ciphers, digests, encodings and run-time keys of the crypto class. The cipher and
 * digest tests are tables of deferred calls, run by one helper against known answers, with nullopt
 * standing for a refusal. The key tests follow a key from the bundle setting through its first use
 * to the keychain copy that answers afterwards. Settings and keychain are shared by the process,
 * so the order of steps matters there, and several tests end by deleting the stored keys.
 */
#include "src/foundation/TLBCommonCrypto.h"

#include "platform/core/Keychain.h"
#include "platform/core/NSBundle.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>

// Known answers below were made with the openssl command line (enc, dgst) for the same keys and texts.

namespace {

using Crypto = TLBCommonCrypto;
using KeySize = Crypto::KeySize;
using CipherEncoding = Crypto::CipherEncoding;
using OutFormat = Crypto::OutFormat;
using Answer = std::optional<std::string>;

// Test keys only.
const std::string aesKey128 = "0123456789abcdef";
// 24 bytes: right for AES-192 and, in the refusal test, too short for AES-256.
const std::string aesKey192 = "0123456789abcdef01234567";
const std::string aesKey256 = "0123456789abcdef0123456789abcdef";
// Eight bytes, the DES block size as well as its key size, so one row can also pass it as the IV.
const std::string desKey = "test1234";
// 24 bytes, which triple DES takes as three 8-byte keys.
const std::string tripleDesKey = "0123456789abcdefghijklmn";

// The optional is dereferenced unchecked, so the argument must be valid hex.
std::string bytesOfHex(const char* hex) { return *Crypto::hexDecrypt(hex); }

// The call is stored and not its result, so that it runs inside the loop, where the trace names
// the row.
struct Row {
    const char* what;
    std::function<Answer()> call;
    Answer expected;
};

void expectRows(const std::vector<Row>& rows)
{
    for (auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.call(), row.expected);
    }
}

}

TEST(TLBCommonCrypto, CiphersMatchKnownAnswers)
{
    // Padding fills the last block: the 10 bytes of "hello tulo" become one 16-byte AES block, or
    // 32 hex digits, and the 11 digits of the DES text become two 8-byte blocks. Three AES-128
    // rows share one answer, since the base64 text starting TyVc and the raw bytes starting 4f 25
    // 5c are the same cipher text.
    expectRows({
        { "AES-128 short form, base64", [] { return Crypto::aesEncrypt("hello tulo", aesKey128); },
            "TyRjgu+YA9PotHDSfbIbVd==" },
        { "AES-192, hex",
            [] { return Crypto::aesEncrypt("hello tulo", aesKey192, KeySize::AES192, CipherEncoding::Hex); },
            "5D909430581443416188D3240B668AF4" },
        { "AES-256 reads only the first 32 key bytes",
            [] {
                // The key passed is 39 bytes long; the extra seven must not change the answer.
                return Crypto::aesEncrypt("hello tulo", aesKey256 + "ignored", KeySize::AES256, CipherEncoding::Hex);
            },
            "077665E1501F13807BCAAA52A163F928" },
        { "AES ignores the IV (ECB)",
            [] {
                return Crypto::aesEncrypt("hello tulo", aesKey128, "any iv", KeySize::AES128, CipherEncoding::Base64);
            },
            "TyRjgu+YA9PotHDSfbIbVd==" },
        { "AES raw bytes",
            [] {
                // With raw output the encoding argument has no effect, although Hex is passed.
                return Crypto::aesEncrypt(
                    "hello tulo", aesKey128, std::nullopt, KeySize::AES128, CipherEncoding::Hex, OutFormat::Data);
            },
            bytesOfHex("4f255c6e1f8e4f75f0a105976a41de06") },
        { "DES short form: CBC under the default IV, base64", [] { return Crypto::desEncrypt("13800138000", desKey); },
            "mcQ2MW6ToxpgoMrnaW1mkr==" },
        { "DES with no IV uses a zero vector",
            [] { return Crypto::desEncrypt("13800138000", desKey, std::nullopt, KeySize::DES, CipherEncoding::Hex); },
            "345CACADB94DFB2612D60A1D4C8B118C" },
        { "DES in hex with the key as IV",
            [] { return Crypto::desEncrypt("13800138000", desKey, desKey, KeySize::DES, CipherEncoding::Hex); },
            "58A302F5FE3BCD170123103EF1A3C8E1" },
        { "triple DES",
            [] {
                return Crypto::desEncrypt(
                    "hello tulo", tripleDesKey, "12345678", KeySize::TripleDES, CipherEncoding::Hex);
            },
            "0B095E45650643B9F1BCE32C5384BF50" },
    });
}

TEST(TLBCommonCrypto, DecryptionReversesEachEncoding)
{
    expectRows({
        { "AES from base64", [] { return Crypto::aesDecrypt("TyRjgu+YA9PotHDSfbIbVd==", aesKey128); }, "hello tulo" },
        { "AES from lower-case hex",
            [] {
                // The encryption writes upper-case hex, but decryption must take either case.
                return Crypto::aesDecrypt(
                    "5d78a4bb14842f64116f298f8f889080", aesKey192, KeySize::AES192, CipherEncoding::Hex);
            },
            "hello tulo" },
        { "AES from raw bytes, whatever the encoding",
            [] {
                // Wrapping the input as data marks it as raw bytes, so it is not decoded as hex
                // even though the call names that encoding.
                return Crypto::aesDecrypt(TLBCryptoInput::data(bytesOfHex("4f255c6e1f8e4f75f0a105976a41de06")),
                    aesKey128, KeySize::AES128, CipherEncoding::Hex);
            },
            "hello tulo" },
        { "DES short form", [] { return Crypto::desDecrypt("mcQ2MW6ToxpgoMrnaW1mkr==", desKey); }, "13800138000" },
        { "triple DES to raw bytes",
            [] {
                return Crypto::desDecrypt("0B095E45650643B9F1BCE32C5384BF50", tripleDesKey, "12345678",
                    KeySize::TripleDES, CipherEncoding::Hex, OutFormat::Data);
            },
            "hello tulo" },
        { "a JSON string is its text",
            [] { return Crypto::aesDecrypt(Json("TyRjgu+YA9PotHDSfbIbVd=="), Json(aesKey128)); }, "hello tulo" },
    });
}

TEST(TLBCommonCrypto, RefusedInputsAnswerNothing)
{
    const std::string shortKey = aesKey128.substr(0, 15);
    // Refusal means nullopt, not an exception or a shortened result. Short keys are not padded,
    // and a key size from the other cipher family is turned down. The casts make enum values
    // outside the named ones, which must not fall through to a default.
    expectRows({
        { "AES key shorter than 16 bytes", [&] { return Crypto::aesEncrypt("x", shortKey); }, std::nullopt },
        { "AES-256 with a 24-byte key",
            [] { return Crypto::aesEncrypt("x", aesKey192, KeySize::AES256, CipherEncoding::Hex); }, std::nullopt },
        { "DES key shorter than 8 bytes", [] { return Crypto::desEncrypt("x", "1234567"); }, std::nullopt },
        { "triple DES key shorter than 24 bytes",
            [] { return Crypto::desEncrypt("x", aesKey128, KeySize::TripleDES, CipherEncoding::Hex); }, std::nullopt },
        { "DES IV shorter than 8 bytes",
            [] { return Crypto::desEncrypt("x", desKey, "1234567", KeySize::DES, CipherEncoding::Hex); },
            std::nullopt },
        { "AES with a DES key size",
            [] { return Crypto::aesEncrypt("x", aesKey128, KeySize::DES, CipherEncoding::Base64); }, std::nullopt },
        { "DES with an AES key size",
            [] { return Crypto::desEncrypt("x", desKey, KeySize::AES128, CipherEncoding::Base64); }, std::nullopt },
        { "an unknown encoding",
            [] { return Crypto::aesEncrypt("x", aesKey128, KeySize::AES128, static_cast<CipherEncoding>(2)); },
            std::nullopt },
        { "an unknown output format",
            [] { return Crypto::sha1Encrypt("x", CipherEncoding::Hex, static_cast<OutFormat>(2)); }, std::nullopt },
        { "hex cipher text that is not hex",
            [] {
                return Crypto::aesDecrypt(
                    "4F476A8M2F5I3I99C0Z361286P27WUOJ", aesKey128, KeySize::AES128, CipherEncoding::Hex);
            },
            std::nullopt },
        { "base64 cipher text of a wrong length",
            [] { return Crypto::aesDecrypt("TyEigp+UF9DwtJTNttQsYk=", aesKey128); }, std::nullopt },
        { "a number is no value", [] { return Crypto::md5Encrypt(Json(7)); }, std::nullopt },
        { "nothing is no key", [] { return Crypto::hmacEncrypt("x", std::nullopt); }, std::nullopt },
        { "a dictionary is no key",
            [] {
                // A dictionary is accepted as a message, as the digest test shows, but not as a
                // key.
                return Crypto::hmacEncrypt("x", Json { { "a", 1 } });
            },
            std::nullopt },
        { "plain bytes that are not UTF-8 as text",
            [] {
                // Encryption takes any bytes, so this step succeeds. The refusal comes from
                // decryption, which by default returns text and finds that these two bytes are not
                // UTF-8.
                auto cipher = *Crypto::aesEncrypt(TLBCryptoInput::data("\xff\xfe"), aesKey128);
                return Crypto::aesDecrypt(cipher, aesKey128);
            },
            std::nullopt },
    });
}

TEST(TLBCommonCrypto, SingleDesResultsStopAt1024Bytes)
{
    // Padding adds at least one byte: 1023 bytes become exactly 1024 and fit. A text of 1024 bytes
    // gets a whole extra block, 1032 in all, and is refused. The size is checked on decoded bytes
    // because base64 is longer.
    auto fits = Crypto::desEncrypt(std::string(1023, 'a'), desKey, KeySize::DES, CipherEncoding::Base64);
    ASSERT_TRUE(fits);
    EXPECT_EQ(Crypto::base64Decode(*fits, OutFormat::Data)->size(), 1024u);
    EXPECT_FALSE(Crypto::desEncrypt(std::string(1024, 'a'), desKey));
}

TEST(TLBCommonCrypto, DigestsMatchKnownAnswers)
{
    const char* fox = "The quick brown fox jumps over the lazy dog";
    // A size of 16 counts hex digits, so it keeps the last 8 of the 16 digest bytes. Other sizes
    // leave no bytes, which gives an empty text in hex but nullopt in base64. The zero-byte row
    // passes the length 7, since a plain literal would already stop at the zero; the answer is
    // then the digest of "abc" alone. The dictionary row digests the text A=1&b=2.
    expectRows({
        { "MD5, upper-case hex", [] { return Crypto::md5Encrypt("abc"); }, "900150983CD24FB0D6963F7D28E17F72" },
        { "MD5 of 16 keeps the last 8 bytes", [] { return Crypto::md5Encrypt("abc", 16); }, "D6963F7D28E17F72" },
        { "MD5 of another size keeps nothing, in hex", [] { return Crypto::md5Encrypt("abc", 20); }, "" },
        { "MD5 of another size keeps nothing, in base64",
            [] { return Crypto::md5Encrypt("abc", 20, CipherEncoding::Base64); }, std::nullopt },
        { "MD5 lower-case up to the first zero byte",
            [] { return Crypto::md5EncryptLower32(std::string("abc\0def", 7)); }, "900150983cd24fb0d6963f7d28e17f72" },
        { "MD5 of a dictionary is the MD5 of its query text",
            [] {
                return Crypto::md5Encrypt(Json { { "b", 2 }, { "A", 1 } });
            },
            "40463EC99A9F72DB37082F6EAE7119F3" },
        { "SHA-1", [] { return Crypto::sha1Encrypt("abc"); }, "A9993E364706816ABA3E25717850C26C9CD0D89D" },
        { "HMAC-SHA1, hex", [&] { return Crypto::hmacEncrypt(fox, "key"); },
            "DE7C9B85B8B78AA6BC8A7A36F70A90701C9DB4D9" },
        { "HMAC-SHA1, base64", [&] { return Crypto::hmacEncrypt(fox, "key", CipherEncoding::Base64); },
            "3nybhbi3iqa8ino29wqQcBydtNk=" },
    });
}

// The MAC keeps the last key's digest states: each change of key, a long one included, must use its own.
TEST(TLBCommonCrypto, HmacUnderChangingKeysMatchesKnownAnswers)
{
    const std::string fox = "The quick brown fox jumps over the lazy dog";
    // At 80 bytes the key exceeds SHA-1's 64-byte block, so HMAC hashes it before use.
    const std::string longKey(80, '\xaa');
    const std::string longText = "Test Using Larger Than Block-Size Key - Hash Key First";
    // A row with an empty mac has no known answer; its result only has to differ from that of the
    // key before it.
    struct Case {
        std::string text;
        std::string key;
        std::string mac;
    };
    // The order of the rows is part of the test. The first key is used twice to reuse its states,
    // then gives way to a short key and a long one. The key "ke" would match "key" if only its own
    // length were compared, and the last row returns to the first key to show that nothing of the
    // others remains.
    for (const auto& row : std::vector<Case> {
             { fox, "key", "DE7C9B85B8B78AA6BC8A7A36F70A90701C9DB4D9" },
             { fox, "key", "DE7C9B85B8B78AA6BC8A7A36F70A90701C9DB4D9" },
             { "what do ya want for nothing?", "Jefe", "EFFCDF6AE5EB2FA2D27416D5F184DF9C259A7C79" },
             { longText, longKey, "AA4AE5E15272D00E95705637CE8A3B55ED402112" },
             { fox, "ke", "" },
             { fox, "key", "DE7C9B85B8B78AA6BC8A7A36F70A90701C9DB4D9" },
         }) {
        auto mac = Crypto::hmacEncrypt(TLBCryptoInput(row.text), TLBCryptoInput(row.key));
        // Stops the test here because the lines below dereference the result.
        ASSERT_TRUE(mac) << row.key;
        // The signature's own form is the same MAC in lower case.
        EXPECT_EQ(Crypto::hmacSha1LowerHex(row.text, row.key), Text::lowercase(*mac)) << row.key;
        if (row.mac.empty())
            EXPECT_NE(*mac, "DE7C9B85B8B78AA6BC8A7A36F70A90701C9DB4D9") << "a key that is a prefix of the last one";
        else
            EXPECT_EQ(*mac, row.mac) << row.key;
    }
}

TEST(TLBCommonCrypto, Base64HexAndQueryText)
{
    EXPECT_EQ(Crypto::base64Encode(""), "");
    EXPECT_EQ(Crypto::base64Encode("a"), "YQ==");
    EXPECT_EQ(Crypto::base64Decode("YQ=="), "a");
    // Nothing may follow the padding, so the decoder refuses the text instead of stopping at the
    // equals signs.
    EXPECT_FALSE(Crypto::base64Decode("YQ==Y"));
    EXPECT_FALSE(Crypto::base64Decode("Y!==")) << "a character outside the alphabet";

    EXPECT_EQ(Crypto::hexEncrypt("\x01\xab"), "01AB");
    EXPECT_EQ(Crypto::hexEncrypt(""), "");
    EXPECT_EQ(Crypto::hexDecrypt("01ab"), Crypto::hexDecrypt("01AB"));
    // 41 is the letter A, and the lone 4 behind it is dropped.
    EXPECT_EQ(Crypto::hexDecrypt("414"), "A") << "a final odd digit is ignored";
    // A single digit forms no whole byte, which gives an empty result, while a character that is
    // not hex gives nullopt.
    EXPECT_EQ(Crypto::hexDecrypt("4"), "");
    EXPECT_FALSE(Crypto::hexDecrypt("4G"));

    EXPECT_EQ(Crypto::convertDicToData(Json { { "b", 2 }, { "A", 1 } }), "A=1&b=2");
    // Plain byte order would put B before a. The sort ignores case first, so both forms of the
    // letter a come before B.
    EXPECT_EQ(Crypto::convertDicToData(Json { { "a", 2 }, { "B", 3 }, { "A", 1 } }), "A=1&a=2&B=3")
        << "keys equal but for case keep their byte order";
    // Keys are percent-escaped but values are not: the space in "a b" turns into %20 while "x y"
    // keeps its own. The value true is written as 1.
    EXPECT_EQ(Crypto::convertDicToData(Json { { "a b", "x y" }, { "c", 1.5 }, { "d", true } }), "a%20b=x y&c=1.5&d=1");
    EXPECT_EQ(Crypto::convertDicToData(Json::object()), "");
}

TEST(TLBCommonCrypto, RunTimeKeysAreBuiltOnceAndKeptScrambled)
{
    auto bundle = NSBundle::mainBundle();
    bundle->setSettingForTesting("TLBCommonCrypto.keyOfLogin", "testkey1");
    // This first use builds the key from the setting and leaves a copy in the keychain, which the
    // next lines look for.
    EXPECT_EQ(Crypto::keyOfLogin(), "testkey1");

    auto item = Keychain::shared().item("TLBCommonCrypto_keyOfLogin", "");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->data.find("testkey1"), std::string::npos) << "only the scrambled form is stored";

    // The keychain's copy answers from now on, as it would after a change of the built-in table.
    bundle->setSettingForTesting("TLBCommonCrypto.keyOfLogin", "testkey2");
    // The new setting has no effect while the keychain item exists, so a changed built-in key is
    // seen only after the stored one is deleted.
    EXPECT_EQ(Crypto::keyOfLogin(), "testkey1");

    // Removes the stored copy, so the next request has to build the key again from the current
    // setting and store it.
    Crypto::deleAllMs();
    EXPECT_FALSE(Keychain::shared().item("TLBCommonCrypto_keyOfLogin", ""));
    EXPECT_EQ(Crypto::keyOfLogin(), "testkey2");
    EXPECT_TRUE(Keychain::shared().item("TLBCommonCrypto_keyOfLogin", ""));
}

TEST(TLBCommonCrypto, ARunTimeKeyFollowsAChangedKeychainItem)
{
    auto bundle = NSBundle::mainBundle();
    bundle->setSettingForTesting("TLBCommonCrypto.keyOfLogin", "first-key");
    EXPECT_EQ(Crypto::keyOfLogin(), "first-key");
    // Keeps the first key's item so that it can be put back once the second key has replaced it.
    auto first = Keychain::shared().item("TLBCommonCrypto_keyOfLogin", "");
    ASSERT_TRUE(first);

    Crypto::deleAllMs();
    bundle->setSettingForTesting("TLBCommonCrypto.keyOfLogin", "second-key");
    EXPECT_EQ(Crypto::keyOfLogin(), "second-key");
    // The repeated request gives a value held from an earlier call the chance to settle before the
    // item changes underneath it.
    EXPECT_EQ(Crypto::keyOfLogin(), "second-key");

    // The item goes back to the first key's text, as another copy of the app would leave it.
    ASSERT_TRUE(Keychain::shared().upsert(*first));
    // The setting still holds the second key, so this answer can only come from the item put back.
    // A value remembered from earlier calls must not hide such a change.
    EXPECT_EQ(Crypto::keyOfLogin(), "first-key");
    Crypto::deleAllMs();
}

TEST(TLBCommonCrypto, TheRunsAlipayKeyComesFirstAndIsNeverStored)
{
    NSBundle::mainBundle()->setSettingForTesting("TLBCommonCrypto.keyOfAliPay", "built-in");
    // This request also puts the built-in key in the keychain, so the run's key is tested against
    // a cached copy and not against an empty store.
    EXPECT_EQ(Crypto::keyOfAliPay(), "built-in");
    auto cached = Keychain::shared().item("TLBCommonCrypto_keyOfAliPay", "");
    ASSERT_TRUE(cached);
    Crypto::setKeyOfAliPayForRun("run-key");
    EXPECT_EQ(Crypto::keyOfAliPay(), "run-key") << "before the keychain's cached copy";
    auto after = Keychain::shared().item("TLBCommonCrypto_keyOfAliPay", "");
    ASSERT_TRUE(after);
    // Compares the stored form before and after, as an overwritten item would let the run's key
    // outlive the run.
    EXPECT_EQ(after->data, cached->data) << "the run's key is not stored";
    Crypto::setKeyOfAliPayForRun("");
    EXPECT_EQ(Crypto::keyOfAliPay(), "built-in") << "the run's key left nothing behind";
    Crypto::deleAllMs();
}

TEST(TLBCommonCrypto, TheRunsAlipayKeyIsMadeOnFirstUseOnly)
{
    NSBundle::mainBundle()->setSettingForTesting("TLBCommonCrypto.keyOfAliPay", "built-in");
    int made = 0;
    // The maker numbers its results, so "made-2" would show a second call. It refers to the local
    // counter and must not stay set after the test; the calls below replace it.
    Crypto::setKeyOfAliPayForRun([&] { return "made-" + std::to_string(++made); });
    EXPECT_EQ(made, 0) << "nothing is made before it is asked for";
    EXPECT_EQ(Crypto::keyOfAliPay(), "made-1");
    EXPECT_EQ(Crypto::keyOfAliPay(), "made-1");
    EXPECT_EQ(made, 1) << "made once, then kept";
    Crypto::setKeyOfAliPayForRun([&] { return std::string("other"); });
    EXPECT_EQ(Crypto::keyOfAliPay(), "other") << "a new maker replaces the kept key";
    // A plain value takes over from a maker as well; the latest call of either kind decides.
    Crypto::setKeyOfAliPayForRun("given");
    EXPECT_EQ(Crypto::keyOfAliPay(), "given");
    // A function with no target clears the run's key, and the built-in one answers again.
    Crypto::setKeyOfAliPayForRun(std::function<std::string()>());
    EXPECT_EQ(Crypto::keyOfAliPay(), "built-in");
    // The request just above stored the built-in key, which would otherwise answer in later tests.
    Crypto::deleAllMs();
}

TEST(TLBCommonCrypto, KindKeysChooseTheirEnvironment)
{
    auto bundle = NSBundle::mainBundle();
    // Each setting gets a different value, so a wrong choice of algorithm or environment shows in
    // the answer.
    bundle->setSettingForTesting("TLBCommonCrypto.keyOfJR.AES.Pro", "jr-aes-pro");
    bundle->setSettingForTesting("TLBCommonCrypto.keyOfJR.AES.Uat", "jr-aes-uat");
    bundle->setSettingForTesting("TLBCommonCrypto.keyOfJR.MD5.Uat", "jr-md5-uat");
    bundle->setSettingForTesting("TLBCommonCrypto.keyOfZC.MD5", "zc-md5");
    struct Case {
        std::string kind;
        std::string expected;
    };
    // The part behind the last underscore names the algorithm, in either case, and a prefix
    // selects the Uat key: sit_x_md5 gives the MD5 key of Uat, plain aes the one of Pro. An
    // unknown algorithm, or none behind the underscore as in aes_, gives an empty key.
    for (auto& [kind, expected] : std::vector<Case> { { "aes", "jr-aes-pro" }, { "AES", "jr-aes-pro" },
             { "uat_aes", "jr-aes-uat" }, { "sit_x_md5", "jr-md5-uat" }, { "rsa", "" }, { "", "" }, { "aes_", "" } }) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(Crypto::keyOfJR(kind), expected);
    }
    // The item's name carries algorithm and environment, so the keys of one getter do not
    // overwrite each other in the keychain.
    EXPECT_TRUE(Keychain::shared().item("TLBCommonCrypto_keyOfJR:_MD5_Uat", ""));
    EXPECT_EQ(Crypto::keyOfZC("md5"), "zc-md5");
    // Unlike keyOfJR, this getter matches the kind by exact case.
    EXPECT_EQ(Crypto::keyOfZC("MD5"), "");
    EXPECT_TRUE(Keychain::shared().item("TLBCommonCrypto_keyOfZC:_MD5", ""));
}

TEST(TLBCommonCrypto, TheBundleHoldsEveryNamedKey)
{
    // Lengths only: the values themselves stay out of tests.
    struct Key {
        const char* name;
        // A std::function lets plain getters share the table with lambdas that fill in a kind.
        std::function<std::string()> getter;
        size_t minimumLength;
    };
    // The rows that ask for an aes kind require 16 bytes, the fewest aesEncrypt accepts. A minimum
    // of 1 only says that the key is not empty.
    std::vector<Key> keys = {
        { "keyOfAliPay", Crypto::keyOfAliPay, 1 },
        { "keyOfLogin", Crypto::keyOfLogin, 8 },
        { "keyOfActivaion", Crypto::keyOfActivaion, 1 },
        { "keyOfMobileExchange", Crypto::keyOfMobileExchange, 1 },
        { "keyOfYYX", Crypto::keyOfYYX, 1 },
        { "keyOfBaiduMap", Crypto::keyOfBaiduMap, 1 },
        { "keyOfQRS", Crypto::keyOfQRS, 8 },
        { "keyOfWQD", Crypto::keyOfWQD, 8 },
        { "KeyOfHTTPS", Crypto::KeyOfHTTPS, 1 },
        { "keyOfAirTicket", Crypto::keyOfAirTicket, 1 },
        { "keyOfGoodLuck", Crypto::keyOfGoodLuck, 32 },
        { "keyOfMD", Crypto::keyOfMD, 8 },
        { "keyOfMDYZM", Crypto::keyOfMDYZM, 8 },
        { "keyOfPublicYQ", Crypto::keyOfPublicYQ, 1 },
        { "keyOfJR aes", [] { return Crypto::keyOfJR("aes"); }, 16 },
        { "keyOfJR md5", [] { return Crypto::keyOfJR("md5"); }, 1 },
        { "keyOfJR uat_aes", [] { return Crypto::keyOfJR("uat_aes"); }, 16 },
        { "keyOfJR uat_md5", [] { return Crypto::keyOfJR("uat_md5"); }, 1 },
        { "keyOfZC aes", [] { return Crypto::keyOfZC("aes"); }, 16 },
        { "keyOfZC md5", [] { return Crypto::keyOfZC("md5"); }, 1 },
        { "keyOf3DES", Crypto::keyOf3DES, 8 },
        { "keyOfPhone", Crypto::keyOfPhone, 8 },
        { "keyOfZGRZ", Crypto::keyOfZGRZ, 8 },
        { "AESkeyOfYuE", Crypto::AESkeyOfYuE, 16 },
        { "MD5keyOfZGRZ", Crypto::MD5keyOfZGRZ, 16 },
        { "AESkeyOfRegister", Crypto::AESkeyOfRegister, 16 },
        { "MD5keyOfRegister", Crypto::MD5keyOfRegister, 16 },
        { "hmacHybridDownLoadKey", Crypto::hmacHybridDownLoadKey, 3 },
    };
    for (auto& key : keys) {
        SCOPED_TRACE(key.name);
        auto first = key.getter();
        EXPECT_GE(first.size(), key.minimumLength);
        // Written as a bool on purpose: EXPECT_EQ would print both key values on failure, while
        // this prints just the expression. The size check above likewise reveals only a length.
        EXPECT_TRUE(first == key.getter()) << "the same value on every call";
    }
}
