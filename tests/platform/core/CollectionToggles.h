#pragma once

#include "platform/core/InstructionCollection.h"

#include <map>
#include <mutex>
#include <thread>

// Stands in for callgrind's switch while it lives: counts each thread's toggles, so that a test sees which threads
// collected and that each left its collection off. The timed part ends off when it goes.
class CollectionToggles {
public:
    CollectionToggles()
    {
        InstructionCollection::setToggleForTesting([this] {
            std::lock_guard lock(_mutex);
            ++_toggles[std::this_thread::get_id()];
        });
    }
    ~CollectionToggles()
    {
        InstructionCollection::setTimedPart(false);
        InstructionCollection::setToggleForTesting({});
    }
    CollectionToggles(const CollectionToggles&) = delete;
    CollectionToggles& operator=(const CollectionToggles&) = delete;

    // Each thread's toggles but the main thread's.
    std::map<std::thread::id, int> otherThreads(std::thread::id mainThread) const
    {
        std::lock_guard lock(_mutex);
        auto others = _toggles;
        others.erase(mainThread);
        return others;
    }
    int of(std::thread::id thread) const
    {
        std::lock_guard lock(_mutex);
        auto found = _toggles.find(thread);
        return found == _toggles.end() ? 0 : found->second;
    }
    // Whether every thread has toggled an even number of times: each collects no more.
    bool areAllOff() const
    {
        std::lock_guard lock(_mutex);
        for (auto& [thread, count] : _toggles) {
            if (count % 2 != 0)
                return false;
        }
        return true;
    }

private:
    mutable std::mutex _mutex;
    std::map<std::thread::id, int> _toggles; // guarded by _mutex
};
