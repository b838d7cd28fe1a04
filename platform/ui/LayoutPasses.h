#pragma once

#include <cstdint>

// Counts of what views of this thread have changed so far, for a reader that keeps what it worked out of the view tree:
// while a count stands, nothing of its kind has changed.

// Layout asked for (setNeedsLayout, which a view added to a tree and a new size also ask) or run (a view laying out
// its subviews, counted on both sides: what is read of the tree while the subviews move is stale once they have).
std::uint64_t layoutChangesSoFar();

// Subviews added, moved among their siblings or removed: while it stands, every tree holds the same views in the same
// order.
std::uint64_t subviewChangesSoFar();

// Everything a reader of the tree sees of the views' geometry: the two above, and a frame, bounds, centre or transform
// set, a view shown or hidden, an alpha, a fill or clipping set. What it does not count (a text, a picture, a layer's
// own properties) a reader must not keep past one look at a still screen.
std::uint64_t viewChangesSoFar();
