#pragma once

#include "platform/ui/Geometry.h"

namespace LayerPainting {

class LayerPainter;

// The system alert's look: a white box in the middle of a dimmed screen, its title and message centred, its
// buttons below in the system blue, side by side when there are two; an action sheet's buttons stack at the
// bottom of the screen instead.
class AlertPainter {
public:
    explicit AlertPainter(LayerPainter& painter)
        : _painter(painter)
    {
    }

    // Every alert shown, oldest first, over a screen of that size in points.
    void paint(CGSize screen);

private:
    LayerPainter& _painter;
};

}
