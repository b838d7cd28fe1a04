#pragma once

#include "src/account/centre/TLFShouYeBaseVC.h"

// The account tab's root screen. For now it shows nothing of its own and serves the page-code jumps of its base.
class TLFHYShouYeVC : public TLFShouYeBaseVC {
    TULO_OBJECT(TLFHYShouYeVC, TLFShouYeBaseVC)
};
