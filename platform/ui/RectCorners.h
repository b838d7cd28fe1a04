#pragma once

#include "platform/ui/Geometry.h"

#include <functional>

// The smallest upright rectangle that holds the rectangle's four corners after `map`: the rectangle through a
// transform, or in another view's space.
CGRect boundsOfMappedCorners(const CGRect& rect, const std::function<CGPoint(CGPoint)>& map);
