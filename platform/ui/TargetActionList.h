#pragma once

#include <optional>
#include <utility>
#include <vector>

// The actions of a control or a gesture recognizer, in the order they were added. Nearly every one has a single
// action: it is held in place, and only the ones after it take storage of their own.
template <class Entry> class TargetActionList {
public:
    void push_back(Entry entry)
    {
        if (!_first)
            _first.emplace(std::move(entry));
        else
            _rest.push_back(std::move(entry));
    }

    template <class Visit> void forEach(Visit&& visit)
    {
        if (_first)
            visit(*_first);
        for (auto& entry : _rest)
            visit(entry);
    }

    template <class Test> bool any(Test&& test) const
    {
        if (_first && test(*_first))
            return true;
        for (auto& entry : _rest) {
            if (test(entry))
                return true;
        }
        return false;
    }

    // Drops the entries the test answers true for; the test may change an entry it keeps.
    template <class Test> void eraseIf(Test&& test)
    {
        if (_first && test(*_first))
            _first.reset();
        std::erase_if(_rest, [&](Entry& entry) { return test(entry); });
        if (!_first && !_rest.empty()) {
            _first.emplace(std::move(_rest.front()));
            _rest.erase(_rest.begin());
        }
    }

private:
    std::optional<Entry> _first; // Empty only when the list is.
    std::vector<Entry> _rest;
};
