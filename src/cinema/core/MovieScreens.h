#pragma once

#include "platform/core/Value.h"
#include "platform/ui/Forward.h"

#include <utility>
#include <vector>

// Cinema screens and records that later parts of the module build, made by class name with their properties set
// by name: nothing is made while the class is not in the program.
namespace MovieScreens {

using Properties = std::vector<std::pair<const char*, Value>>;

Ref<NSObject> make(const char* className, const Properties& properties);
// Makes the screen and pushes it, animated; nothing without a navigation controller or the class.
void push(const Ref<UINavigationController>& navigation, const char* className, const Properties& properties);

}
