/*
 * Checks the signed envelope that encryptDict wraps around request fields. The tests take the
 * envelope apart with their own MD5 and AES helpers instead of the app's code, so a mistake shared
 * by both ends of the app's cipher would still show. One test fixes the clock to pin the exact
 * time text, one covers input that is not a dictionary, and the last goes through the class
 * registry with the registration keys.
 */
#include "src/account/TLFLoginRegisterCommon.h"

#include "src/foundation/TLBCommonCrypto.h"
#include "tests/network/IndependentSignature.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/Encoding.h"
#include "platform/core/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

namespace {

constexpr const char* envelopeAESKey = "0123456789abcdef";
constexpr const char* envelopeSigningWord = "signing-word";

// The digest and the cipher the server uses, from OpenSSL directly.
std::string envelopeMD5Upper(const std::string& text) { return Text::uppercase(IndependentSignature::md5Hex(text)); }

std::string envelopeAESDecrypt(const std::string& base64, const std::string& key)
{
    // Text that is not valid Base64 becomes an empty buffer.
    auto bytes = Encoding::base64Decode(base64).value_or("");
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    // AES-128 takes exactly 16 bytes from the key pointer without checking the length, so the key
    // must have at least that many.
    EVP_DecryptInit_ex(
        context, EVP_aes_128_ecb(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), nullptr);
    // OpenSSL may need up to one block more than the input while deciphering.
    std::string plain(bytes.size() + 16, '\0');
    int written = 0;
    int finalWritten = 0;
    EVP_DecryptUpdate(context, reinterpret_cast<unsigned char*>(plain.data()), &written,
        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    // The final step checks the padding and fails for a wrong key in nearly all cases, which gives
    // the marker text and not garbage. It writes behind the bytes already produced.
    bool ok
        = EVP_DecryptFinal_ex(context, reinterpret_cast<unsigned char*>(plain.data()) + written, &finalWritten) == 1;
    EVP_CIPHER_CTX_free(context);
    return ok ? plain.substr(0, static_cast<size_t>(written + finalWritten)) : "(undecipherable)";
}

TEST(TLFLoginRegisterCommon, TheEnvelopeCarriesTheEncipheredFieldsAndASignatureStartingWithItsTime)
{
    Clock::useManual(1767225600.0);
    // The quarter second shows that milliseconds survive: 1767225600.25 seconds become
    // 1767225600250, printed with six decimals.
    Clock::advance(0.25);
    Json fields = { { "mobile", "13800001234" }, { "password", "p w" }, { "name", "途洛" } };
    auto envelope = TLFLoginRegisterCommon::encryptDict(fields, envelopeAESKey, envelopeSigningWord);

    ASSERT_EQ(envelope.size(), 3u);
    auto reqInfo = envelope["reqInfo"].get<std::string>();
    auto reqTime = envelope["reqTime"].get<std::string>();
    EXPECT_EQ(reqInfo.find(' '), std::string::npos);
    // Parsing without exceptions turns unreadable text into a discarded value, so the comparison
    // fails and the test does not abort.
    EXPECT_EQ(Json::parse(envelopeAESDecrypt(reqInfo, envelopeAESKey), nullptr, false), fields);
    EXPECT_EQ(reqTime, "1767225600250.000000");
    EXPECT_EQ(envelope["sign"], reqTime + reqInfo + envelopeMD5Upper(envelopeSigningWord));
}

TEST(TLFLoginRegisterCommon, OnlyADictionaryIsEnveloped)
{
    for (const Json& notFields : { Json(), Json("text"), Json::array({ 1 }) })
        EXPECT_EQ(TLFLoginRegisterCommon::encryptDict(notFields, envelopeAESKey, envelopeSigningWord), Json::object());
    // An empty dictionary is still a dictionary: it gets all three entries, with "{}" enciphered.
    auto empty = TLFLoginRegisterCommon::encryptDict(Json::object(), envelopeAESKey, envelopeSigningWord);
    ASSERT_EQ(empty.size(), 3u);
    EXPECT_EQ(envelopeAESDecrypt(empty["reqInfo"].get<std::string>(), envelopeAESKey), "{}");
}

TEST(TLFLoginRegisterCommon, TheRegistrationUsesItsOwnKeysAndAnswersByName)
{
    Json fields = { { "mobile", "13800001234" } };
    auto answer = ClassRegistry::shared().perform("TLFLoginRegisterCommon", "encryptZhuCeDict:", { Value(fields) });
    auto* envelope = answer.json();
    ASSERT_TRUE(envelope && envelope->is_object());
    auto reqInfo = (*envelope)["reqInfo"].get<std::string>();
    EXPECT_EQ(Json::parse(envelopeAESDecrypt(reqInfo, TLBCommonCrypto::AESkeyOfRegister()), nullptr, false), fields);
    // The clock is not set in this test, so only the end of the signature, which does not depend
    // on the time, is compared.
    EXPECT_TRUE(
        (*envelope)["sign"].get<std::string>().ends_with(envelopeMD5Upper(TLBCommonCrypto::MD5keyOfRegister())));
}

}
