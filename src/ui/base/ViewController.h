#pragma once

#include "platform/ui/Forward.h"

// Finds the view controller that owns a view (an extension of the platform's view).
namespace ViewController {

// The first view controller along the view's responder chain, from its next responder on; nullptr when the
// chain ends without one.
Ref<UIViewController> viewController(const UIView& view);

}
