#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

// Answers kept by every input they depend on, for work that gives the same answer for the same inputs (text
// measuring): emptied once it holds `limit` entries, which bounds it without keeping an order. Any thread.
template <typename Key, typename Value> class BoundedMemo {
public:
    explicit BoundedMemo(std::size_t limit)
        : _limit(limit)
    {
    }

    // Found by the key or by anything that compares with it (a text view for a text key), so that a lookup that
    // finds need not build a key.
    template <typename Probe> std::optional<Value> find(const Probe& key)
    {
        std::lock_guard lock(_mutex);
        auto found = _values.find(key);
        return found == _values.end() ? std::nullopt : std::optional<Value>(found->second);
    }
    void keep(Key key, Value value)
    {
        std::lock_guard lock(_mutex);
        if (_values.size() >= _limit)
            _values.clear();
        _values.insert_or_assign(std::move(key), std::move(value));
    }

private:
    const std::size_t _limit;
    std::mutex _mutex;
    std::map<Key, Value, std::less<>> _values; // Guarded by _mutex.
};
