#pragma once

#include "platform/core/NSObject.h"

#include <mutex>

// A mutual-exclusion lock: the thread that locks it unlocks it. Any thread.
class NSLock final : public NSObject {
    TULO_OBJECT(NSLock, NSObject)
public:
    void lock() { _mutex.lock(); }
    void unlock() { _mutex.unlock(); }
    // False when another thread holds it.
    bool tryLock() { return _mutex.try_lock(); }

private:
    std::mutex _mutex;
};
