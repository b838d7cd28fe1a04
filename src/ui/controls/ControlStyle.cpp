/*
 * Supplies the shared controls with colours, screen measures and a fade. The named colours all go
 * through rgbColor, which keeps opaque ones in a per-thread cache, so repeated requests normally
 * get the same object back.
 */
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/DeviceProfile.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIView.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <unordered_map>

namespace ControlStyle {

Ref<UIColor> rgbColor(int red, int green, int blue, double alpha)
{
    auto isByte = [](int value) { return value >= 0 && value <= 255; };
    // Only opaque colours with components from 0 to 255 are cached, as the key has eight bits for
    // each and none for alpha. Unchecked, (0, 256, 0) would get the key of (1, 0, 0).
    if (alpha != 1 || !isByte(red) || !isByte(green) || !isByte(blue))
        return UIColor::colorWithRed(red / 255.0, green / 255.0, blue / 255.0, alpha);
    // Colours are immutable, so one object serves every control of a colour: a page styles hundreds of labels
    // and buttons with a few dozen colours. By its components, and never more than a few hundred.
    thread_local std::unordered_map<std::uint32_t, Ref<UIColor>> opaque;
    // For example, (239, 48, 48) packs to 0xEF3030.
    auto key = static_cast<std::uint32_t>(red) << 16 | static_cast<std::uint32_t>(green) << 8
        | static_cast<std::uint32_t>(blue);
    // Clearing drops only the cache's references; colours still held by controls live on. A known
    // colour never triggers it.
    if (opaque.size() >= 512 && !opaque.contains(key))
        opaque.clear();
    // A new key yields an empty reference here, which the next step fills.
    auto& colour = opaque[key];
    if (!colour)
        colour = UIColor::colorWithRed(red / 255.0, green / 255.0, blue / 255.0, 1);
    return colour;
}

Ref<UIColor> red() { return rgbColor(239, 48, 48); }
Ref<UIColor> darkGrey() { return rgbColor(51, 51, 51); }
Ref<UIColor> midGrey() { return rgbColor(102, 102, 102); }
Ref<UIColor> placeholderGrey() { return rgbColor(153, 153, 153); }
Ref<UIColor> lightGrey() { return rgbColor(204, 204, 204); }
Ref<UIColor> borderGrey() { return rgbColor(230, 230, 230); }
Ref<UIColor> listBackground() { return rgbColor(242, 242, 242); }
Ref<UIColor> fieldText() { return rgbColor(73, 77, 85); }

double systemVersion() { return DeviceProfile::shared().systemVersionNumber(); }

double screenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

double screenHeight() { return UIScreen::mainScreen()->bounds().size.height; }

void fadeView(const Ref<UIView>& view, double from, double to, double seconds)
{
    if (!view)
        return;
    view->setAlpha(from);
    // Held weakly so that a running fade doesn't keep a removed view alive.
    WeakRef<UIView> weakView = view;
    UIView::animateWithDuration(seconds, [weakView, to] {
        if (auto strongView = weakView.lock())
            strongView->setAlpha(to);
    });
}

}
