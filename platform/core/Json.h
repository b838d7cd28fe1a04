#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Every dynamic value of the platform (dictionaries, arrays, strings, numbers, booleans, null) is one JSON
// value. Objects keep their keys sorted, so texts written from them are deterministic.
using Json = nlohmann::json;

namespace JsonDescription {

// The platform's description of a plain value: integers as integers, doubles as "%0.16g", true as "1" and
// false as "0", strings as themselves, null as "<null>", containers as compact JSON.
std::string describe(const Json& value);

// Deeper nesting than any real reply, and shallow enough that the code walking a parsed value recursively
// cannot exhaust the stack (the property-list reader keeps the same bound).
constexpr size_t maximumNestingDepth = 256;

// Parses text as JSON; answers nothing (not an exception) for malformed text and for arrays and objects nested
// deeper than maximumNestingDepth.
std::optional<Json> parse(const std::string& text);
// True when arrays and objects in the JSON text nest deeper than the limit (strings are skipped).
bool isNestedDeeperThan(std::string_view text, size_t limit);

}
