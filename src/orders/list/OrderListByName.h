#pragma once

#include "platform/core/Value.h"

#include <string>
#include <vector>

class NSObject;

// The order list reaches its tab screens and the other-orders screen by class name until they are in the app, and
// the gift orders, which live in a library above it, by key.
namespace OrderListByName {

// Sets a property of a screen reached by name: through its setter ("setKey:") when it answers one, since a
// setter may do more than store, else by key; a dictionary for a model property fills a new model of its class.
// Nothing when it has neither.
void set(NSObject& screen, const std::string& key, const Value& value);
// A text property of a model of another library (the gift orders); "" when it has none of that name.
std::string text(const NSObject& model, const std::string& key);
// An array-of-models property of such a model; empty when it has none of that name.
std::vector<Ref<NSObject>> objects(const NSObject& model, const std::string& key);

}
