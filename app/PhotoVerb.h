#pragma once

#include <functional>
#include <string>
#include <string_view>

class UIWindow;

// The runner's `photo take|pick N|cancel` and `crop`: the person's act in the picture picker or the crop view that
// shows now. "take" shoots with the camera picker; "pick N" chooses the library's photo N (from 1) in the library
// picker, or else hands N to `pickOnTheScreen` for a photo grid of the app's own, where a finger picks it; "cancel"
// closes the picker; `crop` confirms the crop view's frame. Answers the problem, or "" when the act was done. Main
// thread.
std::string photoVerb(
    std::string_view action, const UIWindow& window, const std::function<std::string(size_t)>& pickOnTheScreen);
std::string cropVerb(const UIWindow& window);
