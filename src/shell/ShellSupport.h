#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/core/Value.h"

#include <string>
#include <string_view>

// What the shell reaches by class name and selector: the classes of later features and of the modules, which
// it must not include. A class or selector that is not there answers nothing, so the shell starts whichever
// of them are built. Main thread.
namespace ShellSupport {

// Page code of the account tab itself ("jumpToMyTuloVCType" and the account page openers).
constexpr long long accountTabPageCode = 1;

// A class call by name (the class method, else the shared instance's method).
Value perform(std::string_view className, std::string_view selector, Values arguments = {});
// A new object of a registered class; nothing for an unknown class.
Ref<NSObject> make(std::string_view className);
// An instance call by name; nothing when the object is missing or does not answer the selector.
Value performOn(const Ref<NSObject>& object, std::string_view selector, Values arguments = {});
// A new object of the class, sent the selector; the object, or nothing for an unknown class.
Ref<NSObject> makeAndPerform(std::string_view className, std::string_view selector, Values arguments = {});

// The answer of a call read as a yes or no: true only for a true boolean or a non-zero number.
bool isYes(const Value& answer);

}
