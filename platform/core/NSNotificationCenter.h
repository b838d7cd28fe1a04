#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// The full header, as NSNotification holds a Json by value (it is precompiled, so this costs nothing).
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class DispatchQueue;

struct NSNotification {
    std::string name;
    Ref<NSObject> object;
    Json userInfo;
};

// Delivers notifications to observers, synchronously on the posting thread, in registration order. An
// empty name matches every name and a null object every sender. Observers are held weakly: the entries of
// an observer that has died are skipped and dropped, though an owner still removes its entries in teardown.
// Observers may add or remove observers (themselves included) while a post is running: an entry removed
// during the post is not called, one added during it first hears the next post.
class NSNotificationCenter {
public:
    using Block = std::function<void(const NSNotification&)>;

    static NSNotificationCenter& defaultCenter();

    NSNotificationCenter();
    ~NSNotificationCenter();
    NSNotificationCenter(const NSNotificationCenter&) = delete;
    NSNotificationCenter& operator=(const NSNotificationCenter&) = delete;

    void addObserver(const Ref<NSObject>& observer, const std::string& name, const Ref<NSObject>& object, Block block);
    // Registers a block under a new token, which the centre holds until removeObserver(token). With a queue,
    // the block runs on it and the post waits for it (inline when the poster is already on that queue); with
    // nullptr, it runs on the posting thread.
    Ref<NSObject> addObserverForName(
        const std::string& name, const Ref<NSObject>& object, Ref<DispatchQueue> queue, Block block);
    // Removes every entry of the observer (or token). Safe from the observer's destructor.
    void removeObserver(const NSObject* observer);
    // Removes the observer's entries that match: an empty name means any name, a null object any object.
    void removeObserver(const NSObject* observer, const std::string& name, const NSObject* object);

    void postNotification(const NSNotification& notification);
    void postNotificationName(
        const std::string& name, const Ref<NSObject>& object = nullptr, const Json& userInfo = Json());
    // Posts on the main thread. From the main thread with waitUntilDone, it delivers at once; without, at the
    // next turn of the main run loop. From another thread with waitUntilDone, it returns once the main loop has
    // delivered it.
    void postNotificationOnMainThread(const NSNotification& notification, bool waitUntilDone);

    void resetForTesting();

private:
    struct Entry;
    // Moved out rather than destroyed here, so that the caller releases them after unlocking: a block's
    // captures may call back into the centre as they go.
    std::vector<std::shared_ptr<Entry>> takeDeadEntriesLocked();

    std::mutex _mutex;
    std::vector<std::shared_ptr<Entry>> _entries; // guarded by _mutex
};
