#pragma once

#include "platform/core/Json.h"
#include "platform/core/Value.h"

#include <string>
#include <string_view>
#include <vector>

// Setters that screens register for calls by name ("setProp27:" and the like), for fields that take the first
// argument as it comes; and the one way an opener sets keys on an object it made by class name.
namespace NamedSetters {

// Sets the key through the object's registered property or its registered "setKey:" selector (setValueForKey). A key
// its class does not take is refused and logged as a fault: a key the class does not register is an opener's
// mistake, which would otherwise pass without a word. True when it was taken.
bool setKey(NSObject& object, std::string_view key, const Value& value);
// Each key of the pairs (a name, a Value) in order; the keys refused, in order.
template <class Keys> std::vector<std::string> setKeys(NSObject& object, const Keys& keys)
{
    std::vector<std::string> refused;
    for (const auto& [key, value] : keys) {
        if (!setKey(object, key, value))
            refused.emplace_back(key);
    }
    return refused;
}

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
