/*
 * Builds and opens the cashier's sealed texts with two keys derived from the session cookie and
 * two position lists in the settings. A request is joined, signed, then sealed together with its
 * signature; a reply is opened, and its signature is recomputed from the plain and decrypted
 * fields in a fixed order. Since the keys are derived on each call, a cookie that changes between
 * a request and its reply changes the keys too.
 */
#include "src/finance/cashier/TLFYBPPublicUnit.h"

#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBTool.h"
#include "src/network/TLFNetCookie.h"

#include "platform/core/NSBundle.h"
#include "platform/core/FormText.h"

#include <nlohmann/json.hpp>

namespace {

// AES-256 takes a 32-byte key, so the cookie's tail can serve as one without padding.
constexpr size_t cashierKeyLength = 32;

// The session cookie's last 32 characters, with the letter of each listed position (a setting shared with the
// cashier service) written in place, in list order.
std::optional<std::string> cashierKey(const char* positionsSetting)
{
    auto cookie = TLFNetCookie::getSCNFromCookie();
    if (!cookie || cookie->size() < cashierKeyLength)
        return std::nullopt;
    auto key = cookie->substr(cookie->size() - cashierKeyLength);
    auto positions = NSBundle::mainBundle()->setting(positionsSetting);
    if (!positions.is_array() || positions.empty())
        return std::nullopt;
    // Valid positions run from 0 to 30, because getKeyWithSCN also reads the character after the
    // position. A single bad entry rejects the whole list instead of yielding a different key.
    for (auto& position : positions) {
        // Compared without adding: the largest position plus one would wrap to 0 and pass.
        if (!position.is_number_unsigned() || position.get<size_t>() >= cashierKeyLength - 1)
            return std::nullopt;
        auto index = position.get<size_t>();
        // Each letter is computed from the key as already changed. With positions 4 and then 3,
        // the letter for 3 depends on the new letter at 4; sorting the list would give another
        // key.
        key.replace(index, 1, TLFYBPPublicUnit::getKeyWithSCN(key, index));
    }
    return key;
}

// The "name=value" pieces of a decrypted cashier text, values as they stand; pieces without "=" are skipped and a
// later name replaces an earlier one. Nothing when it does not open.
std::optional<std::vector<std::pair<std::string, std::string>>> cashierPieces(const std::string& sealed)
{
    auto key = TLFYBPPublicUnit::getYBPAESKey();
    if (!key)
        return std::nullopt;
    auto text = TLBCommonCrypto::aesDecrypt(
        sealed, *key, TLBCommonCrypto::KeySize::AES256, TLBCommonCrypto::CipherEncoding::Base64);
    if (!text)
        return std::nullopt;
    std::vector<std::pair<std::string, std::string>> pieces;
    for (auto& [name, value] : FormText(*text).fields())
        pieces.emplace_back(name, value);
    return pieces;
}

}

void TLFYBPPublicUnit::maryAddObject(std::vector<std::string>& pairs, const std::string& name, const Json& value)
{
    if (value.is_string() && !value.get_ref<const std::string&>().empty())
        pairs.push_back(name + "=" + value.get<std::string>());
}

std::optional<std::string> TLFYBPPublicUnit::getYBPRequestEncryptAry(const std::vector<std::string>& pairs)
{
    if (pairs.empty())
        return std::nullopt;
    auto aesKey = getYBPAESKey();
    auto md5Key = getYBPMd5Key();
    if (!aesKey || !md5Key)
        return std::nullopt;
    std::string text;
    for (const auto& pair : pairs)
        text += (text.empty() ? "" : "&") + pair;
    // The signing key goes only into the hashed text; the sealed text carries the signature
    // without it.
    auto sign = TLBCommonCrypto::md5Encrypt(text + "&key=" + *md5Key);
    if (!sign)
        return std::nullopt;
    auto sealed = TLBCommonCrypto::aesEncrypt(text + "&securitySign=" + *sign, *aesKey,
        TLBCommonCrypto::KeySize::AES256, TLBCommonCrypto::CipherEncoding::Base64);
    if (!sealed)
        return std::nullopt;
    return TLBExtension::tlSpaceTrimAll(*sealed);
}

bool TLFYBPPublicUnit::checkSignMd5DecryptDic(const Json& reply, const std::vector<std::string>& signedFields)
{
    auto md5Key = getYBPMd5Key();
    if (!md5Key || !reply.is_object())
        return false;
    auto sealed = reply.value("rspInfo", Json());
    // A missing or unopenable "rspInfo" does not fail the check by itself: the signature is then
    // compared over the plain fields alone.
    auto pieces = sealed.is_string() ? cashierPieces(sealed.get<std::string>()) : std::nullopt;
    std::string signedText;
    auto append = [&signedText](const std::string& name, const std::string& value) {
        if (!value.empty())
            signedText += "&" + name + "=" + value;
    };
    for (const char* name : { "isSuccess", "version", "resDesc" }) {
        auto value = reply.value(name, Json());
        if (value.is_string())
            append(name, value.get<std::string>());
    }
    for (const auto& name : signedFields) {
        std::optional<std::string> value;
        for (const auto& [pieceName, pieceValue] : pieces.value_or(std::vector<std::pair<std::string, std::string>> {}))
            if (pieceName == name)
                value = pieceValue;
        if (value)
            append(name, *value);
    }
    // Each field was added with a leading "&", so "&isSuccess=T&version=1" becomes
    // "isSuccess=T&version=1" before the key is appended.
    if (!signedText.empty())
        signedText.erase(0, 1);
    auto expected = TLBCommonCrypto::md5Encrypt(signedText + "&key=" + *md5Key);
    auto sign = reply.value("securitySign", Json());
    return expected && sign.is_string() && *expected == sign.get<std::string>();
}

bool TLFYBPPublicUnit::isHttps() { return !TLBTool::checkTestEnvironment(); }

std::string TLFYBPPublicUnit::getKeyWithSCN(const std::string& SCN, size_t index)
{
    // An empty result would shorten the key by one character if written into it; the bound in
    // cashierKey keeps that from happening.
    if (index + 1 >= SCN.size())
        return {};
    // For "ab" at index 0: 97 * 31 + 98 = 3105, and 3105 % 52 = 37, which gives 'A' + 11 = 'L'.
    // Remainders 0 to 25 give lower-case letters. The unsigned casts keep the remainder from going
    // negative for bytes above 127.
    auto code = (static_cast<unsigned char>(SCN[index]) * 31 + static_cast<unsigned char>(SCN[index + 1])) % 52;
    return std::string(1, static_cast<char>(code < 26 ? 'a' + code : 'A' + code - 26));
}

std::optional<std::string> TLFYBPPublicUnit::getYBPAESKey() { return cashierKey("TLFYBPPublicUnit.aesKeyPositions"); }

std::optional<std::string> TLFYBPPublicUnit::getYBPMd5Key() { return cashierKey("TLFYBPPublicUnit.md5KeyPositions"); }

Json TLFYBPPublicUnit::getYBPResponseDecryptAES(const std::string& sealed)
{
    Json fields = Json::object();
    for (const auto& [name, value] :
        cashierPieces(sealed).value_or(std::vector<std::pair<std::string, std::string>> {})) {
        // An empty value leaves no entry, so readers see it just like a field that was not sent.
        if (value.empty())
            continue;
        // Only objects and arrays are replaced by their parsed form. A scalar such as "100.00" or
        // "0012" stays text, which keeps its trailing and leading zeros.
        auto parsed = JsonDescription::parse(value);
        fields[name] = parsed && (parsed->is_object() || parsed->is_array()) ? *parsed : Json(value);
    }
    return fields;
}
