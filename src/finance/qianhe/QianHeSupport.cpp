#include "src/finance/qianhe/QianHeSupport.h"

#include <nlohmann/json.hpp>

std::string qianHeFirstImage(const Json& images)
{
    return images.is_array() && !images.empty() ? qianHeText(images.front()) : std::string();
}

std::string qianHeText(const Json& value) { return value.is_string() ? value.get<std::string>() : std::string(); }
