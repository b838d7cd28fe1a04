#pragma once

// Declarations of platform/core's types, for headers that only name them.

#include "platform/core/NSObject.h"

#include <nlohmann/json_fwd.hpp>

using Json = nlohmann::json;

class ClassInfo;
class ClassRegistry;
class Clock;
class Value;
struct NullMarker;
struct PropertyInfo;
