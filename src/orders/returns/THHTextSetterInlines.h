#pragma once

#include "platform/core/Value.h"

#include <nlohmann/json.hpp>

#include <string>

// A text property of a returns screen set by name ("setProp27:" and the like): a text as it is, anything else
// as the empty text.
template <class Screen, auto Field> Value THHSetText(Screen& self, const Values& arguments)
{
    auto text = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
    self.*Field = text.is_string() ? text.get<std::string>() : std::string();
    return Value();
}
