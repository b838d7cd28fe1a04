#pragma once

#include <cstdint>

// How many times views of this thread have laid out their subviews so far: a reader that keeps what it worked out of
// the view tree (the driver's window rectangles of a listing) knows by a change of it that frames may have moved.
std::uint64_t layoutPassesSoFar();

// How many times views of this thread have changed what a reader of the tree sees of their geometry: a frame, bounds,
// centre or transform set, shown or hidden, an alpha, a fill or clipping set, a subview added, moved or removed, a
// layout asked for or run. A reader that kept what it saw of a still screen knows by a change of it that it must look
// again; what it does not count (a text, a picture, a layer's own properties) the reader must not keep past a look.
std::uint64_t viewChangesSoFar();
