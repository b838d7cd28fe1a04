#pragma once

#include "platform/core/Json.h"

#include <string>
#include <string_view>

// The cinema module's readers of reply dictionaries.
namespace JSON {

// The value's description; a single space when the key is missing, the value is null, its description is
// "<null>" or the value is not a dictionary.
std::string tlfunStringForKey(const Json& dictionary, std::string_view key);
// The value when it is a list; null otherwise.
Json tlfunArrayForKey(const Json& dictionary, std::string_view key);

}
