/*
 * Enciphers and deciphers the number fields inside a JSON value. sealed and opened each copy the
 * value through changed, and changeNumbers walks the copy, replacing strings under the names
 * holdsNumber lists. A sealed text is a prefix and the Base64 of a 16-byte counter, the enciphered
 * number and a 16-byte tag; seal builds it and open takes it apart. DemoStateFile seals on saving
 * and opens on loading, so the state in memory holds readable numbers.
 */
#include "demo/store/DemoSealedNumbers.h"

#include "platform/core/CryptoLibrary.h"
#include "platform/core/Encoding.h"
#include "platform/core/Keychain.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace {

// Marks a text as sealed: sealed leaves such a text alone, and opened touches no other.
constexpr const char* sealedPrefix = "sealed:1:";
constexpr const char* keyService = "com.tulo.demo.store";
constexpr const char* keyAccount = "state";
constexpr size_t keyBytes = 32;
constexpr size_t counterBytes = 16;
constexpr size_t tagBytes = 16;

// The fields under which the store keeps identity and bank card numbers.
bool holdsNumber(const std::string& key)
{
    static const std::set<std::string> keys { "identificationNum", "certNum", "idCardNo", "idCard", "idCardNumber",
        "cardNo", "bankCardNo", "bankCardNumber", "certificateNo", "cardNum" };
    return keys.contains(key);
}

std::string randomBytes(size_t count)
{
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1)
        return {};
    return bytes;
}

// The store's key, made on first need and kept in the keychain of the app's home (read each time: the home may
// change, as each test has its own); empty when it can be neither read nor kept.
std::string storeKey()
{
    auto& keychain = Keychain::shared();
    // An item of another size counts as missing, and a new key is made.
    if (auto item = keychain.item(keyService, keyAccount); item && item->data.size() == keyBytes)
        return item->data;
    auto made = randomBytes(keyBytes);
    // The new key is used only once the keychain has taken it; numbers sealed under a key that was
    // not kept could not be opened in a later run.
    if (made.empty() || !keychain.upsert({ keyService, keyAccount, made, {} })) {
        Log::warning("Demo store: no key for the state file's numbers; they are kept out of it.");
        return {};
    }
    return made;
}

std::string hmac(const std::string& key, std::string_view text)
{
    std::array<unsigned char, 32> digest {};
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
        text.size(), digest.data(), &length);
    return std::string(reinterpret_cast<const char*>(digest.data()), length);
}

// AES-256-CTR of the text: the same call enciphers and deciphers.
std::optional<std::string> counterMode(const std::string& key, const std::string& counter, std::string_view text)
{
    struct CipherDeleter {
        void operator()(EVP_CIPHER* cipher) const { EVP_CIPHER_free(cipher); }
    };
    struct ContextDeleter {
        void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
    };
    // The cipher is fetched once and shared by later calls, while each call has a context of its
    // own.
    static const std::unique_ptr<EVP_CIPHER, CipherDeleter> cipher(EVP_CIPHER_fetch(nullptr, "AES-256-CTR", nullptr));
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!cipher || !context
        || !EVP_CipherInit_ex2(context.get(), cipher.get(), reinterpret_cast<const unsigned char*>(key.data()),
            reinterpret_cast<const unsigned char*>(counter.data()), 1, nullptr))
        return std::nullopt;
    // Counter mode adds no padding, so the 16 spare bytes are only room: for an 18-character
    // number the buffer starts at 34 bytes and is cut back to 18.
    std::string out(text.size() + 16, '\0');
    int written = 0;
    int finalWritten = 0;
    auto* bytes = reinterpret_cast<unsigned char*>(out.data());
    if (!EVP_CipherUpdate(context.get(), bytes, &written, reinterpret_cast<const unsigned char*>(text.data()),
            static_cast<int>(text.size()))
        || !EVP_CipherFinal_ex(context.get(), bytes + written, &finalWritten))
        return std::nullopt;
    out.resize(static_cast<size_t>(written + finalWritten));
    return out;
}

std::optional<std::string> seal(const std::string& number)
{
    auto key = storeKey();
    // A fresh counter for each number makes equal numbers seal to different texts. Repeating one
    // under the same key would repeat the key stream and expose how two numbers differ.
    auto counter = randomBytes(counterBytes);
    if (key.empty() || counter.empty())
        return std::nullopt;
    auto enciphered = counterMode(hmac(key, "encipher"), counter, number);
    if (!enciphered)
        return std::nullopt;
    auto body = counter + *enciphered;
    // The tag covers the counter as well as the enciphered text, under a key derived apart from
    // the enciphering one. An 18-character number makes 16 + 18 + 16 = 50 bytes before Base64.
    return sealedPrefix + Encoding::base64Encode(body + hmac(hmac(key, "authenticate"), body).substr(0, tagBytes));
}

// The text must begin with the prefix, which opened checks first; it is cut off by length alone.
std::string open(const std::string& text)
{
    auto decoded = Encoding::base64Decode(std::string_view(text).substr(std::string_view(sealedPrefix).size()));
    auto key = storeKey();
    // At least 32 bytes are needed, or the subtraction that splits off the tag would wrap around.
    if (!decoded || decoded->size() < counterBytes + tagBytes || key.empty())
        return {};
    auto body = decoded->substr(0, decoded->size() - tagBytes);
    auto tag = decoded->substr(decoded->size() - tagBytes);
    auto expected = hmac(hmac(key, "authenticate"), body).substr(0, tagBytes);
    // Checked before deciphering, because counter mode reports no error on an altered text and
    // would return garbage as a number.
    if (CRYPTO_memcmp(tag.data(), expected.data(), tagBytes) != 0)
        return {};
    return counterMode(hmac(key, "encipher"), body.substr(0, counterBytes), std::string_view(body).substr(counterBytes))
        .value_or("");
}

// Changes the numbers where they lie: a section is copied once whole, rather than rebuilt key by key.
template <class Change> void changeNumbers(Json& value, const Change& change)
{
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            // The string test comes first because get_ref throws on another type. A listed name
            // that holds an object is walked into instead.
            if (it->is_string() && !it->get_ref<const std::string&>().empty() && holdsNumber(it.key()))
                *it = change(it->get<std::string>());
            else
                changeNumbers(*it, change);
        }
    } else if (value.is_array()) {
        for (auto& element : value)
            changeNumbers(element, change);
    }
}

template <class Change> Json changed(const Json& value, const Change& change)
{
    Json result = value;
    changeNumbers(result, change);
    return result;
}
}

namespace DemoSealedNumbers {

Json sealed(const Json& value)
{
    return changed(value, [](const std::string& number) {
        // Sealing an already sealed value again therefore does not nest it.
        if (number.starts_with(sealedPrefix))
            return number;
        // Without a key the number is not kept at all rather than kept in plain text.
        return seal(number).value_or(std::string());
    });
}

Json opened(const Json& value)
{
    return changed(value, [](const std::string& text) { return text.starts_with(sealedPrefix) ? open(text) : text; });
}

}
