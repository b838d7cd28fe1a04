/*
 * Turns passwords into salted hashes that carry their own parameters, and checks passwords against
 * them. parse is the gate: isHash and matches accept only what it can read, and hashClearPasswords
 * uses it to tell a clear password from a hashed one. hash and matches share derive, so equal
 * password, salt and iteration count give equal digests. DemoState::keepIn runs hashClearPasswords
 * on the sections it has just loaded.
 */
#include "demo/store/DemoPasswords.h"

#include "platform/core/CryptoLibrary.h"
#include "platform/core/Encoding.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

constexpr const char* hashScheme = "pbkdf2-sha256";
// The work factor recommended for PBKDF2-HMAC-SHA256; kept in each hash, so that a later change leaves old hashes
// valid.
constexpr int hashIterations = 600000;
// Bounds an iteration count read back from the file: a corrupted or hostile value cannot stall a login.
constexpr long long maximumIterations = 10000000;
constexpr size_t saltBytes = 16;
constexpr size_t hashBytes = 32;

struct ParsedHash {
    int iterations { 0 };
    std::string salt;
    std::string digest;
};

std::optional<ParsedHash> parse(const std::string& kept)
{
    std::vector<std::string_view> parts;
    std::string_view rest(kept);
    // Cuts at each dollar sign; the text after the last one is added below the loop, so "a$b$c$d"
    // gives four parts and a text without a dollar gives one. The parts are views into kept, not
    // copies.
    for (auto dollar = rest.find('$'); dollar != std::string_view::npos; dollar = rest.find('$')) {
        parts.push_back(rest.substr(0, dollar));
        rest.remove_prefix(dollar + 1);
    }
    parts.push_back(rest);
    if (parts.size() != 4 || parts[0] != hashScheme)
        return std::nullopt;
    long long iterations = 0;
    auto [end, error] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), iterations);
    // from_chars stops at the first character that is no digit, so the end check is what turns
    // away "600000x". The upper bound also keeps the later cast to int exact.
    if (error != std::errc() || end != parts[1].data() + parts[1].size() || iterations < 1
        || iterations > maximumIterations)
        return std::nullopt;
    auto salt = Encoding::hexDecode(parts[2]);
    auto digest = Encoding::hexDecode(parts[3]);
    // The fixed digest length lets matches compare hashBytes bytes without running past either
    // buffer.
    if (!salt || !digest || salt->empty() || digest->size() != hashBytes)
        return std::nullopt;
    return ParsedHash { static_cast<int>(iterations), std::move(*salt), std::move(*digest) };
}

std::optional<std::string> derive(const std::string& password, const std::string& salt, int iterations)
{
    std::string digest(hashBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
            reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), iterations,
            EVP_sha256(), static_cast<int>(digest.size()), reinterpret_cast<unsigned char*>(digest.data()))
        != 1)
        return std::nullopt;
    return digest;
}

}

namespace DemoPasswords {

std::string hash(const std::string& password)
{
    std::string salt(saltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), static_cast<int>(salt.size())) != 1) {
        Log::warning("Demo store: no salt could be made for a password");
        return {};
    }
    auto digest = derive(password, salt, hashIterations);
    if (!digest)
        return {};
    return std::string(hashScheme) + "$" + std::to_string(hashIterations) + "$" + Encoding::hexEncode(salt) + "$"
        + Encoding::hexEncode(*digest);
}

bool isHash(const std::string& kept) { return parse(kept).has_value(); }

bool matches(const std::string& kept, const std::string& password)
{
    auto parsed = parse(kept);
    if (!parsed)
        return false;
    auto digest = derive(password, parsed->salt, parsed->iterations);
    return digest && CRYPTO_memcmp(digest->data(), parsed->digest.data(), hashBytes) == 0;
}

// Counts the kinds of character present, capped at 3: "abc123" has digits and lower case and gives
// "2", while four kinds still give "3". The length is in bytes, so two three-byte UTF-8 characters
// already reach six.
std::string strength(const std::string& password)
{
    if (password.size() < 6)
        return "0";
    bool digit = false, lower = false, upper = false, other = false;
    // Unsigned, because the character tests are undefined for the negative values a plain char may
    // hold.
    for (unsigned char each : password) {
        digit |= std::isdigit(each) != 0;
        lower |= std::islower(each) != 0;
        upper |= std::isupper(each) != 0;
        other |= std::isalnum(each) == 0;
    }
    return std::to_string(std::min(3, int(digit) + int(lower) + int(upper) + int(other)));
}

std::vector<std::string> hashClearPasswords(std::map<std::string, Json>& sections)
{
    std::vector<std::string> changed;
    for (auto [section, part] :
        { std::pair { "registration", "accounts" }, std::pair { "accountSecurity", "users" } }) {
        auto found = sections.find(section);
        if (found == sections.end() || !found->second.is_object())
            continue;
        auto records = found->second.find(part);
        if (records == found->second.end() || !records->is_object())
            continue;
        bool isChanged = false;
        for (auto& record : *records) {
            if (!record.is_object())
                continue;
            auto password = record.find("password");
            // Passing over values that are already hashes makes a repeated run harmless; hashing a
            // hash would shut the account's real password out.
            if (password == record.end() || !password->is_string() || isHash(password->get<std::string>()))
                continue;
            // A password whose hash cannot be made stays as it was, and no login takes it (matches accepts hashes
            // only) until the account sets its password again.
            auto hashed = hash(password->get<std::string>());
            if (hashed.empty())
                continue;
            // Graded from the clear text, so it has to come before the password is overwritten.
            record["passwordStrength"] = strength(password->get<std::string>());
            *password = hashed;
            isChanged = true;
        }
        // A section is named once however many of its records changed, and an unchanged one is not
        // written back.
        if (isChanged)
            changed.push_back(section);
    }
    return changed;
}

}
