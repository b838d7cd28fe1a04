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

// The platform's intValue and floatValue of a loose value: a number as itself (a double truncated toward zero
// for intValue, true as 1), a string's leading number after leading whitespace ("12abc" gives 12, an integer
// text beyond the 32-bit range gives its nearest limit), and 0 for a string without a leading number, null,
// arrays and dictionaries.
int intValue(const Json& value);
float floatValue(const Json& value);
// The platform's boolValue: a boolean as itself, a number when not 0, a text that after leading whitespace starts
// with "Y", "y", "T" or "t", or with a number whose first non-zero digit comes before anything else ("1", "-02",
// "7 days"); false for anything else.
bool boolValue(const Json& value);
bool boolValue(std::string_view text);
inline bool boolValue(const std::string& text) { return boolValue(std::string_view(text)); }

// Parses text as JSON; answers nothing (not an exception) for malformed text.
// Deeper nesting than any real reply, and shallow enough that the code walking a parsed value recursively
// cannot exhaust the stack (the property-list reader keeps the same bound).
constexpr size_t maximumNestingDepth = 256;

// Parses text as JSON; answers nothing (not an exception) for malformed text and for arrays and objects nested
// deeper than maximumNestingDepth.
std::optional<Json> parse(const std::string& text);
// True when arrays and objects in the JSON text nest deeper than the limit (strings are skipped).
bool isNestedDeeperThan(std::string_view text, size_t limit);

}
