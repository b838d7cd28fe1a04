#pragma once

#include "platform/ui/CALayer.h"

#include <vector>

// A layer filled with a gradient through its colours, top to bottom, evenly spaced. Nothing but the colours is
// kept; a layer without colours shows its background alone.
class CAGradientLayer final : public CALayer {
    TULO_OBJECT(CAGradientLayer, CALayer)
public:
    static Ref<CAGradientLayer> layer();

    std::vector<Ref<UIColor>> colors;
};
