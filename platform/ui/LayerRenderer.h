#pragma once

#include "platform/ui/Bitmap.h"
#include "platform/ui/Forward.h"

#include <vector>

// Draws view trees into pictures, only when asked: layers (background colour, opacity, hidden, corner radius,
// border, clipping, transforms), images and layer contents, shape layers, the recorded drawRect calls, and the
// texts of labels, buttons, text fields and text views, each glyph where the deterministic metrics put it (so the
// picture never disagrees with the measurements). No animation frames and no system keyboard: what a picture
// shows is the views' model values now. Main thread only.
class LayerRenderer {
public:
    // Pixels a point, as on the device.
    static constexpr double defaultScale = 2;

    // Whether a picture holds the texts, or only what they lie on (the ground a text is read against).
    enum class Texts { Drawn, Left };

    // The view and its subviews over its bounds, transparent where nothing draws. Lays the view's tree out and
    // runs its draw pass first, as the screen would before showing it.
    // Views in `leftOut` are not drawn, nor anything inside them: what lies under a sign is seen without it.
    static Bitmap renderView(UIView& view, double scale = defaultScale, Texts texts = Texts::Drawn,
        const std::vector<const UIView*>& leftOut = {});
    // What the screen shows: every visible window back to front over black, then the system alerts and action
    // sheets over a dimmed screen; the screen's size in points times the scale.
    static Bitmap renderScreen(double scale = defaultScale, Texts texts = Texts::Drawn);
    // The app's visible windows alone, back to front over black: what its own views show, without the keyboard or the
    // system's alerts over them.
    static Bitmap renderWindows(double scale, Texts texts, const std::vector<const UIView*>& leftOut = {});
};
