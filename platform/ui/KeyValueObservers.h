#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Geometry.h"

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A value an observed key path reports: a point ("contentOffset"), a size ("contentSize") or a number.
using ObservedValue = std::variant<long, CGPoint, CGSize>;

// One change of an observed key path, with the value before and after.
struct KeyValueChange {
    std::string_view keyPath;
    // The object whose value changed.
    NSObject& object;
    ObservedValue oldValue;
    ObservedValue newValue;

    // The values as the key path's type; a zero value when the key path holds another type.
    CGPoint oldPoint() const;
    CGPoint newPoint() const;
    CGSize oldSize() const;
    CGSize newSize() const;
    long oldNumber() const;
    long newNumber() const;
};

// The observers of an object's key paths, kept by the observed object. Observers are held weakly: one that
// has gone is skipped and dropped, so nothing needs removing when either side dies (the list dies with the
// observed object). Callbacks run on the thread that changes the value, in the order the observers were
// added; a callback must not hold its observer strongly (capture it weakly or not at all).
class KeyValueObservers {
public:
    using Callback = std::function<void(const KeyValueChange&)>;

    // Adding the same observer for the same key path again adds a second callback, as on the platform.
    void add(const Ref<NSObject>& observer, std::string keyPath, Callback callback);
    // Removes the observer's callbacks for the key path; an empty key path removes all of its callbacks.
    void remove(const NSObject* observer, std::string_view keyPath);
    // Calls every live observer of the key path. Observers added or removed by a callback take effect for the
    // next change; one removed during the call is not called afterwards.
    void notify(
        NSObject& object, std::string_view keyPath, const ObservedValue& oldValue, const ObservedValue& newValue);
    // Live observers of the key path (all key paths when empty).
    size_t count(std::string_view keyPath = {}) const;

private:
    struct Entry {
        WeakRef<NSObject> observer;
        const NSObject* address { nullptr };
        std::string keyPath;
        std::shared_ptr<Callback> callback;
    };

    std::vector<Entry> _entries;
};
