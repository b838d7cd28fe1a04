#pragma once

#include "platform/ui/Geometry.h"

#include <algorithm>
#include <functional>

// The smallest upright rectangle that holds the rectangle's four corners after `map`: the rectangle through a
// transform, or in another view's space.
template <class Map> CGRect boundsOfMappedCornersBy(const CGRect& rect, Map&& map)
{
    auto r = CGRectStandardize(rect);
    const CGPoint corners[] = {
        map(r.origin),
        map({ r.origin.x + r.size.width, r.origin.y }),
        map({ r.origin.x, r.origin.y + r.size.height }),
        map({ r.origin.x + r.size.width, r.origin.y + r.size.height }),
    };
    CGFloat minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (auto& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return CGRectMake(minX, minY, maxX - minX, maxY - minY);
}

CGRect boundsOfMappedCorners(const CGRect& rect, const std::function<CGPoint(CGPoint)>& map);
