/*
 * Computes curved paths between a label and a profile point, a drifting animation for a view and a
 * line break for a text, and registers these under selector names with JSON arguments.
 * createCGPathFromLab gives the curve as a path. computePathFromLabPoint gives points along the
 * same curve: it draws a thin band on a flat axis, samples it on whole coordinates, then turns and
 * shifts the samples into place. The class methods here keep no state between calls, though the
 * animation is left on the view's layer.
 */
#include "src/discovery/TLFProfileTool.h"

#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CAAnimation.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/CGPath.h"
#include "platform/ui/UIView.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

// Accepts exactly a JSON array of two numbers, such as [12, 40.5]. A missing argument, another
// length or a non-number gives nullopt, which the callers below turn into an empty value or an
// empty list.
std::optional<CGPoint> profileToolPoint(const Values& arguments, size_t index)
{
    auto* json = index < arguments.size() ? arguments[index].json() : nullptr;
    if (!json || !json->is_array() || json->size() != 2 || !(*json)[0].is_number() || !(*json)[1].is_number())
        return std::nullopt;
    return CGPointMake((*json)[0].get<double>(), (*json)[1].get<double>());
}

// A drift step: −12 to 12.
double driftOffset()
{
    // Of the 26 results, 0 to 12 become 0 to -12 and 13 to 25 become 0 to 12: 5 gives -5, 20 gives
    // 7. Zero comes up two ways, so it is twice as likely as any other step.
    long r = PlatformRandom::random() % 26;
    return r < 13 ? -r : r - 13;
}

// From 0 to 24, never negative, so the curves' control points lie on the positive side of the
// centre on both axes.
double driftControl() { return PlatformRandom::random() % 25; }

}

TULO_REGISTER_CLASS(TLFProfileTool,
    TULO_CLASS_METHOD("createCGPathFromLab:toProfilePoint:",
        [](const Values& arguments) {
            auto label = profileToolPoint(arguments, 0);
            auto profile = profileToolPoint(arguments, 1);
            if (!label || !profile)
                return Value();
            return Value(TLFProfileTool::createCGPathFromLab(*label, *profile));
        }),
    TULO_CLASS_METHOD("computePathFromLabPoint:toProfilePoint:",
        [](const Values& arguments) {
            auto label = profileToolPoint(arguments, 0);
            auto profile = profileToolPoint(arguments, 1);
            if (!label || !profile)
                return Value(Json::array());
            return Value(TLFProfileTool::pointsToJson(TLFProfileTool::computePathFromLabPoint(*label, *profile)));
        }),
    TULO_CLASS_METHOD("animationOfLabel:",
        [](const Values& arguments) {
            auto view = arguments.empty() ? nullptr : arguments[0].objectAs<UIView>();
            return view ? Value(TLFProfileTool::animationOfLabel(*view)) : Value();
        }),
    TULO_CLASS_METHOD("addNewLineForString:", [](const Values& arguments) {
        auto* text = arguments.empty() ? nullptr : arguments[0].json();
        return Value(TLFProfileTool::addNewLineForString(text && text->is_string() ? text->get<std::string>() : ""));
    }))

Json TLFProfileTool::pointsToJson(const std::vector<CGPoint>& points)
{
    Json list = Json::array();
    for (auto& point : points)
        list.push_back(Json::array({ point.x, point.y }));
    return list;
}

Ref<CGPath> TLFProfileTool::createCGPathFromLab(CGPoint labelPoint, CGPoint profilePoint)
{
    float dx = float(labelPoint.x - profilePoint.x);
    float dy = float(labelPoint.y - profilePoint.y);
    float distance = std::sqrt(dx * dx + dy * dy);
    auto path = CGPath::create();
    path->moveToPoint(profilePoint);
    // Both points coincide; the division below would have no direction to work with.
    if (distance <= 0) {
        path->addQuadCurveToPoint(profilePoint, labelPoint);
        return path;
    }
    float ux = dx / distance;
    float uy = dy / distance;
    // The control point lies a third of the way from the profile to the label, then half the
    // distance off to the side. With the profile at (0, 0) and the label at (90, 0) it is (30,
    // 45).
    CGPoint control = CGPointMake(profilePoint.x + distance / 3 * ux + distance / 2 * -uy,
        profilePoint.y + distance / 3 * uy + distance / 2 * ux);
    path->addQuadCurveToPoint(control, labelPoint);
    return path;
}

std::vector<CGPoint> TLFProfileTool::computePathFromLabPoint(CGPoint labelPoint, CGPoint profilePoint)
{
    float dx = float(profilePoint.x - labelPoint.x);
    float dy = float(profilePoint.y - labelPoint.y);
    float distance = std::sqrt(dx * dx + dy * dy);
    bool isLeft = labelPoint.x < profilePoint.x;
    // On the flat axis the left-hand point sits at 0, so the control point's place depends on
    // which side the label is. It stays a third of the distance away from the profile: for a
    // distance of 90 that is (60, -45) with the label on the left and (30, 45) otherwise, as in
    // createCGPathFromLab.
    double e = (isLeft ? 2 * distance : distance) / 3;
    double f = (isLeft ? -distance : distance) / 2;
    // The curve runs out at y 0 and back at y -1 around the same control point, which closes an
    // area that containsPoint can test. The band is one unit high at its ends and half a unit in
    // the middle.
    auto band = CGPath::create();
    band->moveToPoint(CGPointMake(0, 0));
    band->addQuadCurveToPoint(CGPointMake(e, f), CGPointMake(distance, 0));
    band->addLineToPoint(CGPointMake(distance, -1));
    band->addQuadCurveToPoint(CGPointMake(e, f), CGPointMake(0, -1));
    band->addLineToPoint(CGPointMake(0, 0));
    auto samples = enumBezierPathToNSArray(*band, e);
    auto placed = createCGPathFormArray(samples, labelPoint, profilePoint);
    return placed ? convertTranformBezierPathToNSArray(*placed) : std::vector<CGPoint> {};
}

std::vector<CGPoint> TLFProfileTool::enumBezierPathToNSArray(const CGPath& band, double midPosition)
{
    std::vector<CGPoint> samples;
    CGRect box = band.boundingBox();
    double left = CGRectGetMinX(box);
    double right = CGRectGetMaxX(box);
    double top = CGRectGetMinY(box);
    double bottom = CGRectGetMaxY(box);
    // Walks whole x columns and takes at most one point from each, searching from the largest y
    // before midPosition and from the smallest y after it. The band is mostly less than one unit
    // high, so a column may hold no whole y and then adds no sample.
    for (double x = std::floor(left); x < midPosition; ++x) {
        for (double y = std::floor(bottom); y > top; --y) {
            if (band.containsPoint(CGPointMake(x, y))) {
                samples.push_back(CGPointMake(x, y));
                break;
            }
        }
    }
    for (double x = std::floor(midPosition); x < right; ++x) {
        for (double y = std::floor(top); y < bottom; ++y) {
            if (band.containsPoint(CGPointMake(x, y))) {
                samples.push_back(CGPointMake(x, y));
                break;
            }
        }
    }
    return samples;
}

Ref<CGPath> TLFProfileTool::createCGPathFormArray(
    const std::vector<CGPoint>& samples, CGPoint labelPoint, CGPoint endPoint)
{
    if (samples.empty())
        return nullptr;
    // The arctangent of the slope lies between -90 and 90 degrees, so the axis is always turned
    // towards larger x. That is why the left-hand point serves as the origin, whichever of the two
    // it is.
    double angle = std::atan((endPoint.y - labelPoint.y) / (endPoint.x - labelPoint.x));
    bool isLeft = labelPoint.x < endPoint.x;
    CGPoint origin = isLeft ? labelPoint : endPoint;
    auto transform = CGAffineTransformRotate(CGAffineTransformMakeTranslation(origin.x, origin.y), angle);
    std::vector<CGPoint> ordered = samples;
    // With the label on the right the samples run from the profile to the label; reversing them
    // makes the path start at the label in both cases.
    if (!isLeft)
        std::reverse(ordered.begin(), ordered.end());
    auto path = CGPath::create();
    path->moveToPoint(CGPointApplyAffineTransform(ordered.front(), transform));
    // The first sample is the starting point and also gets a line, so it appears twice in the list
    // read back from this path.
    for (auto& sample : ordered)
        path->addLineToPoint(CGPointApplyAffineTransform(sample, transform));
    return path;
}

std::vector<CGPoint> TLFProfileTool::convertTranformBezierPathToNSArray(const CGPath& path)
{
    std::vector<CGPoint> points;
    for (auto& element : path.elements())
        points.insert(points.end(), element.points.begin(), element.points.end());
    return points;
}

Ref<CAKeyframeAnimation> TLFProfileTool::animationOfLabel(UIView& view)
{
    CGPoint centre = view.center();
    auto path = CGPath::create();
    path->moveToPoint(centre);
    // Declared outside the loop because the closing curve uses the last segment's control point
    // again.
    CGPoint control;
    // Each end point is measured from the centre and not from the previous end, so the drift can't
    // wander off.
    for (int segment = 0; segment < 5; ++segment) {
        double endX = driftOffset();
        double endY = driftOffset();
        control = CGPointMake(centre.x + driftControl(), centre.y + driftControl());
        path->addQuadCurveToPoint(control, CGPointMake(centre.x + endX, centre.y + endY));
    }
    // Ending at the centre closes the path, so the endless repeat starts over without a jump.
    path->addQuadCurveToPoint(control, centre);
    auto animation = CAKeyframeAnimation::animationWithKeyPath("position");
    animation->path = path;
    animation->duration = driftSeconds;
    animation->repeatCount = CAAnimationRepeatForever;
    // The fixed key makes a second call replace the running animation. The path holds absolute
    // positions, so a view that was moved needs a new call to drift around its new centre.
    view.layer()->addAnimation(animation, driftAnimationKey);
    return animation;
}

std::string TLFProfileTool::addNewLineForString(const std::string& text)
{
    // Counts UTF-16 units, not bytes, so a common Chinese character counts as one. Fewer than four
    // stay on one line; with an odd length the second line gets the extra unit, and ABCDE becomes
    // AB and CDE.
    size_t length = Text::utf16Length(text);
    if (length < 4)
        return text;
    return Text::substringToIndex(text, length / 2) + "\n" + Text::substringFromIndex(text, length / 2);
}
