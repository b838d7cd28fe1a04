#include "src/foundation/NamedSetters.h"

#include <nlohmann/json.hpp>

namespace NamedSetters {

std::string firstText(const Values& arguments)
{
    auto* value = arguments.empty() ? nullptr : arguments[0].json();
    return value && value->is_string() ? value->get<std::string>() : std::string();
}

Json firstList(const Values& arguments)
{
    return arguments.empty() ? Json::array() : arguments[0].jsonOr(Json::array());
}

}
