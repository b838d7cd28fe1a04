/*
 * Forwards to the header's template for callers holding a std::function.
 */
#include "platform/ui/RectCorners.h"

CGRect boundsOfMappedCorners(const CGRect& rect, const std::function<CGPoint(CGPoint)>& map)
{
    return boundsOfMappedCornersBy(rect, map);
}
