/*
 * Keeps one id in the account field of a single keychain item, found by its generic attribute.
 * Reading and writing both go through the same query.
 */
#include "src/foundation/KeyChainIDFA.h"

#include "platform/core/Keychain.h"
#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(KeyChainIDFA)

namespace {

KeychainQuery idfaQuery() { return KeychainQuery { .attributes = { { "generic", "com.tulo.idfa" } } }; }

std::optional<KeychainItem> idfaItem()
{
    auto items = Keychain::shared().itemsMatching(idfaQuery());
    if (items.empty())
        return std::nullopt;
    return items.front();
}

}

std::optional<std::string> KeyChainIDFA::getIdfaString()
{
    auto item = idfaItem();
    // An item that was added but not yet filled has an empty account and counts as no id.
    if (!item || item->account.empty())
        return std::nullopt;
    return item->account;
}

bool KeyChainIDFA::setIdfaString(const std::string& idfa)
{
    if (idfa.empty())
        return false;
    auto& keychain = Keychain::shared();
    auto item = idfaItem();
    if (!item) {
        // The item is made empty first, then filled, as on the platform.
        KeychainItem made;
        made.attributes = { { "generic", "com.tulo.idfa" }, { "label", "" }, { "description", "" } };
        if (!keychain.add(made))
            return false;
        // The fresh item's account is empty, so the comparison below fails and the update stores
        // the id.
        item = made;
    }
    if (item->account == idfa)
        return true;
    return keychain.update(idfaQuery(), KeychainChanges { .account = idfa }) > 0;
}

bool KeyChainIDFA::isHaveIdfaString() { return !getIdfaString(); }
