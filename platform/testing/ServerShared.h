#pragma once

#include <mutex>
#include <utility>

// State that a test changes on its own thread while the fake back end's replies read it on the server's threads.
// A reply reads a whole copy taken under the lock and the test replaces or changes the value under it, so a reply
// in flight never reads a value that is half replaced or already freed.
template <class T> class ServerShared {
public:
    ServerShared() = default;
    ServerShared(T value)
        : _value(std::move(value))
    {
    }
    ServerShared(const ServerShared&) = delete;
    ServerShared& operator=(const ServerShared&) = delete;

    ServerShared& operator=(T value)
    {
        std::lock_guard lock(_mutex);
        _value = std::move(value);
        return *this;
    }
    // A copy of the value as it is now.
    T get() const
    {
        std::lock_guard lock(_mutex);
        return _value;
    }
    // Changes the value in place under the lock; `change` must not wait for the back end.
    template <class Change> void update(Change&& change)
    {
        std::lock_guard lock(_mutex);
        std::forward<Change>(change)(_value);
    }

private:
    mutable std::mutex _mutex;
    T _value {}; // Guarded by _mutex.
};
