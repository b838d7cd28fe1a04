/*
 * Takes Json by reference only, so a forward declaration would suffice.
 */
#pragma once
#include <nlohmann/json.hpp>
void takes(const Json& value);
