#include "platform/testing/ClassMethodStandIn.h"

#include <utility>

namespace {

// The saved entry, or a bare class under the root when there was none.
ClassInfo standInBase(const std::optional<ClassInfo>& saved, const std::string& className)
{
    ClassInfo info = saved.value_or(ClassInfo {});
    info.name = className;
    if (info.superclassName.empty())
        info.superclassName = "NSObject";
    return info;
}

}

ClassMethodStandIn::ClassMethodStandIn(std::string className, std::string selector, ClassMethod method)
    : _className(std::move(className))
    , _selector(std::move(selector))
{
    auto& registry = ClassRegistry::shared();
    if (auto* existing = registry.find(_className))
        _saved = *existing;
    auto info = standInBase(_saved, _className);
    info.classMethods[_selector] = std::move(method);
    registry.replaceForTesting(std::move(info));
}

ClassMethodStandIn::~ClassMethodStandIn()
{
    // Replacing keeps the class findable, so a class the program lacked stays registered, without the method.
    auto info = standInBase(_saved, _className);
    if (!_saved)
        info.classMethods.erase(_selector);
    ClassRegistry::shared().replaceForTesting(std::move(info));
}
