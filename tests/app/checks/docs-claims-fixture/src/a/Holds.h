/*
 * Holds a Json by value, which needs its complete type.
 */
#pragma once
#include <nlohmann/json.hpp>
struct Holds {
    Json value;
};
