/*
 * Paints view trees into new bitmaps, either one view by itself or the whole screen's windows.
 * Both paths drop stale halved decodes, lay out before painting, and hand a LayerPainter a
 * transform from points to device pixels. The two screen entry points share one helper and differ
 * in whether the keyboard and alerts go on top.
 */
#include "platform/ui/LayerRenderer.h"

#include "platform/ui/AlertPainter.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/KeyboardPainter.h"
#include "platform/ui/LayerPainter.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <cmath>

using namespace LayerPainting;

Bitmap LayerRenderer::renderView(UIView& view, double scale, Texts texts, const std::vector<const UIView*>& leftOut)
{
    LayerPainter::forgetGoneHalvings();
    auto protectedView = view.self<UIView>();
    // Layout runs before the bounds are read, so the bitmap's size and the transform match what
    // gets painted.
    view.layoutIfNeeded();
    CGRect bounds = view.bounds();
    // Rounding up keeps a partly covered last pixel: 10.5 points at scale 1 give 11 pixels.
    int width = static_cast<int>(std::ceil(bounds.size.width * scale));
    int height = static_cast<int>(std::ceil(bounds.size.height * scale));
    Bitmap picture(width, height);
    if (picture.isEmpty())
        return picture;
    LayerPainter painter(picture, scale, texts, leftOut);
    // The view's own transform and place in its superview do not count: the picture is of its bounds.
    auto toDevice = then(
        CGAffineTransformMakeTranslation(-bounds.origin.x, -bounds.origin.y), CGAffineTransformMakeScale(scale, scale));
    // With a bounds origin of (0, 50) and scale 2, the point (10, 60) shifts to (10, 10) and lands
    // on pixel (20, 20).
    painter.paintView(view, toDevice, 1);
    return picture;
}

namespace {

enum class Overlays { Drawn, Left };

Bitmap renderWindowsAndOverlays(
    double scale, LayerRenderer::Texts texts, Overlays overlays, const std::vector<const UIView*>& leftOut = {})
{
    LayerPainter::forgetGoneHalvings();
    CGSize screen = UIScreen::mainScreen()->bounds().size;
    // Opaque black shows wherever no window paints.
    Bitmap picture(static_cast<int>(std::ceil(screen.width * scale)),
        static_cast<int>(std::ceil(screen.height * scale)), RGBA { 0, 0, 0, 255 });
    if (picture.isEmpty())
        return picture;
    LayerPainter painter(picture, scale, texts, leftOut);
    for (auto& window : UIApplication::sharedApplication()->windows()) {
        window->layoutIfNeeded();
        // Unlike in renderView, the window's own transform and place count here, applied before
        // the scale.
        painter.paintView(
            *window, then(layerToSuperlayer(*window->layer()), CGAffineTransformMakeScale(scale, scale)), 1);
    }
    // Painted after the windows, so they cover them.
    if (overlays == Overlays::Drawn) {
        KeyboardPainter(painter).paint();
        AlertPainter(painter).paint(screen);
    }
    return picture;
}

}

Bitmap LayerRenderer::renderScreen(double scale, Texts texts)
{
    return renderWindowsAndOverlays(scale, texts, Overlays::Drawn);
}

Bitmap LayerRenderer::renderWindows(double scale, Texts texts, const std::vector<const UIView*>& leftOut)
{
    return renderWindowsAndOverlays(scale, texts, Overlays::Left, leftOut);
}
