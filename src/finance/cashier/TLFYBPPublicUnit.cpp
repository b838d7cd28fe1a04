#include "src/finance/cashier/TLFYBPPublicUnit.h"

#include "src/foundation/TLBCommonCrypto.h"
#include "src/network/TLFNetCookie.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

namespace {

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
    for (auto& position : positions) {
        if (!position.is_number_unsigned() || position.get<size_t>() + 1 >= cashierKeyLength)
            return std::nullopt;
        auto index = position.get<size_t>();
        key.replace(index, 1, TLFYBPPublicUnit::getKeyWithSCN(key, index));
    }
    return key;
}

}

std::string TLFYBPPublicUnit::getKeyWithSCN(const std::string& SCN, size_t index)
{
    if (index + 1 >= SCN.size())
        return {};
    auto code = (static_cast<unsigned char>(SCN[index]) * 31 + static_cast<unsigned char>(SCN[index + 1])) % 52;
    return std::string(1, static_cast<char>(code < 26 ? 'a' + code : 'A' + code - 26));
}

std::optional<std::string> TLFYBPPublicUnit::getYBPAESKey() { return cashierKey("TLFYBPPublicUnit.aesKeyPositions"); }

std::optional<std::string> TLFYBPPublicUnit::getYBPMd5Key() { return cashierKey("TLFYBPPublicUnit.md5KeyPositions"); }

Json TLFYBPPublicUnit::getYBPResponseDecryptAES(const std::string& sealed)
{
    Json fields = Json::object();
    auto key = getYBPAESKey();
    if (!key)
        return fields;
    auto text = TLBCommonCrypto::aesDecrypt(
        sealed, *key, TLBCommonCrypto::KeySize::AES256, TLBCommonCrypto::CipherEncoding::Base64);
    if (!text)
        return fields;
    for (const auto& piece : Text::componentsSeparatedByString(*text, "&")) {
        auto equals = piece.find('=');
        if (piece.empty() || equals == std::string::npos)
            continue;
        auto name = piece.substr(0, equals);
        auto value = piece.substr(equals + 1);
        if (value.empty())
            continue;
        auto parsed = JsonDescription::parse(value);
        fields[name] = parsed && (parsed->is_object() || parsed->is_array()) ? *parsed : Json(value);
    }
    return fields;
}
