/*
 * Builds objects from a class name through the class registry and sets their properties by name,
 * so callers need no header of the screen they open.
 */
#include "src/cinema/core/MovieScreens.h"
#include "src/foundation/NamedSetters.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/UINavigationController.h"

namespace MovieScreens {

Ref<NSObject> make(const char* className, const Properties& properties)
{
    auto made = ClassRegistry::shared().create(className);
    if (!made)
        return nullptr;
    NamedSetters::setKeys(*made, properties);
    return made;
}

void push(const Ref<UINavigationController>& navigation, const char* className, const Properties& properties)
{
    if (!navigation)
        return;
    // The cast gives null for an object that was not made and for one that is no view controller;
    // neither is pushed.
    if (auto screen = std::dynamic_pointer_cast<UIViewController>(make(className, properties)))
        navigation->pushViewController(screen, true);
}

}
