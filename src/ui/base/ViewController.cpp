/*
 * Walks up the responder chain from a view to the nearest view controller.
 */
#include "src/ui/base/ViewController.h"

#include "platform/ui/UIView.h"
#include "platform/ui/UIViewController.h"

namespace ViewController {

Ref<UIViewController> viewController(const UIView& view)
{
    for (auto responder = view.nextResponder(); responder; responder = responder->nextResponder()) {
        // The cast gives null for plain views, which are passed over.
        if (auto controller = std::dynamic_pointer_cast<UIViewController>(responder))
            return controller;
    }
    return nullptr;
}

}
