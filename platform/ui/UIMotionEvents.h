#pragma once

#include "platform/core/NSObject.h"

class UIViewController;
class UIWindow;

// Device motions, headless: the device has no sensor here, so the runner and tests hand a shake in.
namespace UIMotionEvents {

// A shake ended, as the system reports it: to the first responder (and up its chain), else to the topmost
// visible screen of the window, or the nearest screen above it, that can become first responder. Answers
// whether any responder was told. Main thread.
bool deliverShake(const Ref<UIWindow>& window);

// The screen a person sees on the window: presented screens first, then the top of navigation stacks and the
// selected tab; nullptr without a root screen.
Ref<UIViewController> topVisibleController(const Ref<UIWindow>& window);

}
