#pragma once

#include "platform/core/Json.h"

#include <string>
#include <string_view>
#include <vector>

// The text that several services sign: every entry of a parameter dictionary as "<key><joiner><value>", the keys
// in order without regard to case, joined with "&" and nothing escaped. Values: texts as they are, null as "",
// booleans as "1" or "0", anything else as compact JSON (numbers in decimal). Any thread.
namespace SignedPairs {

std::string join(const Json& parameters, std::string_view joiner = "=");
// The keys of a dictionary in the order of the signed text: without regard to case, keys that differ only in case
// in byte order. Nothing for anything but a dictionary.
std::vector<std::string> orderedKeys(const Json& parameters);

}
