#pragma once

#include "platform/core/NSObject.h"

#include <vector>

// An immutable list of objects, for handing a list by key (setValueForKey: on a property that holds objects of
// one class takes the ones of that class, in order) or over a call by selector text.
class NSArray final : public NSObject {
    TULO_OBJECT(NSArray, NSObject)
public:
    NSArray() = default;
    explicit NSArray(std::vector<Ref<NSObject>> objects)
        : _objects(std::move(objects))
    {
    }
    template<class T> static Ref<NSArray> arrayWithObjects(const std::vector<Ref<T>>& objects)
    {
        return std::make_shared<NSArray>(std::vector<Ref<NSObject>>(objects.begin(), objects.end()));
    }

    const std::vector<Ref<NSObject>>& objects() const { return _objects; }
    size_t count() const { return _objects.size(); }

private:
    std::vector<Ref<NSObject>> _objects;
};
