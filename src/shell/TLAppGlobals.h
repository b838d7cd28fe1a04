#pragma once

#include <string>

// Process-wide values the launch sets and screens read; main thread only. (The day-change reference date
// that the launch also sets lives with its reader, TLComUtil.)

// The item every screen passes for its back button: the empty text, the plain back arrow.
extern std::string gNavBackItem;
// Whole seconds of the latest stay in the background, plus one; 0 at launch and while in the background.
// Countdown screens subtract it when the app returns to the foreground.
extern unsigned long gBackgroundSeconds;
