/*
 * Seals and signs parameters for sending, and opens sealed replies. Data runs from build to
 * buildAt, which writes the JSON, seals it, signs the sealed text and then assembles the fields; a
 * step that fails gives an empty object, which isEnvelope rejects. Both directions cut the key
 * through aesKeyOf, so a change there affects sending and reading alike.
 */
#include "src/finance/centre/FinanceEnvelope.h"

#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/Clock.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace {

constexpr size_t envelopeKeyBytes = 16;

std::string envelopeMilliseconds()
{
    // "%f" writes six decimals: a clock reading of 1700000000.5 becomes "1700000000500.000000".
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%f", Clock::now() * 1000.0);
    return buffer;
}

std::optional<Json> envelopeContainer(const std::string& text)
{
    auto parsed = JsonDescription::parse(text);
    if (!parsed)
        return std::nullopt;
    // The two empty outcomes differ for open: unparsed text gives nothing, so it tries further,
    // while a parsed scalar such as 12 gives a JSON null, which it returns at once.
    return parsed->is_object() || parsed->is_array() ? *parsed : Json();
}

}

namespace FinanceEnvelope {

bool usesTestKeys()
{
    // The stored setting is looked at first because it overrides the build's flag.
    auto environment = NSUserDefaults::standardUserDefaults()->stringForKey("environment");
    if (environment && Text::hasPrefix(*environment, "准生产"))
        return false;
    return TLBTool::checkTestEnvironment();
}

std::optional<std::string> aesKeyOf(const std::string& keyText)
{
    // Counted in bytes, not characters: a 20-byte text yields its first 16, a 15-byte one nothing.
    if (keyText.size() < envelopeKeyBytes)
        return std::nullopt;
    return keyText.substr(0, envelopeKeyBytes);
}

std::optional<std::string> seal(const std::string& text, const std::string& aesKeyText)
{
    auto key = aesKeyOf(aesKeyText);
    if (!key)
        return std::nullopt;
    return TLBCommonCrypto::aesEncrypt(
        text, *key, TLBCommonCrypto::KeySize::AES128, TLBCommonCrypto::CipherEncoding::Base64);
}

Json build(const Json& params, const std::string& aesKeyText, const std::string& signingKey,
    const std::optional<std::string>& version)
{
    // One reading of the clock: the "reqTime" text is exactly the text that is signed.
    return buildAt(params, aesKeyText, signingKey, version, envelopeMilliseconds());
}

Json buildAt(const Json& params, const std::string& aesKeyText, const std::string& signingKey,
    const std::optional<std::string>& version, const std::string& reqTime)
{
    if (!params.is_object())
        return Json::object();
    std::string text;
    try {
        // The strict handler throws on invalid UTF-8 instead of replacing it, so altered
        // parameters are never sealed.
        text = params.dump(-1, ' ', false, Json::error_handler_t::strict);
    } catch (const Json::exception&) {
        // FIXME: a value that is not UTF-8 cannot be written as JSON; such parameters build no envelope.
        return Json::object();
    }
    auto encReqInfo = seal(text, aesKeyText);
    if (!encReqInfo)
        return Json::object();
    // The pieces are joined without separators in this fixed order, and the sealed text goes in,
    // not the plain JSON.
    auto sign = TLBCommonCrypto::md5Encrypt(std::string(systemNo) + reqTime + *encReqInfo + signingKey);
    if (!sign)
        return Json::object();
    Json envelope {
        { "encReqInfo", *encReqInfo },
        { "sign", *sign },
        { "systemNo", systemNo },
        { "reqTime", reqTime },
    };
    if (version)
        envelope["version"] = *version;
    return envelope;
}

Json open(const Json& sealed, const std::string& aesKeyText)
{
    if (!sealed.is_string())
        return Json();
    auto key = aesKeyOf(aesKeyText);
    if (!key)
        return Json();
    auto text = TLBCommonCrypto::aesDecrypt(
        sealed.get<std::string>(), *key, TLBCommonCrypto::KeySize::AES128, TLBCommonCrypto::CipherEncoding::Base64);
    if (!text)
        return Json();
    if (auto parsed = envelopeContainer(*text))
        return *parsed;
    // The services sometimes send a lone "\u" that is no escape; kept literally, the text still parses.
    if (auto parsed = envelopeContainer(Text::replaceOccurrences(*text, "\\u", "\\\\u")))
        return *parsed;
    return *text;
}

bool isEnvelope(const Json& envelope)
{
    return envelope.is_object() && envelope.contains("encReqInfo") && envelope.contains("sign");
}

}
