#pragma once

#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

// Where an alert stands on the screen as it is drawn, in screen points: its box, the field of an alert that asks
// for a text (the null rect for one that asks for none) and the keyboard under it (the null rect unless the alert
// is the one on top and asks for a text).
struct AlertLayout {
    CGRect box;
    CGRect field;
    CGRect keyboard;
};

namespace LayerPainting {

class LayerPainter;

// The system alert's look: a white box in the middle of a dimmed screen, its title and message centred, the field it
// asks a text in below them, its buttons below in the system blue, side by side when there are two; an action
// sheet's buttons stack at the bottom of the screen instead. The alert on top that asks for a text has the keyboard
// up under it and stands in the middle of what the keyboard leaves.
class AlertPainter {
public:
    explicit AlertPainter(LayerPainter& painter)
        : _painter(painter)
    {
    }

    // Every alert shown, oldest first, over a screen of that size in points.
    void paint(CGSize screen);

    static AlertLayout layoutOf(PresentedAlert& alert, CGSize screen, bool isOnTop);

private:
    LayerPainter& _painter;
};

}
