#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/ui/Geometry.h"

#include <string>
#include <vector>

class CAKeyframeAnimation;
class CGPath;
class UIView;

// The motion and captions of the interest-tag bubbles: the curved flight between the profile picture and a tag,
// that curve sampled as points, a bubble's endless drift and a tag's two-line caption. Class methods without
// state; points are in the coordinates of the view that holds the bubbles. By name, points travel as JSON pairs
// [x, y] and point lists as arrays of them. Main thread.
class TLFProfileTool : public NSObject {
    TULO_OBJECT(TLFProfileTool, NSObject)
public:
    // The key the drift animation is added under.
    static constexpr const char* driftAnimationKey = "bubbleAnimation";
    // Seconds of one drift round.
    static constexpr double driftSeconds = 30;

    // A quadratic curve from the profile point to the label point, bent to the right of the direction of travel.
    static Ref<CGPath> createCGPathFromLab(CGPoint labelPoint, CGPoint profilePoint);
    // The same flight sampled at whole points, ordered from the label point to the profile point.
    static std::vector<CGPoint> computePathFromLabPoint(CGPoint labelPoint, CGPoint profilePoint);
    // The points a closed band contains at whole coordinates, left of the middle found from its bottom, right of
    // it from its top.
    static std::vector<CGPoint> enumBezierPathToNSArray(const CGPath& band, double midPosition);
    // The samples of the local frame placed on screen between the two points; nullptr for no samples.
    static Ref<CGPath> createCGPathFormArray(const std::vector<CGPoint>& samples, CGPoint labelPoint, CGPoint endPoint);
    // The points of the path's elements in order.
    static std::vector<CGPoint> convertTranformBezierPathToNSArray(const CGPath& path);
    // Adds the endless drift around the view's centre to its layer and answers it.
    static Ref<CAKeyframeAnimation> animationOfLabel(UIView& view);
    // A name of 4 or more characters as two lines of equal halves (the second the longer); others unchanged.
    static std::string addNewLineForString(const std::string& text);

    static Json pointsToJson(const std::vector<CGPoint>& points);
};
