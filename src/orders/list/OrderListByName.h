#pragma once

#include "platform/core/Value.h"

#include <string>

class NSObject;

// The order list reaches its tab screens and the other-orders screen by class name until they are in the app.
namespace OrderListByName {

// Sets a property of a screen reached by name: through its setter ("setKey:") when it answers one, since a
// setter may do more than store, else by key. Nothing when it has neither.
void set(NSObject& screen, const std::string& key, const Value& value);

}
