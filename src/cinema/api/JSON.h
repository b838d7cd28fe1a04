#pragma once

#include "platform/core/Json.h"

#include <string>
#include <string_view>
#include <vector>

// The cinema module's null-safe readers of reply dictionaries. Each takes the dictionary first; anything that
// is not a dictionary reads as an empty one.
namespace JSON {

// The value's description; a single space when the key is missing, the value is null or its description is
// "<null>".
std::string tlfunStringForKey(const Json& dictionary, std::string_view key);
// The floating-point number at the start of tlfunStringForKey; 0 when there is none.
double tlfunDoubleForKey(const Json& dictionary, std::string_view key);
// True when the value's description, in lower case, is "1", "true" or "yes".
bool tlfunBoolForKey(const Json& dictionary, std::string_view key);
// The value when it is a list; null otherwise.
Json tlfunArrayForKey(const Json& dictionary, std::string_view key);
// The value; null when it is missing, null, or its description is "" or "<null>".
Json tlfunObjectForKeyIgnoreNull(const Json& dictionary, std::string_view key);

}

// Bounds-safe access to a list.
namespace objectAtindex {

// The element at the index; null when the index is outside the list (negative ones included) or the value is no
// list.
Json objectAtIndexOverstep(const Json& array, long long index);

// The same for a list of objects: nothing outside the list.
template <class Element> Element objectAtIndexOverstep(const std::vector<Element>& array, long long index)
{
    if (index < 0 || index >= static_cast<long long>(array.size()))
        return Element {};
    return array[static_cast<size_t>(index)];
}

}
