#include "src/foundation/TLBCommonCrypto.h"

#include "src/foundation/SignedPairs.h"

#include "platform/core/CryptoLibrary.h"
#include "platform/core/Encoding.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/core/ThreadCache.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

TULO_REGISTER_CLASS(TLBCommonCrypto)

namespace {

using KeySize = TLBCommonCrypto::KeySize;
using CipherEncoding = TLBCommonCrypto::CipherEncoding;
using OutFormat = TLBCommonCrypto::OutFormat;

// The IV of the short cipher forms: CBC's vector under DES, no effect under AES (ECB).
constexpr std::string_view defaultIV = "\x9a\x4c\x17\xe3\x5b\xd0\xf2\x68";

// DES results longer than this fail, as the output area of the platform call the app makes is this size.
constexpr size_t desOutputLimit = 1024;

bool isValid(CipherEncoding encoding) { return encoding == CipherEncoding::Base64 || encoding == CipherEncoding::Hex; }
bool isValid(OutFormat format) { return format == OutFormat::Text || format == OutFormat::Data; }

// Encodes raw bytes as the caller asked.
std::optional<std::string> output(std::string bytes, CipherEncoding encoding, OutFormat format)
{
    if (format == OutFormat::Data)
        return bytes;
    if (format != OutFormat::Text)
        return std::nullopt;
    if (encoding == CipherEncoding::Base64)
        return Encoding::base64Encode(bytes);
    if (encoding == CipherEncoding::Hex)
        return Encoding::hexEncode(bytes, Encoding::HexCase::Upper);
    return std::nullopt;
}

// Plain bytes as decryption and decoding give them: raw, or as text only when they are UTF-8.
std::optional<std::string> plainOutput(std::string bytes, OutFormat format)
{
    if (format == OutFormat::Data)
        return bytes;
    if (format != OutFormat::Text || !Encoding::isValidUtf8(bytes))
        return std::nullopt;
    return bytes;
}

// The cipher bytes to decrypt: raw data as it is, text decoded by the cipher encoding.
std::optional<std::string> cipherBytes(const TLBCryptoInput& value, CipherEncoding encoding)
{
    auto bytes = value.bytes(false);
    if (!bytes || value.isData())
        return bytes;
    if (encoding == CipherEncoding::Hex)
        return TLBCommonCrypto::hexDecrypt(*bytes);
    if (encoding == CipherEncoding::Base64)
        return TLBCommonCrypto::base64Decode(TLBCryptoInput::data(*bytes), OutFormat::Data);
    return std::nullopt;
}

// Single DES lives in OpenSSL's legacy provider; it is loaded into a context of its own so that the rest of the
// process keeps the default provider set. The context lives as long as the process and stays reachable from here:
// freed at exit, the legacy provider's own child context is left behind in a cycle the library never frees.
OSSL_LIB_CTX* legacyContext()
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

struct CipherDeleter {
    void operator()(EVP_CIPHER* cipher) const { EVP_CIPHER_free(cipher); }
};
struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// The fetched cipher of a key size and mode, kept for the process.
const EVP_CIPHER* cipherFor(KeySize keySize)
{
    static const auto ciphers = [] {
        std::vector<std::unique_ptr<EVP_CIPHER, CipherDeleter>> made;
        made.emplace_back(EVP_CIPHER_fetch(nullptr, "AES-128-ECB", nullptr));
        made.emplace_back(EVP_CIPHER_fetch(nullptr, "AES-192-ECB", nullptr));
        made.emplace_back(EVP_CIPHER_fetch(nullptr, "AES-256-ECB", nullptr));
        made.emplace_back(legacyContext() ? EVP_CIPHER_fetch(legacyContext(), "DES-CBC", nullptr) : nullptr);
        made.emplace_back(EVP_CIPHER_fetch(nullptr, "DES-EDE3-CBC", nullptr));
        return made;
    }();
    auto index = static_cast<size_t>(keySize);
    return index < ciphers.size() ? ciphers[index].get() : nullptr;
}

size_t keyLength(KeySize keySize)
{
    switch (keySize) {
    case KeySize::AES128:
        return 16;
    case KeySize::AES192:
        return 24;
    case KeySize::AES256:
        return 32;
    case KeySize::DES:
        return 8;
    case KeySize::TripleDES:
        return 24;
    }
    return 0;
}

enum class Direction { Encrypt, Decrypt };

// Runs the cipher with PKCS #7 padding; nothing on a failure (a wrong padding when decrypting, say).
std::optional<std::string> runCipher(
    KeySize keySize, Direction direction, std::string_view input, std::string_view key, std::string_view iv)
{
    auto* cipher = cipherFor(keySize);
    if (!cipher)
        return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context)
        return std::nullopt;
    auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    auto* ivBytes = iv.empty() ? nullptr : reinterpret_cast<const unsigned char*>(iv.data());
    if (!EVP_CipherInit_ex2(context.get(), cipher, keyBytes, ivBytes, direction == Direction::Encrypt, nullptr))
        return std::nullopt;
    std::string result(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int written = 0;
    int finalWritten = 0;
    auto* out = reinterpret_cast<unsigned char*>(result.data());
    if (!EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
            static_cast<int>(input.size())))
        return std::nullopt;
    if (!EVP_CipherFinal_ex(context.get(), out + written, &finalWritten))
        return std::nullopt;
    result.resize(static_cast<size_t>(written + finalWritten));
    return result;
}

bool isAes(KeySize keySize)
{
    return keySize == KeySize::AES128 || keySize == KeySize::AES192 || keySize == KeySize::AES256;
}
bool isDes(KeySize keySize) { return keySize == KeySize::DES || keySize == KeySize::TripleDES; }

// One full cipher call: normalises the arguments, checks the key and IV lengths, runs and encodes.
std::optional<std::string> cipherCall(Direction direction, bool wantsAes, const TLBCryptoInput& value,
    const TLBCryptoInput& key, const TLBCryptoInput& iv, KeySize keySize, CipherEncoding encoding, OutFormat format)
{
    if (wantsAes ? !isAes(keySize) : !isDes(keySize))
        return std::nullopt;
    if (!isValid(format) || (format == OutFormat::Text && !isValid(encoding)))
        return std::nullopt;
    std::optional<std::string> ivBytes = std::string();
    if (!iv.isNothing()) {
        ivBytes = iv.bytes(false);
        if (!ivBytes)
            return std::nullopt;
    }
    auto keyBytes = key.bytes(false);
    if (!keyBytes)
        return std::nullopt;
    // A key or IV shorter than the cipher reads would make it read past the caller's bytes: refused.
    auto length = keyLength(keySize);
    if (keyBytes->size() < length)
        return std::nullopt;
    keyBytes->resize(length);
    std::string vector;
    if (!wantsAes) {
        if (iv.isNothing()) {
            vector.assign(8, '\0');
        } else {
            if (ivBytes->size() < 8)
                return std::nullopt;
            vector = ivBytes->substr(0, 8);
        }
    }

    std::optional<std::string> input;
    if (direction == Direction::Encrypt) {
        input = value.bytes();
    } else {
        if (!value.isData() && !isValid(encoding))
            return std::nullopt;
        input = cipherBytes(value, encoding);
    }
    if (!input)
        return std::nullopt;
    if (!wantsAes && direction == Direction::Decrypt && input->size() > desOutputLimit)
        return std::nullopt;

    auto result = runCipher(keySize, direction, *input, *keyBytes, vector);
    if (!result)
        return std::nullopt;
    if (!wantsAes && result->size() > desOutputLimit)
        return std::nullopt;
    if (direction == Direction::Encrypt)
        return output(std::move(*result), encoding, format);
    return plainOutput(std::move(*result), format);
}

using DigestFunction = const EVP_MD* (*)();

std::optional<std::string> digest(const EVP_MD* type, std::string_view bytes)
{
    unsigned char result[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), result, &length, type, nullptr))
        return std::nullopt;
    return std::string(reinterpret_cast<const char*>(result), length);
}

std::optional<std::string> digest(DigestFunction function, std::string_view bytes) { return digest(function(), bytes); }

// SHA-1 looked up once: a digest named by its legacy getter is looked up again on every use, which costs more
// than the digest of a short text. Null when the library has none.
const EVP_MD* fetchedSha1()
{
    static EVP_MD* const sha1 = EVP_MD_fetch(nullptr, "SHA1", nullptr);
    return sha1;
}

// The 64-byte block of an HMAC-SHA1 key: the key itself, or its digest when longer, padded with zeros.
std::optional<std::string> hmacKeyBlock(const EVP_MD* sha1, std::string_view key)
{
    constexpr size_t blockBytes = 64;
    std::string block(blockBytes, '\0');
    if (key.size() > blockBytes) {
        auto hashed = sha1 ? digest(sha1, key) : digest(EVP_sha1(), key);
        if (!hashed)
            return std::nullopt;
        block.replace(0, hashed->size(), *hashed);
    } else {
        block.replace(0, key.size(), key);
    }
    return block;
}

#ifndef OPENSSL_NO_DEPRECATED_3_0
// The library marks the plain SHA-1 calls deprecated; they stay for as long as it has them (see hmacSha1).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

// The SHA-1 states of one key after its two padded blocks, as plain structures: a MAC copies them, where a digest
// context's copy allocates the provider's state anew and every step goes through the digest interface's dispatch.
struct PlainHmacKeyState {
    std::string key;
    bool isReady { false };
    SHA_CTX inner {};
    SHA_CTX outer {};
};

bool absorbPaddedKey(SHA_CTX& state, std::string block, char pad)
{
    for (auto& byte : block)
        byte = static_cast<char>(byte ^ pad);
    return SHA1_Init(&state) && SHA1_Update(&state, block.data(), block.size());
}

// The thread's states, or `spare` once the thread's cache has ended.
PlainHmacKeyState* plainHmacKeyState(const EVP_MD* sha1, std::string_view key, PlainHmacKeyState& spare)
{
    auto* cached = threadCache<PlainHmacKeyState>();
    auto& state = cached ? *cached : spare;
    if (state.isReady && state.key == key)
        return &state;
    state.isReady = false;
    auto block = hmacKeyBlock(sha1, key);
    if (!block || !absorbPaddedKey(state.inner, *block, 0x36) || !absorbPaddedKey(state.outer, *block, 0x5c))
        return nullptr;
    state.key = key;
    state.isReady = true;
    return &state;
}

bool plainHmacSha1(const EVP_MD* sha1, std::string_view key, std::string_view text, unsigned char* result)
{
    PlainHmacKeyState spare;
    auto* state = plainHmacKeyState(sha1, key, spare);
    if (!state)
        return false;
    unsigned char innerDigest[SHA_DIGEST_LENGTH];
    SHA_CTX work = state->inner;
    if (!SHA1_Update(&work, text.data(), text.size()) || !SHA1_Final(innerDigest, &work))
        return false;
    work = state->outer;
    return SHA1_Update(&work, innerDigest, sizeof innerDigest) && SHA1_Final(result, &work);
}

#pragma GCC diagnostic pop
#endif

// HMAC-SHA1 (RFC 2104) from the key's padded states, kept per thread: every signed request signs with the same key,
// and the library's own HMAC looks up the MAC and the digest on every call, several times the cost of the MAC itself.
// A library without the plain SHA-1 calls gets its own HMAC. The 20 bytes go to `result`.
bool hmacSha1(std::string_view key, std::string_view text, unsigned char* result)
{
#ifndef OPENSSL_NO_DEPRECATED_3_0
    return plainHmacSha1(fetchedSha1(), key, text, result);
#else
    unsigned int length = 0;
    return HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()),
               reinterpret_cast<const unsigned char*>(text.data()), text.size(), result, &length)
        && length == SHA_DIGEST_LENGTH;
#endif
}

std::optional<std::string> hmacSha1(std::string_view key, std::string_view text)
{
    unsigned char result[SHA_DIGEST_LENGTH];
    if (!hmacSha1(key, text, result))
        return std::nullopt;
    return std::string(reinterpret_cast<const char*>(result), sizeof result);
}
}

std::optional<std::string> TLBCryptoInput::bytes(bool acceptsDictionary) const
{
    if (auto* text = std::get_if<Text>(&_value))
        return std::string(text->text);
    if (auto* data = std::get_if<Data>(&_value))
        return std::string(data->bytes);
    if (auto* json = std::get_if<const Json*>(&_value)) {
        if ((*json)->is_string())
            return (*json)->get<std::string>();
        if (acceptsDictionary && (*json)->is_object())
            return TLBCommonCrypto::convertDicToData(**json);
    }
    return std::nullopt;
}

std::optional<std::string_view> TLBCryptoInput::bytesIn(std::string& storage, bool acceptsDictionary) const
{
    if (auto* text = std::get_if<Text>(&_value))
        return text->text;
    if (auto* data = std::get_if<Data>(&_value))
        return data->bytes;
    if (auto* json = std::get_if<const Json*>(&_value); json && (*json)->is_string())
        return std::string_view((*json)->get_ref<const std::string&>());
    auto copied = bytes(acceptsDictionary);
    if (!copied)
        return std::nullopt;
    storage = std::move(*copied);
    return std::string_view(storage);
}

std::string TLBCommonCrypto::convertDicToData(const Json& dictionary)
{
    // The platform's escaping of the characters a URL may not hold; "&", "=", "+" and "/" stay as they are.
    static const auto allowed = Text::AllowedCharacters::alphanumerics().adding("!#$&'()*+,-./:;=?@_~");
    std::string text;
    for (auto& key : SignedPairs::orderedKeys(dictionary)) {
        if (!text.empty())
            text += '&';
        text += Text::percentEscape(key, allowed);
        text += '=';
        text += JsonDescription::describe(dictionary.at(key));
    }
    return text;
}

// MARK: - AES

std::optional<std::string> TLBCommonCrypto::aesEncrypt(
    Input value, Input key, Input iv, KeySize keySize, CipherEncoding encoding, OutFormat format)
{
    return cipherCall(Direction::Encrypt, true, value, key, iv, keySize, encoding, format);
}

std::optional<std::string> TLBCommonCrypto::aesEncrypt(
    Input value, Input key, Input iv, KeySize keySize, CipherEncoding encoding)
{
    return aesEncrypt(value, key, iv, keySize, encoding, OutFormat::Text);
}

std::optional<std::string> TLBCommonCrypto::aesEncrypt(Input value, Input key, KeySize keySize, CipherEncoding encoding)
{
    return aesEncrypt(value, key, Input::data(defaultIV), keySize, encoding, OutFormat::Text);
}

std::optional<std::string> TLBCommonCrypto::aesEncrypt(Input value, Input key)
{
    return aesEncrypt(value, key, Input::data(defaultIV), KeySize::AES128, CipherEncoding::Base64, OutFormat::Text);
}

std::optional<std::string> TLBCommonCrypto::aesDecrypt(
    Input value, Input key, Input iv, KeySize keySize, CipherEncoding encoding, OutFormat format)
{
    return cipherCall(Direction::Decrypt, true, value, key, iv, keySize, encoding, format);
}

std::optional<std::string> TLBCommonCrypto::aesDecrypt(
    Input value, Input key, Input iv, KeySize keySize, CipherEncoding encoding)
{
    return aesDecrypt(value, key, iv, keySize, encoding, OutFormat::Text);
}

std::optional<std::string> TLBCommonCrypto::aesDecrypt(Input value, Input key, KeySize keySize, CipherEncoding encoding)
{
    return aesDecrypt(value, key, Input::data(defaultIV), keySize, encoding, OutFormat::Text);
}

std::optional<std::string> TLBCommonCrypto::aesDecrypt(Input value, Input key)
{
    return aesDecrypt(value, key, Input::data(defaultIV), KeySize::AES128, CipherEncoding::Base64, OutFormat::Text);
}

// MARK: - DES

std::optional<std::string> TLBCommonCrypto::desEncrypt(
    Input value, Input key, Input iv, KeySize keySize, CipherEncoding encoding, OutFormat format)
{
    return cipherCall(Direction::Encrypt, false, value, key, iv, keySize, encoding, format);
}

std::optional<std::string> TLBCommonCrypto::desEncrypt(
    Input value, Input key, Input iv, KeySize keySize, CipherEncoding encoding)
{
    return desEncrypt(value, key, iv, keySize, encoding, OutFormat::Text);
}

std::optional<std::string> TLBCommonCrypto::desEncrypt(Input value, Input key, KeySize keySize, CipherEncoding encoding)
{
    return desEncrypt(value, key, Input::data(defaultIV), keySize, encoding, OutFormat::Text);
}

std::optional<std::string> TLBCommonCrypto::desEncrypt(Input value, Input key)
{
    return desEncrypt(value, key, Input::data(defaultIV), KeySize::DES, CipherEncoding::Base64, OutFormat::Text);
}

std::optional<std::string> TLBCommonCrypto::desDecrypt(
    Input value, Input key, Input iv, KeySize keySize, CipherEncoding encoding, OutFormat format)
{
    return cipherCall(Direction::Decrypt, false, value, key, iv, keySize, encoding, format);
}

std::optional<std::string> TLBCommonCrypto::desDecrypt(
    Input value, Input key, Input iv, KeySize keySize, CipherEncoding encoding)
{
    return desDecrypt(value, key, iv, keySize, encoding, OutFormat::Text);
}

std::optional<std::string> TLBCommonCrypto::desDecrypt(Input value, Input key, KeySize keySize, CipherEncoding encoding)
{
    return desDecrypt(value, key, Input::data(defaultIV), keySize, encoding, OutFormat::Text);
}

std::optional<std::string> TLBCommonCrypto::desDecrypt(Input value, Input key)
{
    return desDecrypt(value, key, Input::data(defaultIV), KeySize::DES, CipherEncoding::Base64, OutFormat::Text);
}

// MARK: - Base64 and hex

std::optional<std::string> TLBCommonCrypto::base64Encode(Input value, OutFormat format)
{
    if (!isValid(format))
        return std::nullopt;
    std::string storage;
    auto bytes = value.bytesIn(storage);
    if (!bytes)
        return std::nullopt;
    return Encoding::base64Encode(*bytes);
}

std::optional<std::string> TLBCommonCrypto::base64Decode(Input value, OutFormat format)
{
    auto text = value.bytes(false);
    if (!text || text->size() % 4)
        return std::nullopt;
    auto bytes = Encoding::base64Decode(*text);
    if (!bytes)
        return std::nullopt;
    return plainOutput(std::move(*bytes), format);
}

std::string TLBCommonCrypto::hexEncrypt(std::string_view bytes)
{
    return Encoding::hexEncode(bytes, Encoding::HexCase::Upper);
}

std::optional<std::string> TLBCommonCrypto::hexDecrypt(std::string_view text)
{
    return Encoding::hexDecode(text.substr(0, text.size() - text.size() % 2));
}

// MARK: - Digests

std::optional<std::string> TLBCommonCrypto::hmacEncrypt(
    Input value, Input key, CipherEncoding encoding, OutFormat format)
{
    if (!isValid(format) || (format == OutFormat::Text && !isValid(encoding)))
        return std::nullopt;
    std::string valueStorage;
    std::string keyStorage;
    auto bytes = value.bytesIn(valueStorage);
    auto keyBytes = key.bytesIn(keyStorage, false);
    if (!bytes || !keyBytes)
        return std::nullopt;
    auto mac = hmacSha1(*keyBytes, *bytes);
    if (!mac)
        return std::nullopt;
    return output(std::move(*mac), encoding, format);
}

std::optional<std::string> TLBCommonCrypto::hmacSha1LowerHex(std::string_view value, std::string_view key)
{
    unsigned char mac[SHA_DIGEST_LENGTH];
    if (!hmacSha1(key, value, mac))
        return std::nullopt;
    return Encoding::hexEncode(std::string_view(reinterpret_cast<const char*>(mac), sizeof mac));
}

std::optional<std::string> TLBCommonCrypto::hmacEncrypt(Input value, Input key, CipherEncoding encoding)
{
    return hmacEncrypt(value, key, encoding, OutFormat::Text);
}

std::optional<std::string> TLBCommonCrypto::hmacEncrypt(Input value, Input key)
{
    return hmacEncrypt(value, key, CipherEncoding::Hex, OutFormat::Text);
}

std::optional<std::string> TLBCommonCrypto::md5Encrypt(
    Input value, long long outSize, CipherEncoding encoding, OutFormat format)
{
    if (!isValid(format) || (format == OutFormat::Text && !isValid(encoding)))
        return std::nullopt;
    auto bytes = value.bytes();
    if (!bytes)
        return std::nullopt;
    auto md5 = digest(EVP_md5, *bytes);
    if (!md5)
        return std::nullopt;
    std::string kept;
    if (outSize == 32)
        kept = *md5;
    else if (outSize == 16)
        kept = md5->substr(8);
    // No bytes kept: the hex text of nothing is empty, any other form has nothing to give.
    if (kept.empty() && !(format == OutFormat::Text && encoding == CipherEncoding::Hex))
        return std::nullopt;
    return output(std::move(kept), encoding, format);
}

std::optional<std::string> TLBCommonCrypto::md5Encrypt(Input value, long long outSize, CipherEncoding encoding)
{
    return md5Encrypt(value, outSize, encoding, OutFormat::Text);
}

std::optional<std::string> TLBCommonCrypto::md5Encrypt(Input value, long long outSize)
{
    return md5Encrypt(value, outSize, CipherEncoding::Hex, OutFormat::Text);
}

std::optional<std::string> TLBCommonCrypto::md5Encrypt(Input value)
{
    return md5Encrypt(value, 32, CipherEncoding::Hex, OutFormat::Text);
}

std::string TLBCommonCrypto::md5EncryptLower32(std::string_view text)
{
    auto md5 = digest(EVP_md5, text.substr(0, text.find('\0')));
    return md5 ? Encoding::hexEncode(*md5, Encoding::HexCase::Lower) : std::string();
}

std::optional<std::string> TLBCommonCrypto::sha1Encrypt(Input value, CipherEncoding encoding, OutFormat format)
{
    if (!isValid(format) || (format == OutFormat::Text && !isValid(encoding)))
        return std::nullopt;
    auto bytes = value.bytes();
    if (!bytes)
        return std::nullopt;
    auto sha1 = digest(EVP_sha1, *bytes);
    if (!sha1)
        return std::nullopt;
    return output(std::move(*sha1), encoding, format);
}

std::optional<std::string> TLBCommonCrypto::sha1Encrypt(Input value, CipherEncoding encoding)
{
    return sha1Encrypt(value, encoding, OutFormat::Text);
}

std::optional<std::string> TLBCommonCrypto::sha1Encrypt(Input value)
{
    return sha1Encrypt(value, CipherEncoding::Hex, OutFormat::Text);
}
