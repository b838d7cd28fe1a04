/*
 * Wraps a form in the encrypted envelope for a withdrawal and opens such ciphertext again.
 * encryptTiXianDict supplies the configured keys to encryptDict, while decodeDict reverses only
 * the AES step and parses the text back into JSON. Both directions must keep the same key size and
 * Base64 encoding, or the text cannot be read back.
 */
#include "src/account/funds/TLFAccountStreamAddSecret.h"

#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBExtensionCollection.h"
#include "src/foundation/TuloJSON.h"

#include "platform/core/Clock.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <cstdio>

TULO_REGISTER_CLASS(TLFAccountStreamAddSecret)

Json TLFAccountStreamAddSecret::encryptDict(const Json& form, const std::string& AESKey, const std::string& MD5Key)
{
    Json envelope = Json::object();
    if (!form.is_object())
        return envelope;
    auto formText = TuloJSON::JSONRepresentation(form).value_or(std::string());
    auto reqInfo = TLBCommonCrypto::aesEncrypt(
        formText, AESKey, std::nullopt, TLBCommonCrypto::KeySize::AES128, TLBCommonCrypto::CipherEncoding::Base64)
                       .value_or(std::string());
    // Milliseconds, with the fraction the clock gives, written as "%f" does.
    char time[64];
    // Formatted once and used for both "sign" and "reqTime", so the two carry identical digits; a
    // second clock reading could differ.
    std::snprintf(time, sizeof time, "%f", Clock::now() * 1000);
    auto digest = TLBCommonCrypto::md5Encrypt(MD5Key).value_or(std::string());
    envelope["reqInfo"] = reqInfo;
    envelope["sign"] = std::string(time) + reqInfo + digest;
    envelope["reqTime"] = std::string(time);
    return envelope;
}

Json TLFAccountStreamAddSecret::encryptTiXianDict(const Json& form)
{
    return encryptDict(form, TLBCommonCrypto::AESkeyOfYuE(), TLBCommonCrypto::MD5keyOfZGRZ());
}

Json TLFAccountStreamAddSecret::decodeDict(const std::string& reqInfo, const std::string& AESKey)
{
    auto plain = TLBCommonCrypto::aesDecrypt(
        reqInfo, AESKey, std::nullopt, TLBCommonCrypto::KeySize::AES128, TLBCommonCrypto::CipherEncoding::Base64);
    if (!plain)
        return nullptr;
    // Text that decrypts but does not parse also gives null, so callers test for one failure
    // value.
    return TLBExtension::tlJsonSerialization(*plain).value_or(Json());
}
