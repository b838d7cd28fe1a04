/*
 * Finds who should hear of a shake and tells one responder. The current first responder takes
 * precedence; without one, deliverShake starts at the screen topVisibleController finds and climbs
 * through parent controllers.
 */
#include "platform/ui/UIMotionEvents.h"

#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITabBarController.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

namespace UIMotionEvents {

Ref<UIViewController> topVisibleController(const Ref<UIWindow>& window)
{
    auto controller = window ? window->rootViewController() : nullptr;
    // Goes one level deeper per turn: from a tab bar controller to its selected navigation
    // controller, then to that one's top screen. A presented controller is checked first because
    // it covers whatever its presenter contains. A container with nothing to show ends the walk
    // and is itself the answer.
    while (controller) {
        if (auto presented = controller->presentedViewController()) {
            controller = presented;
        } else if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(controller)) {
            auto top = navigation->topViewController();
            if (!top)
                break;
            controller = top;
        } else if (auto tabs = std::dynamic_pointer_cast<UITabBarController>(controller)) {
            auto selected = tabs->selectedViewController();
            if (!selected)
                break;
            controller = selected;
        } else {
            // A container of its own showing one child at a time (a custom tab bar): the last child on screen.
            Ref<UIViewController> shown;
            for (auto& child : controller->childViewControllers()) {
                // Checking isViewLoaded() first keeps this search from asking for the view of a
                // child that was never shown.
                if (child->isViewLoaded() && child->view()->window() && !child->view()->isHidden())
                    shown = child;
            }
            if (!shown)
                break;
            controller = shown;
        }
    }
    return controller;
}

bool deliverShake(const Ref<UIWindow>& window)
{
    UIEvent event;
    if (auto responder = UIResponder::currentFirstResponder()) {
        responder->motionEnded(UIResponder::motionShake, &event);
        return true;
    }
    for (auto controller = topVisibleController(window); controller; controller = controller->parentViewController()) {
        if (controller->canBecomeFirstResponder()) {
            controller->motionEnded(UIResponder::motionShake, &event);
            return true;
        }
    }
    return false;
}

}
