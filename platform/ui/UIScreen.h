#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

// The device's screen, as the device profile describes it (320 × 568 points at scale 2 unless a test or the
// runner sets other facts). It keeps no state: every answer reads the profile now.
class UIScreen final : public NSObject {
    TULO_OBJECT(UIScreen, NSObject)
public:
    static Ref<UIScreen> mainScreen();

    // In points, at the origin.
    CGRect bounds() const;
    // Pixels per point.
    double scale() const;
};
