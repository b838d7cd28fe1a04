#pragma once

#include "platform/ui/Forward.h"

#include <functional>
#include <string>

// The bar atop the system's own screens (the contact and photo pickers, the composers, the movie player): its
// centred title and its titled buttons, where the phone puts them. Main thread.
namespace SystemScreenBar {

constexpr double height = 64; // Points, the status bar's 20 included.

// The bar's centred title, bold, between the buttons of a screen `width` points wide; black unless given an ink.
Ref<UILabel> title(const std::string& text, double width, const Ref<UIColor>& ink = nullptr);
// A button of the bar at `x` points from the left; its action runs on each tap. The platform's blue unless given an
// ink.
Ref<UIButton> button(
    const std::string& title, double x, std::function<void()> action, const Ref<UIColor>& ink = nullptr);

}
