#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

// Answers kept by every input they depend on, for work that gives the same answer for the same inputs (text
// measuring): emptied once it holds `limit` entries, which bounds it without keeping an order. Any thread.
// Orders tuples of one shape whose texts are std::string in one and std::string_view in the other, so that a memo
// keyed by a tuple of texts and numbers is probed with views of the texts and builds its key only to keep it.
struct TextTupleLess {
    using is_transparent = void;

    template <class A, class B> bool operator()(const A& a, const B& b) const { return viewed(a) < viewed(b); }

private:
    template <class Field> static auto viewedField(const Field& field)
    {
        if constexpr (std::is_same_v<Field, std::string>)
            return std::string_view(field);
        else
            return field;
    }
    template <class... Fields> static auto viewed(const std::tuple<Fields...>& fields)
    {
        return std::apply([](const auto&... field) { return std::tuple(viewedField(field)...); }, fields);
    }
};

template <typename Key, typename Value, typename Less = std::less<>> class BoundedMemo {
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
    std::map<Key, Value, Less> _values; // Guarded by _mutex.
};
