#include "src/shell/ShellSupport.h"

#include "platform/core/ClassRegistry.h"

#include <nlohmann/json.hpp>

namespace ShellSupport {

Value perform(std::string_view className, std::string_view selector, Values arguments)
{
    return ClassRegistry::shared().perform(className, selector, std::move(arguments));
}

Ref<NSObject> make(std::string_view className) { return ClassRegistry::shared().create(className); }

Value performOn(const Ref<NSObject>& object, std::string_view selector, Values arguments)
{
    if (!object || !object->respondsToSelector(selector))
        return {};
    return object->performSelector(selector, std::move(arguments));
}

Ref<NSObject> makeAndPerform(std::string_view className, std::string_view selector, Values arguments)
{
    auto object = make(className);
    performOn(object, selector, std::move(arguments));
    return object;
}

bool isYes(const Value& answer) { return answer.isYes(); }

}
