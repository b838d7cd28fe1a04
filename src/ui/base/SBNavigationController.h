#pragma once

#include "platform/ui/UINavigationController.h"

// Every navigation controller of the app: the platform's bar is hidden from the start, whichever initialiser
// is used, because every screen draws its own bar.
class SBNavigationController : public UINavigationController {
    TULO_OBJECT(SBNavigationController, UINavigationController)
public:
    SBNavigationController();
};
