#include "src/finance/centre/TLJRPublicUnit.h"

#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBTool.h"
#include "src/network/ServiceHosts.h"

#include "platform/core/Clock.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace {

constexpr const char* systemNo = "0002";
constexpr size_t aesKeyBytes = 16;

// Test keys only where the build says it is a test one, and never in quasi-production, which speaks to the
// production service.
std::string keyName(const std::string& kind)
{
    bool useTestKeys = TLBTool::checkTestEnvironment();
    auto environment = NSUserDefaults::standardUserDefaults()->stringForKey("environment");
    if (environment && Text::hasPrefix(*environment, "准生产"))
        useTestKeys = false;
    return useTestKeys ? "uat_" + kind : kind;
}

std::optional<std::string> aesKey()
{
    auto key = TLBCommonCrypto::keyOfJR(keyName("aes"));
    if (key.size() < aesKeyBytes)
        return std::nullopt;
    return key.substr(0, aesKeyBytes);
}

std::optional<std::string> encrypt(const std::string& text)
{
    auto key = aesKey();
    if (!key)
        return std::nullopt;
    return TLBCommonCrypto::aesEncrypt(
        text, *key, TLBCommonCrypto::KeySize::AES128, TLBCommonCrypto::CipherEncoding::Base64);
}

std::string printedMilliseconds()
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%f", Clock::now() * 1000.0);
    return buffer;
}

Json buildEnvelope(const Json& params, std::string version)
{
    if (!params.is_object())
        return Json::object();
    std::string text;
    try {
        text = params.dump();
    } catch (const Json::exception&) {
        // FIXME: a value that is not UTF-8 cannot be written as JSON; such parameters build no envelope.
        return Json::object();
    }
    auto encReqInfo = encrypt(text);
    if (!encReqInfo)
        return Json::object();
    auto reqTime = printedMilliseconds();
    auto sign = TLBCommonCrypto::md5Encrypt(
        std::string(systemNo) + reqTime + *encReqInfo + TLBCommonCrypto::keyOfJR(keyName("md5")));
    if (!sign)
        return Json::object();
    return Json {
        { "encReqInfo", *encReqInfo },
        { "sign", *sign },
        { "systemNo", systemNo },
        { "version", std::move(version) },
        { "reqTime", reqTime },
    };
}

std::optional<Json> parseContainer(const std::string& text)
{
    auto parsed = JsonDescription::parse(text);
    if (!parsed)
        return std::nullopt;
    return parsed->is_object() || parsed->is_array() ? *parsed : Json();
}

}

Json TLJRPublicUnit::getJRRequestEncryptDict(const Json& params) { return buildEnvelope(params, "3.0"); }

Json TLJRPublicUnit::getJRRequestEncryptDict(const Json& params, const Json& version)
{
    std::string text;
    if (version.is_string())
        text = version.get<std::string>();
    else if (!version.is_null())
        text = JsonDescription::describe(version);
    return buildEnvelope(params, std::move(text));
}

Json TLJRPublicUnit::getJRResponseDecryptAES(const Json& reply)
{
    if (!reply.is_string())
        return Json();
    auto key = aesKey();
    if (!key)
        return Json();
    auto text = TLBCommonCrypto::aesDecrypt(
        reply.get<std::string>(), *key, TLBCommonCrypto::KeySize::AES128, TLBCommonCrypto::CipherEncoding::Base64);
    if (!text)
        return Json();
    if (auto parsed = parseContainer(*text))
        return *parsed;
    // The service sometimes sends a lone "\u" that is no escape; kept literally, the text still parses.
    auto mended = Text::replaceOccurrences(*text, "\\u", "\\\\u");
    if (auto parsed = parseContainer(mended))
        return *parsed;
    return *text;
}

std::optional<std::string> TLJRPublicUnit::getJRRequestEncryptStr(const Json& text)
{
    if (!text.is_string())
        return std::nullopt;
    return encrypt(text.get<std::string>());
}

std::string TLJRPublicUnit::servicesURL()
{
    return ServiceHosts::setting("TLComUtil.host.financeMobile.production") + "/services.json";
}

bool TLJRPublicUnit::isEnvelope(const Json& envelope)
{
    return envelope.is_object() && envelope.contains("encReqInfo") && envelope.contains("sign");
}
