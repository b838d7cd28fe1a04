#pragma once

#include "src/ui/base/SBViewController.h"

#include <cstdint>

// The loading-indicator specimen: it shows the indicator at once and never hides it, so that one can check
// that the back button stays usable under it. Openings alternate between a masking and a non-masking
// indicator.
class TLFYSHUDShowVC : public SBViewController {
    TULO_OBJECT(TLFYSHUDShowVC, SBViewController)
public:
    void viewDidLoad() override;
    void btnClickBack(UIControl& sender);
    // The right button, which does nothing.
    void btnClickRight(UIControl& sender);

    // How often a screen of this class has loaded in this process.
    static std::int32_t loadCount();
};
