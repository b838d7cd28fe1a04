#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/Forward.h"

#include <functional>

// What the two bottom pickers share: the dimming cover and the way they leave.
namespace BottomPickerSupport {

// Seconds: the slide out, and the wait before the delegate hears of the button.
inline constexpr double slideOutDuration = 0.5;
inline constexpr double callbackDelay = 0.2;
// Points: the whole panel, its button bar and the wheel below the bar.
inline constexpr double panelHeight = 256;
inline constexpr double barHeight = 40;
inline constexpr double wheelHeight = 216;

// Black at alpha 0.2 over the whole screen.
Ref<UIView> makeCover();

struct Parts {
    Ref<UIView> cover;
    Ref<UIView> panel;
    Ref<UIPickerView> wheel;
};
// Adds the cover and, at the bottom of the screen, the panel with the button bar over the white wheel to the
// overlay.
Parts build(UIView& overlay, const WeakRef<HeaderViewDelegate>& barDelegate,
    const WeakRef<UIPickerViewDataSource>& dataSource, const WeakRef<UIPickerViewDelegate>& delegate);
// Takes the cover out at once, slides the overlay below the screen and, 0.2 seconds on (while the slide still
// runs), calls the callback from a one-shot timer, which it answers so that the overlay can stop it when it goes.
// The overlay stays where it is until its host removes it.
Ref<NSTimer> dismiss(UIView& overlay, const Ref<UIView>& cover, std::function<void()> callback);

}
