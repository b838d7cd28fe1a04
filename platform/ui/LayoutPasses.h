#pragma once

#include <cstdint>

// How many times views of this thread have laid out their subviews so far: a reader that keeps what it worked out of
// the view tree (the driver's window rectangles of a listing) knows by a change of it that frames may have moved.
std::uint64_t layoutPassesSoFar();
