#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"

#include <string>
#include <string_view>
#include <vector>

// What of the screen is in front of a person, as the runner reads and reaches it.
namespace ScreenInFront {

// The parts of the window a person sees: all of it, or the frontmost view that hides what lies behind it (opaque over
// the whole window, as a post's photo viewer) and what comes after that view in the tree, in tree order.
std::vector<Ref<UIView>> partsInFront(const Ref<UIWindow>& window);

// The first character of the text that the input's keyboard has no key for (a number pad's letters and emoji), as the
// problem, naming the keyboard; "" when every one has a key or the input shows a keypad of its own.
std::string keyMissingFromTheKeyboard(const Ref<UIView>& input, std::string_view text);

}
