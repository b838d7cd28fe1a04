#pragma once

#include "src/ui/base/Forward.h"

#include <string>

// Every screen's hint and indicator helpers (an extension of the platform's view controller).
namespace HUD {

// The indicator shown by showHudInView, kept for the controller until the controller goes; nullptr when none.
Ref<MBProgressHUD> HUD(const UIViewController& controller);
void setHUD(const UIViewController& controller, const Ref<MBProgressHUD>& hud);

// An indicator with the hint as caption over the view, shown until hideHud.
void showHudInView(const UIViewController& controller, const Ref<UIView>& view, const std::string& hint);
void hideHud(const UIViewController& controller);
// A text-only hint on the app's window, below the middle of the screen, that lets touches through and goes
// after 2 seconds. The offset (points) moves it further down.
void showHint(const UIViewController& controller, const std::string& hint);
void showHint(const UIViewController& controller, const std::string& hint, double yOffset);

// Forgets every controller's indicator.
void resetForTesting();

}
