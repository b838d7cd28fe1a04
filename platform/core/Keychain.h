#pragma once

#include <atomic>
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// One generic-password item. Service and account together name it; `attributes` holds the others by the
// platform's names ("generic", "label", "description", "accessGroup").
struct KeychainItem {
    std::string service {};
    std::string account {};
    std::string data {}; // Bytes; secret: never logged, printed or described.
    std::map<std::string, std::string> attributes {};

    // Names the item and the size of its data, never the data.
    std::string description() const;
};

// Selects items: every field that is set must match, and every listed attribute must have that value.
struct KeychainQuery {
    std::optional<std::string> service {};
    std::optional<std::string> account {};
    std::map<std::string, std::string> attributes {};

    bool matches(const KeychainItem&) const;
};

// What an update changes in the items it selects; attributes listed here are set, the others kept.
struct KeychainChanges {
    std::optional<std::string> account {};
    std::optional<std::string> data {};
    std::map<std::string, std::string> attributes {};
};

// The keychain stand-in: the items live in the file "keychain" at the sandbox root, beside the app folders,
// so they survive the removal of the app as they would on a device. The file has mode 0600 and is replaced
// atomically on every change; a change that cannot be written is undone and answers false. Thread-safe.
class Keychain {
public:
    static Keychain& shared();

    // False when an item with the same service and account exists.
    bool add(const KeychainItem&);
    // Replaces the data and attributes of the item with the same service and account; false when there is none.
    bool update(const KeychainItem&);
    // Updates the selected items; answers how many changed (0 when none matched, or when the change would give
    // two items the same service and account, or could not be written).
    size_t update(const KeychainQuery&, const KeychainChanges&);
    // Adds the item, or replaces the one with the same service and account.
    bool upsert(const KeychainItem&);

    std::optional<KeychainItem> item(const std::string& service, const std::string& account) const;
    // Items in the order they were added.
    std::vector<KeychainItem> itemsMatching(const KeychainQuery&) const;

    // False when there is no such item.
    bool remove(const std::string& service, const std::string& account);
    // Answers how many items were removed.
    size_t removeMatching(const KeychainQuery&);

    // A count that moves with every change of the items and every reading of the file: what a caller made from
    // an item is still current while the count it read before the item stays the same.
    unsigned long long revision() const { return _revision.load(std::memory_order_acquire); }

    // The number of items; never their contents.
    std::string description() const;

    // Drops the items from memory; they are read again from the current sandbox root's file on next use.
    static void resetForTesting();

private:
    Keychain() = default;
    void loadLocked() const;
    bool saveLocked(std::vector<KeychainItem> items);

    mutable std::mutex _mutex;
    mutable bool _isLoaded { false }; // Guarded by _mutex.
    mutable std::string _filePath; // Guarded by _mutex.
    mutable std::vector<KeychainItem> _items; // Guarded by _mutex.
    mutable std::atomic<unsigned long long> _revision { 0 }; // Moved while _mutex is held.
};
