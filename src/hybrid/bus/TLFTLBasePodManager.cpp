/*
 * Hands a screen from a registry message to the tab bar manager by class name. A missing argument
 * or null screen still sends setPushRootVC:, with an empty Value in the screen's place.
 */
#include "src/hybrid/bus/TLFTLBasePodManager.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFTLBasePodManager, TULO_SHARED([] { return TLFTLBasePodManager::singleManager(); }),
    TULO_CLASS_METHOD("setCurrentVCToAppDelegate:", [](const Values& arguments) {
        TLFTLBasePodManager::setCurrentVCToAppDelegate(arguments.empty() ? nullptr : arguments[0].object());
        return Value();
    }))

void TLFTLBasePodManager::setCurrentVCToAppDelegate(const Ref<NSObject>& screen)
{
    ClassRegistry::shared().perform("TPTabBarManager", "setPushRootVC:", { screen ? Value(screen) : Value() });
}
