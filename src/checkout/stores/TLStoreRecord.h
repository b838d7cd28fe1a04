#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>
#include <string_view>

// Reading of the store finder's records (stores, districts, pick-up points), which are plain dictionaries.
namespace TLStoreRecord {

// The value as text: strings as they are, numbers as the platform describes them, the empty text when the
// record is no dictionary or the key is missing, null, a dictionary or a list.
std::string text(const Json& record, std::string_view key);
// A coordinate sent as a number or as decimal text; nothing when missing, null or not a number.
std::optional<double> number(const Json& record, std::string_view key);

}
