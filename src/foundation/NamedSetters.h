#pragma once

#include "platform/core/Json.h"
#include "platform/core/Value.h"

#include <string>

// Setters that screens register for calls by name ("setProp27:" and the like), for fields that take the first
// argument as it comes.
namespace NamedSetters {

// The first argument as text; empty unless it is a string.
std::string firstText(const Values& arguments);
// The first argument's JSON value; an empty array when there is no argument or it holds no JSON.
Json firstList(const Values& arguments);

// Field names a text member of Screen or of a class it derives from.
template <class Screen, auto Field> Value setText(Screen& screen, const Values& arguments)
{
    screen.*Field = firstText(arguments);
    return Value();
}

template <class Screen, auto Field> Value setList(Screen& screen, const Values& arguments)
{
    screen.*Field = firstList(arguments);
    return Value();
}

}
