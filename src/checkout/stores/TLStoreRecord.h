#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>
#include <string_view>

// Reading of the store finder's records (stores, districts, pick-up points), which are plain dictionaries.
namespace TLStoreRecord {

// A coordinate sent as a number or as decimal text; nothing when missing, null or not a number.
std::optional<double> number(const Json& record, std::string_view key);

}
