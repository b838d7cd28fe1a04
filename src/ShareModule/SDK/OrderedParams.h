#pragma once

#include <string>
#include <utility>
#include <vector>

// The parameters of a request in the order they were set; setting a key again replaces its value in place, so that
// the query and form parts go out in the order the caller wrote them.
template <class Param> class OrderedParams {
public:
    void put(const std::string& key, Param value)
    {
        for (auto& item : _items) {
            if (item.first == key) {
                item.second = std::move(value);
                return;
            }
        }
        _items.emplace_back(key, std::move(value));
    }
    const Param* find(const std::string& key) const
    {
        for (const auto& item : _items) {
            if (item.first == key)
                return &item.second;
        }
        return nullptr;
    }
    bool contains(const std::string& key) const { return find(key) != nullptr; }
    const std::vector<std::pair<std::string, Param>>& items() const { return _items; }
    bool empty() const { return _items.empty(); }

private:
    std::vector<std::pair<std::string, Param>> _items;
};
