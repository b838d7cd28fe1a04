#include "platform/core/NSNotificationCenter.h"

#include "platform/core/Check.h"
#include "platform/core/DispatchQueue.h"

#include <algorithm>
#include <atomic>

struct NSNotificationCenter::Entry {
    // Identity for removal, still usable from the observer's destructor when the weak reference has expired.
    const NSObject* observerKey { nullptr };
    WeakRef<NSObject> observer;
    // Block-style entries: the centre holds the token until it is removed.
    Ref<NSObject> token;
    std::string name;
    const NSObject* objectKey { nullptr };
    WeakRef<NSObject> object;
    Ref<DispatchQueue> queue;
    Block block;
    std::atomic<bool> isRemoved { false };

    bool isDead() const { return observer.expired() || (objectKey && object.expired()); }

    bool matches(const NSNotification& notification) const
    {
        if (!name.empty() && name != notification.name)
            return false;
        return !objectKey || (objectKey == notification.object.get() && !object.expired());
    }
};

NSNotificationCenter& NSNotificationCenter::defaultCenter()
{
    // Never destroyed: observers may remove themselves from destructors that run during exit.
    static auto* center = new NSNotificationCenter;
    return *center;
}

NSNotificationCenter::NSNotificationCenter() = default;

NSNotificationCenter::~NSNotificationCenter() = default;

void NSNotificationCenter::addObserver(
    const Ref<NSObject>& observer, const std::string& name, const Ref<NSObject>& object, Block block)
{
    TULO_CHECK(observer);
    auto entry = std::make_shared<Entry>();
    entry->observerKey = observer.get();
    entry->observer = observer;
    entry->name = name;
    entry->objectKey = object.get();
    entry->object = object;
    entry->block = std::move(block);
    std::vector<std::shared_ptr<Entry>> dead;
    std::lock_guard lock(_mutex);
    dead = takeDeadEntriesLocked();
    _entries.push_back(std::move(entry));
}

Ref<NSObject> NSNotificationCenter::addObserverForName(
    const std::string& name, const Ref<NSObject>& object, Ref<DispatchQueue> queue, Block block)
{
    auto token = std::make_shared<NSObject>();
    auto entry = std::make_shared<Entry>();
    entry->observerKey = token.get();
    entry->observer = token;
    entry->token = token;
    entry->name = name;
    entry->objectKey = object.get();
    entry->object = object;
    entry->queue = std::move(queue);
    entry->block = std::move(block);
    std::vector<std::shared_ptr<Entry>> dead;
    std::lock_guard lock(_mutex);
    dead = takeDeadEntriesLocked();
    _entries.push_back(std::move(entry));
    return token;
}

void NSNotificationCenter::removeObserver(const NSObject* observer) { removeObserver(observer, {}, nullptr); }

void NSNotificationCenter::removeObserver(const NSObject* observer, const std::string& name, const NSObject* object)
{
    if (!observer)
        return;
    std::vector<std::shared_ptr<Entry>> removed;
    {
        std::lock_guard lock(_mutex);
        auto end = std::stable_partition(_entries.begin(), _entries.end(), [&](auto& entry) {
            return !(entry->observerKey == observer && (name.empty() || entry->name == name)
                && (!object || entry->objectKey == object));
        });
        for (auto entry = end; entry != _entries.end(); ++entry) {
            (*entry)->isRemoved = true;
            removed.push_back(std::move(*entry));
        }
        _entries.erase(end, _entries.end());
    }
    // Released outside the lock: a token's block may hold objects whose destructors remove observers too.
}

void NSNotificationCenter::postNotification(const NSNotification& notification)
{
    std::vector<std::shared_ptr<Entry>> matching;
    std::vector<std::shared_ptr<Entry>> dead;
    {
        std::lock_guard lock(_mutex);
        dead = takeDeadEntriesLocked();
        for (auto& entry : _entries) {
            if (entry->matches(notification))
                matching.push_back(entry);
        }
    }
    for (auto& entry : matching) {
        if (entry->isRemoved)
            continue;
        // Keeps the observer alive while its block runs; a dead one is skipped and dropped by the next post.
        auto protectedObserver = entry->observer.lock();
        if (!protectedObserver || !entry->block)
            continue;
        if (!entry->queue) {
            entry->block(notification);
            continue;
        }
        entry->queue->sync([&] {
            if (!entry->isRemoved)
                entry->block(notification);
        });
    }
}

void NSNotificationCenter::postNotificationName(
    const std::string& name, const Ref<NSObject>& object, const Json& userInfo)
{
    postNotification(NSNotification { name, object, userInfo });
}

void NSNotificationCenter::postNotificationOnMainThread(const NSNotification& notification, bool waitUntilDone)
{
    if (waitUntilDone) {
        DispatchQueue::main()->sync([&] { postNotification(notification); });
        return;
    }
    DispatchQueue::main()->async([this, notification] { postNotification(notification); });
}

void NSNotificationCenter::resetForTesting()
{
    std::vector<std::shared_ptr<Entry>> removed;
    {
        std::lock_guard lock(_mutex);
        removed.swap(_entries);
        for (auto& entry : removed)
            entry->isRemoved = true;
    }
}

std::vector<std::shared_ptr<NSNotificationCenter::Entry>> NSNotificationCenter::takeDeadEntriesLocked()
{
    auto end = std::stable_partition(_entries.begin(), _entries.end(), [](auto& entry) { return !entry->isDead(); });
    std::vector<std::shared_ptr<Entry>> dead(std::make_move_iterator(end), std::make_move_iterator(_entries.end()));
    _entries.erase(end, _entries.end());
    return dead;
}
