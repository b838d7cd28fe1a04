#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>

// XML property lists as JSON values: dict, array, string, integer, real, true and false map to their JSON
// kinds; a date reads as its ISO 8601 text and data as its base64 text, so both come back as strings when
// written again.
namespace PropertyList {

// Nothing for text that is not a well-formed property list.
std::optional<Json> parseXml(const std::string& text);
// Nothing when the value holds a JSON null, which a property list cannot carry.
std::optional<std::string> toXml(const Json& value);

std::optional<Json> readFile(const std::string& path);
// Written atomically; false when the value cannot be written as a property list or the file cannot be written.
bool writeFile(const std::string& path, const Json& value);

}
