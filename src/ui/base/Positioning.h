#pragma once

#include "platform/ui/Forward.h"

// Moves a view's anchor point (the point its position places and its transforms turn around).
namespace Positioning {

// Fractions of the view's bounds.
void setOrigin(UIView& view, double x, double y);
// Both put the anchor at the top-left corner and that corner on the superview's origin.
void resetOriginToTopLeft(UIView& view);
void resetOriginToTopRight(UIView& view);

}
