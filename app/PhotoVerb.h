#pragma once

#include <string>
#include <string_view>

class UIWindow;

// The runner's `photo take|pick N|cancel` and `crop`: the person's act in the picture picker or the crop view that
// shows now. "take" shoots with the camera picker; "pick N" chooses the library's photo N (from 1) in the library
// picker or the app's photo grid; "cancel" closes the picker; `crop` confirms the crop view's frame. Answers the
// problem, or "" when the act was done. Main thread.
std::string photoVerb(std::string_view action, const UIWindow& window);
std::string cropVerb(const UIWindow& window);
