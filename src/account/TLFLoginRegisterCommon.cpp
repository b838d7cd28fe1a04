/*
 * Wraps a dictionary of fields into an envelope of enciphered text, time and sign. encryptDict
 * does the work for given keys, encryptZhuCeDict supplies the registration's keys, and both can be
 * called by selector name. The entries are written only after the last check has passed, so a
 * caller gets all three of them or none.
 */
#include "src/account/TLFLoginRegisterCommon.h"

#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TuloJSON.h"

#include "platform/core/Clock.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>

TULO_REGISTER_CLASS(TLFLoginRegisterCommon,
    TULO_CLASS_METHOD("encryptDict:AESKey:MD5Key:",
        [](const Values& arguments) -> Value {
            auto argument = [&](size_t index) -> const Value& { return argumentAt(arguments, index); };
            auto text = [&](size_t index) {
                auto* json = argument(index).json();
                return json && json->is_string() ? json->get<std::string>() : std::string();
            };
            return Value(TLFLoginRegisterCommon::encryptDict(argument(0).jsonOr(Json()), text(1), text(2)));
        }),
    TULO_CLASS_METHOD("encryptZhuCeDict:", [](const Values& arguments) -> Value {
        return Value(
            TLFLoginRegisterCommon::encryptZhuCeDict(arguments.empty() ? Json() : arguments[0].jsonOr(Json())));
    }))

Json TLFLoginRegisterCommon::encryptDict(const Json& fields, const std::string& AESKey, const std::string& MD5Key)
{
    Json envelope = Json::object();
    if (!fields.is_object())
        return envelope;
    auto text = TuloJSON::JSONRepresentation(fields);
    if (!text)
        return envelope;
    auto enciphered = TLBCommonCrypto::aesEncrypt(
        *text, AESKey, TLBCommonCrypto::KeySize::AES128, TLBCommonCrypto::CipherEncoding::Base64);
    auto signingDigest = TLBCommonCrypto::md5Encrypt(MD5Key);
    // FIXME: a key the cipher refuses leaves nothing worth sending; the caller's request then fails on the server.
    if (!enciphered || !signingDigest)
        return envelope;
    std::string reqInfo = *enciphered;
    // The spaces go before the sign is joined, so "sign" contains exactly the text sent as
    // "reqInfo".
    reqInfo.erase(std::remove(reqInfo.begin(), reqInfo.end(), ' '), reqInfo.end());
    // One reading of the clock serves both texts, so "sign" always starts with "reqTime".
    char reqTime[64];
    // "%f" writes six decimals: a clock of 1.5 seconds gives "1500.000000". A present-day time has
    // 13 digits before the point, so 64 characters are ample.
    std::snprintf(reqTime, sizeof reqTime, "%f", Clock::now() * 1000);
    envelope["reqInfo"] = reqInfo;
    envelope["sign"] = std::string(reqTime) + reqInfo + *signingDigest;
    envelope["reqTime"] = std::string(reqTime);
    return envelope;
}

Json TLFLoginRegisterCommon::encryptZhuCeDict(const Json& fields)
{
    return encryptDict(fields, TLBCommonCrypto::AESkeyOfRegister(), TLBCommonCrypto::MD5keyOfRegister());
}
