#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>
#include <string_view>

// JSON text of reply and request values. Writing answers nothing for a value that is not a dictionary or an
// array, or that holds text that is not UTF-8; reading answers nothing for text that is not a JSON dictionary
// or array. Dictionary keys are written sorted. Any thread.
namespace TuloJSON {

// The pretty-printed text (two spaces of indent, one member per line, "key" : value); the option is not used.
std::optional<std::string> JSONStringWithOption(const Json& value, unsigned option);
std::optional<std::string> prettyJSONString(const Json& value);
// Compact text.
std::optional<std::string> JSONRepresentation(const Json& value);
// The pretty-printed text, as JSONStringWithOption with option 0.
std::optional<std::string> stringWithFragment(const Json& value);
// The dictionary or array that UTF-8 JSON bytes hold.
std::optional<Json> JSONRepresentationWithData(std::string_view data);
// The dictionary or array that a JSON text holds.
std::optional<Json> JSONValue(std::string_view text);

}
