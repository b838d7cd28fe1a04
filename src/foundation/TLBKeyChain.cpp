/*
 * Stores JSON values in the keychain, one item for each key. Writing wraps a value with archive,
 * and reading undoes that with unarchive. Saving, reading and deleting all map the key through
 * serviceForKey, so they reach the same item.
 */
#include "src/foundation/TLBKeyChain.h"

#include "platform/core/Keychain.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLBKeyChain)

namespace {

constexpr std::string_view cookieJarKey = "2";
constexpr std::string_view cookieJarService = "com.tulo.item2";

std::string serviceForKey(const std::string& key) { return key == cookieJarKey ? std::string(cookieJarService) : key; }

}

std::string TLBKeyChain::archive(const Json& value)
{
    // Text that is not UTF-8 is written with replacement characters rather than refused, as the platform's
    // keychain writes its file: a stored value must never throw.
    return JsonDescription::jsonText(Json::array({ value }));
}

std::optional<Json> TLBKeyChain::unarchive(std::string_view bytes)
{
    auto wrapper = JsonDescription::parse(std::string(bytes));
    // Exactly one element is accepted: "[5]" gives 5, while "5" and "[1,2]" give nothing.
    if (!wrapper || !wrapper->is_array() || wrapper->size() != 1)
        return std::nullopt;
    return (*wrapper)[0];
}

bool TLBKeyChain::setValues(const Json& value, const std::string& key)
{
    if (key.empty() || value.is_null())
        return false;
    KeychainItem item;
    item.service = serviceForKey(key);
    if (key == cookieJarKey) {
        if (!value.is_string())
            return false;
        // These bytes are already archived. Archiving them again would make the read return a
        // string, which the dictionary check in getValuesForKey turns into null.
        item.data = value.get<std::string>();
    } else {
        item.data = archive(value);
    }
    return Keychain::shared().upsert(item);
}

Json TLBKeyChain::getValuesForKey(const std::string& key)
{
    if (key.empty())
        return nullptr;
    auto item = Keychain::shared().item(serviceForKey(key), "");
    if (!item)
        return nullptr;
    auto value = unarchive(item->data);
    if (!value || (key == cookieJarKey && !value->is_object()))
        return nullptr;
    return std::move(*value);
}

void TLBKeyChain::deleteForKey(const std::string& key)
{
    if (!key.empty())
        Keychain::shared().remove(serviceForKey(key), "");
}
