#include "platform/core/Keychain.h"

#include "platform/core/Encoding.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Sandbox.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sys/stat.h>

namespace {

// A keychain holds a few tokens and passwords; a file far larger was damaged (appended to) and is not read.
constexpr std::uint64_t keychainMostBytes = 4 * 1024 * 1024;

Json itemToJson(const KeychainItem& item)
{
    Json attributes = Json::object();
    for (const auto& [name, value] : item.attributes)
        attributes[name] = value;
    return Json {
        { "service", item.service },
        { "account", item.account },
        { "data", Encoding::base64Encode(item.data) },
        { "attributes", std::move(attributes) },
    };
}

std::optional<KeychainItem> itemFromJson(const Json& value)
{
    if (!value.is_object())
        return std::nullopt;
    auto service = value.find("service");
    auto account = value.find("account");
    auto data = value.find("data");
    auto attributes = value.find("attributes");
    if (service == value.end() || !service->is_string() || account == value.end() || !account->is_string()
        || data == value.end() || !data->is_string())
        return std::nullopt;
    auto bytes = Encoding::base64Decode(data->get<std::string>());
    if (!bytes)
        return std::nullopt;
    KeychainItem item { service->get<std::string>(), account->get<std::string>(), std::move(*bytes), {} };
    if (attributes != value.end() && attributes->is_object()) {
        for (const auto& [name, attribute] : attributes->items()) {
            if (attribute.is_string())
                item.attributes[name] = attribute.get<std::string>();
        }
    }
    return item;
}

bool sameName(const KeychainItem& item, const std::string& service, const std::string& account)
{
    return item.service == service && item.account == account;
}

bool hasDuplicateNames(const std::vector<KeychainItem>& items)
{
    for (size_t index = 0; index < items.size(); ++index) {
        for (size_t other = index + 1; other < items.size(); ++other) {
            if (sameName(items[index], items[other].service, items[other].account))
                return true;
        }
    }
    return false;
}

}

std::string KeychainItem::description() const
{
    return "<KeychainItem service=\"" + service + "\" account=\"" + account + "\" data=" + std::to_string(data.size())
        + " bytes>";
}

bool KeychainQuery::matches(const KeychainItem& item) const
{
    if (service && item.service != *service)
        return false;
    if (account && item.account != *account)
        return false;
    for (const auto& [name, value] : attributes) {
        auto found = item.attributes.find(name);
        if (found == item.attributes.end() || found->second != value)
            return false;
    }
    return true;
}

Keychain& Keychain::shared()
{
    // Never destroyed: a background block still running at exit may store an item after static destruction.
    static auto* keychain = new Keychain;
    return *keychain;
}

void Keychain::loadLocked() const
{
    if (_isLoaded)
        return;
    _isLoaded = true;
    _revision.fetch_add(1, std::memory_order_acq_rel);
    _items.clear();
    _filePath = Sandbox::root() + "/keychain";
    struct stat status;
    if (::stat(_filePath.c_str(), &status) == 0 && (status.st_mode & 0077)) {
        // Someone widened it; a secret store must not stay readable by others.
        ::chmod(_filePath.c_str(), 0600);
    }
    auto text = FileIO::readFile(_filePath, keychainMostBytes);
    if (!text) {
        // A folder in its place would refuse every write: it goes aside now, as a file it cannot read does.
        if (FileIO::isFolder(_filePath))
            FileIO::moveDamagedAside(_filePath, "keychain");
        return;
    }
    auto parsed = JsonDescription::parse(*text);
    const Json* items = nullptr;
    if (parsed && parsed->is_object()) {
        if (auto found = parsed->find("items"); found != parsed->end() && found->is_array())
            items = &*found;
    }
    if (!items) {
        FileIO::moveDamagedAside(_filePath, "keychain");
        return;
    }
    for (const auto& entry : *items) {
        auto item = itemFromJson(entry);
        if (!item) {
            Log::warning("keychain: skipped an unreadable item");
            continue;
        }
        if (std::none_of(_items.begin(), _items.end(),
                [&](const KeychainItem& known) { return sameName(known, item->service, item->account); }))
            _items.push_back(std::move(*item));
    }
}

bool Keychain::saveLocked(std::vector<KeychainItem> items)
{
    Json entries = Json::array();
    for (const auto& item : items)
        entries.push_back(itemToJson(item));
    Json file { { "items", std::move(entries) } };
    Sandbox::homePath();
    if (!FileIO::writeFileAtomically(
            _filePath, file.dump(1, '\t', false, Json::error_handler_t::replace), FileAccess::OwnerOnly)) {
        Log::warning("keychain: a change could not be stored and was undone");
        return false;
    }
    _items = std::move(items);
    _revision.fetch_add(1, std::memory_order_acq_rel);
    return true;
}

bool Keychain::add(const KeychainItem& item)
{
    std::lock_guard lock(_mutex);
    loadLocked();
    for (const auto& known : _items) {
        if (sameName(known, item.service, item.account))
            return false;
    }
    auto items = _items;
    items.push_back(item);
    return saveLocked(std::move(items));
}

bool Keychain::update(const KeychainItem& item)
{
    std::lock_guard lock(_mutex);
    loadLocked();
    auto items = _items;
    for (auto& known : items) {
        if (sameName(known, item.service, item.account)) {
            known = item;
            return saveLocked(std::move(items));
        }
    }
    return false;
}

size_t Keychain::update(const KeychainQuery& query, const KeychainChanges& changes)
{
    std::lock_guard lock(_mutex);
    loadLocked();
    auto items = _items;
    size_t changed = 0;
    for (auto& item : items) {
        if (!query.matches(item))
            continue;
        if (changes.account)
            item.account = *changes.account;
        if (changes.data)
            item.data = *changes.data;
        for (const auto& [name, value] : changes.attributes)
            item.attributes[name] = value;
        ++changed;
    }
    if (!changed || hasDuplicateNames(items) || !saveLocked(std::move(items)))
        return 0;
    return changed;
}

bool Keychain::upsert(const KeychainItem& item)
{
    std::lock_guard lock(_mutex);
    loadLocked();
    auto items = _items;
    auto found = std::find_if(items.begin(), items.end(),
        [&](const KeychainItem& known) { return sameName(known, item.service, item.account); });
    if (found != items.end())
        *found = item;
    else
        items.push_back(item);
    return saveLocked(std::move(items));
}

std::optional<KeychainItem> Keychain::item(const std::string& service, const std::string& account) const
{
    std::lock_guard lock(_mutex);
    loadLocked();
    for (const auto& known : _items) {
        if (sameName(known, service, account))
            return known;
    }
    return std::nullopt;
}

std::vector<KeychainItem> Keychain::itemsMatching(const KeychainQuery& query) const
{
    std::lock_guard lock(_mutex);
    loadLocked();
    std::vector<KeychainItem> matching;
    for (const auto& known : _items) {
        if (query.matches(known))
            matching.push_back(known);
    }
    return matching;
}

bool Keychain::remove(const std::string& service, const std::string& account)
{
    return removeMatching(KeychainQuery { service, account, {} }) > 0;
}

size_t Keychain::removeMatching(const KeychainQuery& query)
{
    std::lock_guard lock(_mutex);
    loadLocked();
    auto items = _items;
    auto removed = std::erase_if(items, [&](const KeychainItem& known) { return query.matches(known); });
    if (!removed || !saveLocked(std::move(items)))
        return 0;
    return removed;
}

std::string Keychain::description() const
{
    std::lock_guard lock(_mutex);
    loadLocked();
    return "<Keychain " + std::to_string(_items.size()) + " items>";
}

void Keychain::resetForTesting()
{
    auto& keychain = shared();
    std::lock_guard lock(keychain._mutex);
    keychain._isLoaded = false;
    keychain._items.clear();
    keychain._filePath.clear();
    keychain._revision.fetch_add(1, std::memory_order_acq_rel);
}
