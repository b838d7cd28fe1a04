/*
 * Hides the platform's bar in the constructor, before an initialiser runs.
 */
#include "src/ui/base/SBNavigationController.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(SBNavigationController)

SBNavigationController::SBNavigationController() { setNavigationBarHidden(true); }
