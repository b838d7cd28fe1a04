#pragma once

#include "platform/ui/UIView.h"

#include <functional>

class UIViewController;

// A container's swap of one child's view for another's, in place. Main thread only.
namespace ViewControllerTransition {

// Both screens must be children of the container and `from`'s view in a superview; otherwise nothing happens
// and the completion gets false. `to`'s view takes the place of `from`'s, the animation block runs, `from`'s
// view leaves its superview; the completion runs on a later turn of the main queue (after the duration when it
// is above 0), never before this call returns.
void transitionFromViewController(UIViewController& container, const Ref<UIViewController>& from,
    const Ref<UIViewController>& to, double duration, UIViewAnimationOptions options, std::function<void()> animations,
    std::function<void(bool finished)> completion);

}
