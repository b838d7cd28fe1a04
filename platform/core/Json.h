#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

// Every dynamic value of the platform (dictionaries, arrays, strings, numbers, booleans, null) is one JSON
// value. Objects keep their keys sorted, so texts written from them are deterministic.
using Json = nlohmann::json;

namespace JsonDescription {

// The platform's description of a plain value: integers as integers, doubles as "%0.16g", true as "1" and
// false as "0", strings as themselves, null as "<null>", containers as compact JSON.
std::string describe(const Json& value);

// Parses text as JSON; answers nothing (not an exception) for malformed text.
std::optional<Json> parse(const std::string& text);

}
