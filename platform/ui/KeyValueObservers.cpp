/*
 * Keeps a list of callbacks by observer and key path and calls the matching ones when a value
 * changes. Each entry has a weak reference to its observer and the sole lasting reference to its
 * callback, so erasing the entry is what ends the callback. Adding, removing and notifying also
 * sweep out entries whose observer has died. There is no locking.
 */
#include "platform/ui/KeyValueObservers.h"

#include <algorithm>

namespace {

// A mismatch is no error: asking a size change for its point gives T {}.
template <class T> T valueAs(const ObservedValue& value)
{
    if (auto* typed = std::get_if<T>(&value))
        return *typed;
    return T {};
}

}

CGPoint KeyValueChange::oldPoint() const { return valueAs<CGPoint>(oldValue); }
CGPoint KeyValueChange::newPoint() const { return valueAs<CGPoint>(newValue); }
CGSize KeyValueChange::oldSize() const { return valueAs<CGSize>(oldValue); }
CGSize KeyValueChange::newSize() const { return valueAs<CGSize>(newValue); }
long KeyValueChange::oldNumber() const { return valueAs<long>(oldValue); }
long KeyValueChange::newNumber() const { return valueAs<long>(newValue); }

void KeyValueObservers::add(const Ref<NSObject>& observer, std::string keyPath, Callback callback)
{
    // An empty std::function would throw when called, so it never enters the list.
    if (!observer || !callback)
        return;
    std::erase_if(_entries, [](const Entry& entry) { return entry.observer.expired(); });
    _entries.push_back(
        { observer, observer.get(), std::move(keyPath), std::make_shared<Callback>(std::move(callback)) });
}

void KeyValueObservers::remove(const NSObject* observer, std::string_view keyPath)
{
    // The address is compared but never followed, so a pointer to an observer being destroyed will
    // do; its entries have expired by then and go anyway.
    std::erase_if(_entries, [&](const Entry& entry) {
        return entry.observer.expired() || (entry.address == observer && (keyPath.empty() || entry.keyPath == keyPath));
    });
}

void KeyValueObservers::notify(
    NSObject& object, std::string_view keyPath, const ObservedValue& oldValue, const ObservedValue& newValue)
{
    std::erase_if(_entries, [](const Entry& entry) { return entry.observer.expired(); });
    // A snapshot, because a callback may add, remove or notify again and so reallocate _entries
    // during the loop. The references are weak, so the snapshot keeps neither observers nor
    // removed callbacks alive.
    std::vector<std::pair<WeakRef<NSObject>, std::weak_ptr<Callback>>> due;
    for (auto& entry : _entries) {
        if (entry.keyPath == keyPath)
            due.emplace_back(entry.observer, entry.callback);
    }
    // Holds the key path and the object by reference, so a callback must not keep the change after
    // it returns.
    KeyValueChange change { keyPath, object, oldValue, newValue };
    for (auto& [observer, weakCallback] : due) {
        // The entry holds the only strong reference to its callback: a removed entry is not called.
        auto strongObserver = observer.lock();
        // The lock also keeps the function alive while it runs, even when it removes its own
        // entry.
        auto callback = weakCallback.lock();
        if (strongObserver && callback)
            (*callback)(change);
    }
}

// Being const it skips dead entries without erasing them. It counts entries, not observers: one
// added twice counts twice.
size_t KeyValueObservers::count(std::string_view keyPath) const
{
    return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [&](const Entry& entry) {
        return !entry.observer.expired() && (keyPath.empty() || entry.keyPath == keyPath);
    }));
}
