#include "demo/store/DemoCrypto.h"

#include "platform/core/CryptoLibrary.h"
#include "platform/core/Encoding.h"
#include "platform/core/NSBundle.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>

namespace {

// The vector of the envelope's DES fields, as the protocol fixes it.
constexpr std::string_view demoCryptoDesVector = "\x9a\x4c\x17\xe3\x5b\xd0\xf2\x68";

// Single DES is in OpenSSL's legacy provider only: the store loads it into a context of its own, kept for the
// process, so that nothing else in the process sees the legacy ciphers.
OSSL_LIB_CTX* demoCryptoLegacyContext()
{
    static OSSL_LIB_CTX* context = [] {
        auto* made = OSSL_LIB_CTX_new();
        if (made && (!OSSL_PROVIDER_load(made, "legacy") || !OSSL_PROVIDER_load(made, "default"))) {
            OSSL_LIB_CTX_free(made);
            made = nullptr;
        }
        return made;
    }();
    return context;
}

struct DemoCryptoCipherFree {
    void operator()(EVP_CIPHER* cipher) const { EVP_CIPHER_free(cipher); }
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// One pass of a cipher with PKCS #7 padding; nothing when the key or vector is too short or the padding is wrong.
std::optional<std::string> demoCryptoRun(OSSL_LIB_CTX* library, const char* cipherName, bool encrypt,
    std::string_view input, std::string_view key, std::string_view vector)
{
    std::unique_ptr<EVP_CIPHER, DemoCryptoCipherFree> cipher(EVP_CIPHER_fetch(library, cipherName, nullptr));
    if (!cipher)
        return std::nullopt;
    auto keyLength = static_cast<size_t>(EVP_CIPHER_get_key_length(cipher.get()));
    auto vectorLength = static_cast<size_t>(EVP_CIPHER_get_iv_length(cipher.get()));
    if (key.size() < keyLength || vector.size() < vectorLength)
        return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, DemoCryptoCipherFree> context(EVP_CIPHER_CTX_new());
    if (!context)
        return std::nullopt;
    auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    auto* vectorBytes = vectorLength ? reinterpret_cast<const unsigned char*>(vector.data()) : nullptr;
    if (!EVP_CipherInit_ex2(context.get(), cipher.get(), keyBytes, vectorBytes, encrypt ? 1 : 0, nullptr))
        return std::nullopt;
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int finalWritten = 0;
    if (!EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
            static_cast<int>(input.size()))
        || !EVP_CipherFinal_ex(context.get(), out + written, &finalWritten))
        return std::nullopt;
    output.resize(static_cast<size_t>(written + finalWritten));
    return output;
}

std::optional<std::string> demoCryptoDes(bool encrypt, std::string_view input, std::string_view key,
    std::string_view vector)
{
    auto* library = demoCryptoLegacyContext();
    if (!library)
        return std::nullopt;
    return demoCryptoRun(library, "DES-CBC", encrypt, input, key, vector);
}

const char* demoCryptoAesName(size_t keyBytes)
{
    switch (keyBytes) {
    case 16:
        return "AES-128-ECB";
    case 24:
        return "AES-192-ECB";
    case 32:
        return "AES-256-ECB";
    }
    return nullptr;
}

std::string demoCryptoDigest(const char* name, std::string_view text)
{
    std::unique_ptr<EVP_MD, decltype(&EVP_MD_free)> digest(EVP_MD_fetch(nullptr, name, nullptr), &EVP_MD_free);
    unsigned char result[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!digest || !EVP_Digest(text.data(), text.size(), result, &length, digest.get(), nullptr))
        return {};
    return std::string(reinterpret_cast<const char*>(result), length);
}

std::string demoCryptoUpperHex(std::string_view bytes)
{
    return bytes.empty() ? std::string() : Encoding::hexEncode(bytes, Encoding::HexCase::Upper);
}

// A field's value as a signed text writes it: a text as it is, no value as nothing, a switch as the digit the platform
// writes for it, anything else as its JSON.
std::string demoCryptoPlainText(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::string:
        return value.get_ref<const std::string&>();
    case Json::value_t::null:
        return {};
    case Json::value_t::boolean:
        return value.get<bool>() ? "1" : "0";
    default:
        return JsonDescription::jsonText(value);
    }
}

// Keys that differ only in case sort as one: the signer's order puts them as the dictionary gave them, which a
// multimap keeps (it adds an equal key after those already there).
struct DemoCryptoFoldedOrder {
    bool operator()(const std::string& a, const std::string& b) const { return Text::caseInsensitiveCompare(a, b) < 0; }
};

using DemoCryptoSignedFields = std::multimap<std::string, const Json*, DemoCryptoFoldedOrder>;

DemoCryptoSignedFields demoCryptoSignedFields(const Json& fields)
{
    DemoCryptoSignedFields ordered;
    if (fields.is_object())
        for (auto field = fields.begin(); field != fields.end(); ++field)
            ordered.emplace(field.key(), &field.value());
    return ordered;
}

// The fields written as pairs of one form, "&" between two pairs.
template<typename WritePair> std::string demoCryptoJoined(const Json& fields, WritePair writePair)
{
    std::string text;
    const char* between = "";
    for (auto& [name, value] : demoCryptoSignedFields(fields)) {
        text += between;
        writePair(text, name, *value);
        between = "&";
    }
    return text;
}

}

namespace DemoCrypto {

std::string setting(std::string_view name)
{
    auto value = NSBundle::mainBundle()->setting(std::string(name));
    return value.is_string() ? value.get<std::string>() : std::string();
}

std::string key(std::string_view name) { return setting("TLBCommonCrypto." + std::string(name)); }

std::optional<std::string> desOpen(std::string_view base64Text, std::string_view key)
{
    auto sealed = Encoding::base64Decode(base64Text);
    if (!sealed)
        return std::nullopt;
    return demoCryptoDes(false, *sealed, key, demoCryptoDesVector);
}

std::optional<std::string> desOpenHex(std::string_view hexText, std::string_view key, std::string_view vector)
{
    auto sealed = Encoding::hexDecode(hexText);
    if (!sealed)
        return std::nullopt;
    return demoCryptoDes(false, *sealed, key, vector);
}

std::optional<std::string> desSealHex(std::string_view text, std::string_view key, std::string_view vector)
{
    auto sealed = demoCryptoDes(true, text, key, vector);
    if (!sealed)
        return std::nullopt;
    return Encoding::hexEncode(*sealed, Encoding::HexCase::Upper);
}

std::optional<std::string> aesOpen(std::string_view base64Text, std::string_view key, size_t keyBytes)
{
    auto* name = demoCryptoAesName(keyBytes);
    auto sealed = Encoding::base64Decode(base64Text);
    if (!name || !sealed || key.size() < keyBytes)
        return std::nullopt;
    return demoCryptoRun(nullptr, name, false, *sealed, key.substr(0, keyBytes), {});
}

std::optional<std::string> aesSeal(std::string_view text, std::string_view key, size_t keyBytes)
{
    auto* name = demoCryptoAesName(keyBytes);
    if (!name || key.size() < keyBytes)
        return std::nullopt;
    auto sealed = demoCryptoRun(nullptr, name, true, text, key.substr(0, keyBytes), {});
    if (!sealed)
        return std::nullopt;
    return Encoding::base64Encode(*sealed);
}

std::string md5Upper(std::string_view text) { return demoCryptoUpperHex(demoCryptoDigest("MD5", text)); }

std::string md5Lower(std::string_view text)
{
    auto digest = demoCryptoDigest("MD5", text);
    return digest.empty() ? std::string() : Encoding::hexEncode(digest, Encoding::HexCase::Lower);
}

std::string sha1Upper(std::string_view text) { return demoCryptoUpperHex(demoCryptoDigest("SHA1", text)); }

std::string hmacSha1Upper(std::string_view text, std::string_view key)
{
    unsigned char result[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
            text.size(), result, &length))
        return {};
    return demoCryptoUpperHex(std::string_view(reinterpret_cast<const char*>(result), length));
}

std::string signingText(const Json& fields, std::string_view joiner)
{
    return demoCryptoJoined(fields, [joiner](std::string& text, const std::string& name, const Json& value) {
        text.append(name).append(joiner).append(demoCryptoPlainText(value));
    });
}

std::string signingQuery(const Json& fields)
{
    // A key is escaped as a query's component is, the marks a query may hold left as they are; its value is not.
    static const auto kept = Text::AllowedCharacters::alphanumerics().adding("!#$&'()*+,-./:;=?@_~");
    return demoCryptoJoined(fields, [](std::string& text, const std::string& name, const Json& value) {
        text.append(Text::percentEscape(name, kept)).append("=").append(JsonDescription::describe(value));
    });
}

}
