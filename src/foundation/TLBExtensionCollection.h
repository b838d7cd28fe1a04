#pragma once

#include "src/foundation/TuloJSON.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Array, dictionary and data operations that tolerate bad indexes, missing callbacks and null values. Arrays
// are std::vector (of objects or values) or JSON arrays; a JSON value that is not an array counts as an empty
// array, and a missing callback (an empty std::function) as a test that passes nothing. Any thread.
namespace TLBExtension {

namespace CollectionDetail {

    template<class Array> bool isArray(const Array& array)
    {
        if constexpr (std::is_same_v<Array, Json>)
            return array.is_array();
        else
            return true;
    }

    template<class Callback> bool isMissing(const Callback& callback)
    {
        if constexpr (std::is_constructible_v<bool, const Callback&>)
            return !static_cast<bool>(callback);
        else
            return false;
    }

    template<class T> struct IsReference : std::is_pointer<T> { };
    template<class T> struct IsReference<std::shared_ptr<T>> : std::true_type { };

    // An element that is nothing: a null object reference. JSON null is the null object, not nothing.
    template<class Element> bool isNothing(const Element& element)
    {
        if constexpr (IsReference<Element>::value)
            return element == nullptr;
        else
            return false;
    }

    template<class T> struct MappedElement {
        using Type = T;
        static bool isNothing(const T& value) { return CollectionDetail::isNothing(value); }
        static const T& unwrap(const T& value) { return value; }
    };
    template<class T> struct MappedElement<std::optional<T>> {
        using Type = T;
        static bool isNothing(const std::optional<T>& value) { return !value; }
        static const T& unwrap(const std::optional<T>& value) { return *value; }
    };

}

// The element at the index; nullptr when the index is not below the count.
template<class Array> const typename Array::value_type* tlObjectAtIndex(const Array& array, size_t index)
{
    if (!CollectionDetail::isArray(array) || index >= array.size())
        return nullptr;
    return &array[index];
}

// True as soon as one element passes; false for an empty array or a missing test.
template<class Array, class Test> bool some(const Array& array, const Test& test)
{
    if (!CollectionDetail::isArray(array) || CollectionDetail::isMissing(test))
        return false;
    return std::any_of(array.begin(), array.end(), [&test](const auto& element) { return test(element); });
}

// False as soon as one element fails; false also for an empty array (not true) and for a missing test.
template<class Array, class Test> bool every(const Array& array, const Test& test)
{
    if (!CollectionDetail::isArray(array) || CollectionDetail::isMissing(test) || array.empty())
        return false;
    return std::all_of(array.begin(), array.end(), [&test](const auto& element) { return test(element); });
}

// The callback's results in element order, skipping the ones that are nothing (std::nullopt or a null object
// reference). Results of type Json make a JSON array, others a std::vector.
template<class Array, class Mapping> auto map(const Array& array, const Mapping& mapping)
{
    using Result = std::decay_t<std::invoke_result_t<const Mapping&, const typename Array::value_type&>>;
    using Mapped = CollectionDetail::MappedElement<Result>;
    using Element = typename Mapped::Type;
    std::conditional_t<std::is_same_v<Element, Json>, Json, std::vector<Element>> results;
    if constexpr (std::is_same_v<Element, Json>)
        results = Json::array();
    if (!CollectionDetail::isArray(array) || CollectionDetail::isMissing(mapping))
        return results;
    for (const auto& element : array) {
        Result result = mapping(element);
        if (!Mapped::isNothing(result))
            results.push_back(Mapped::unwrap(result));
    }
    return results;
}

// A new array of the elements that pass, in order.
template<class Array, class Test> Array filter(const Array& array, const Test& test)
{
    Array result;
    if constexpr (std::is_same_v<Array, Json>)
        result = Json::array();
    if (!CollectionDetail::isArray(array) || CollectionDetail::isMissing(test))
        return result;
    for (const auto& element : array) {
        if (test(element))
            result.push_back(element);
    }
    return result;
}

// Filters the array in place and answers it: every element that fails (every element for a missing test) is
// removed together with every element equal to it, once the pass is over.
template<class Array, class Test> Array& filter(Array& array, const Test& test)
{
    if (!CollectionDetail::isArray(array))
        return array;
    std::vector<typename Array::value_type> rejected;
    for (const auto& element : array) {
        if (CollectionDetail::isMissing(test) || !test(element))
            rejected.push_back(element);
    }
    if (rejected.empty())
        return array;
    auto isRejected = [&rejected](const auto& element) {
        return std::find(rejected.begin(), rejected.end(), element) != rejected.end();
    };
    array.erase(std::remove_if(array.begin(), array.end(), isRejected), array.end());
    return array;
}

// The accumulator after every element in order, starting from `initial`; `initial` for a missing callback.
template<class Array, class Reducer, class Accumulator>
Accumulator reduce(const Array& array, const Reducer& reducer, Accumulator initial)
{
    if (!CollectionDetail::isArray(array) || CollectionDetail::isMissing(reducer))
        return initial;
    for (const auto& element : array)
        initial = reducer(std::move(initial), element);
    return initial;
}

// Nothing happens when the index is not below the count or the object is nothing (a null reference).
template<class Array>
void tlReplaceObjectAtIndex(Array& array, size_t index, std::type_identity_t<typename Array::value_type> object)
{
    if (!CollectionDetail::isArray(array) || index >= array.size() || CollectionDetail::isNothing(object))
        return;
    array[index] = std::move(object);
}

template<class Array> void tlRemoveObjectAtIndex(Array& array, size_t index)
{
    if (!CollectionDetail::isArray(array) || index >= array.size())
        return;
    array.erase(array.begin() + static_cast<std::ptrdiff_t>(index));
}

// Takes the element out at `from` and puts it at `to` (at the end when `to` equals the shortened count).
// Nothing happens when the two are equal or either is not below the count.
template<class Array> void tlMoveObjectFromIndex(Array& array, size_t from, size_t to)
{
    if (!CollectionDetail::isArray(array) || from == to || from >= array.size() || to >= array.size())
        return;
    auto element = std::move(array[from]);
    array.erase(array.begin() + static_cast<std::ptrdiff_t>(from));
    array.insert(array.begin() + static_cast<std::ptrdiff_t>(to), std::move(element));
}

// The reply value of a key as it is (not converted to text), or "" when the key is missing or holds null.
Json tlObjectStrForKey(const Json& dictionary, std::string_view key);
// Stores the pair unless the value is nothing. A null dictionary becomes an empty one first; any other kind
// of value is left alone.
void tlSetObject(Json& dictionary, const std::optional<Json>& value, const std::string& key);

// Lenient JSON reading of reply bytes: the dictionary or array they hold; else another try with every "\u"
// escaped; and when that fails too, the bytes' UTF-8 text itself as a JSON string (so a lone JSON value comes
// back as its text). Nothing for empty data and data that is no UTF-8 text. Callers check the kind.
std::optional<Json> tlJsonSerialization(std::string_view data);

using TuloJSON::JSONStringWithOption;
// The pretty-printed JSON text, as JSONStringWithOption with option 0.
std::optional<std::string> tlStringSerialization(const Json& value);

}
