/*
 * Stores a path as a list of elements and answers geometry questions about it. The adding methods
 * append to the list and call changed(). containsPoint() and pointAtFraction() work on runs(),
 * which turns the elements into lists of points joined by straight chords and keeps the result for
 * reuse, while currentPoint() and boundingBox() read the elements themselves. The adding methods
 * keep a path from opening with anything but a move, and runs() depends on that.
 */
#include "platform/ui/CGPath.h"

#include "platform/core/Registration.h"

#include <algorithm>
#include <cmath>
#include <limits>

TULO_REGISTER_CLASS(CGPath)

namespace {

// Chords per curve when flattening: fine enough for hit tests and sampling at a point's precision.
constexpr int pathCurveSteps = 32;

CGPoint quadraticPoint(CGPoint start, CGPoint control, CGPoint end, double t)
{
    double u = 1 - t;
    return CGPointMake(u * u * start.x + 2 * u * t * control.x + t * t * end.x,
        u * u * start.y + 2 * u * t * control.y + t * t * end.y);
}

CGPoint cubicPoint(CGPoint start, CGPoint control1, CGPoint control2, CGPoint end, double t)
{
    double u = 1 - t;
    return CGPointMake(
        u * u * u * start.x + 3 * u * u * t * control1.x + 3 * u * t * t * control2.x + t * t * t * end.x,
        u * u * u * start.y + 3 * u * u * t * control1.y + 3 * u * t * t * control2.y + t * t * t * end.y);
}

double pathDistance(CGPoint a, CGPoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

}

Ref<CGPath> CGPath::create() { return std::make_shared<CGPath>(); }

CGPoint CGPath::currentPoint() const
{
    // After a close the current point is the start of the closed subpath.
    for (auto element = _elements.rbegin(); element != _elements.rend(); ++element) {
        if (element->type == ElementType::CloseSubpath) {
            // A close has no points of its own, so the search goes on back to the nearest move.
            for (auto start = element + 1; start != _elements.rend(); ++start) {
                if (start->type == ElementType::MoveToPoint)
                    return start->points.front();
            }
            return CGPointZero;
        }
        // Control points are stored before the end point, so back() is the end for curves as well
        // as lines.
        if (!element->points.empty())
            return element->points.back();
    }
    return CGPointZero;
}

void CGPath::moveToPoint(CGPoint point)
{
    _elements.push_back({ ElementType::MoveToPoint, { point } });
    changed();
}

void CGPath::addLineToPoint(CGPoint point)
{
    // Without this move runs() would call back() on an empty list. A line to (5, 5) on an empty
    // path thus starts from (0, 0).
    if (_elements.empty())
        moveToPoint(CGPointZero);
    _elements.push_back({ ElementType::AddLineToPoint, { point } });
    changed();
}

void CGPath::addQuadCurveToPoint(CGPoint control, CGPoint end)
{
    if (_elements.empty())
        moveToPoint(CGPointZero);
    _elements.push_back({ ElementType::AddQuadCurveToPoint, { control, end } });
    changed();
}

void CGPath::addCurveToPoint(CGPoint control1, CGPoint control2, CGPoint end)
{
    if (_elements.empty())
        moveToPoint(CGPointZero);
    _elements.push_back({ ElementType::AddCurveToPoint, { control1, control2, end } });
    changed();
}

void CGPath::closeSubpath()
{
    // A lone close would leave runs() with no run to close, so an empty path stays empty.
    if (!_elements.empty())
        _elements.push_back({ ElementType::CloseSubpath, {} });
    changed();
}

CGRect CGPath::boundingBox() const
{
    double minX = std::numeric_limits<double>::infinity();
    double minY = minX;
    double maxX = -minX;
    double maxY = -minX;
    for (auto& element : _elements) {
        // Control points count too, so the box may be larger than the curve: a quad from (0, 0) to
        // (10, 0) with control (5, 10) gives height 10, though the curve reaches only 5.
        for (auto& point : element.points) {
            minX = std::min(minX, point.x);
            minY = std::min(minY, point.y);
            maxX = std::max(maxX, point.x);
            maxY = std::max(maxY, point.y);
        }
    }
    // With no points the infinities are untouched and minX is still above maxX.
    if (minX > maxX)
        return CGRectZero;
    return CGRectMake(minX, minY, maxX - minX, maxY - minY);
}

std::vector<std::vector<CGPoint>> CGPath::flattened() const { return runs(); }

// Returns a reference to the cached member itself, where flattened() hands out a copy.
const std::vector<std::vector<CGPoint>>& CGPath::runs() const
{
    if (_isFlattened)
        return _runs;
    auto& runs = _runs;
    runs.clear();
    CGPoint current;
    for (auto& element : _elements) {
        switch (element.type) {
        case ElementType::MoveToPoint:
            current = element.points[0];
            runs.push_back({ current });
            break;
        case ElementType::AddLineToPoint:
            current = element.points[0];
            runs.back().push_back(current);
            break;
        case ElementType::AddQuadCurveToPoint:
            // Steps start at 1 because the start point is already in the run, and the last step
            // gives t = 1, the end point. `current` must stay the curve's start until the loop is
            // done.
            for (int step = 1; step <= pathCurveSteps; ++step)
                runs.back().push_back(
                    quadraticPoint(current, element.points[0], element.points[1], double(step) / pathCurveSteps));
            current = element.points[1];
            break;
        case ElementType::AddCurveToPoint:
            for (int step = 1; step <= pathCurveSteps; ++step)
                runs.back().push_back(cubicPoint(
                    current, element.points[0], element.points[1], element.points[2], double(step) / pathCurveSteps));
            current = element.points[2];
            break;
        case ElementType::CloseSubpath:
            if (!runs.back().empty()) {
                current = runs.back().front();
                runs.back().push_back(current);
                // The new run starts where the closed one began, so a line added without a move
                // continues from there. If nothing follows, it stays a single point, which adds
                // neither area nor length.
                runs.push_back({ current });
            }
            break;
        }
    }
    _isFlattened = true;
    return runs;
}

// Sends a ray from the point towards greater x and counts the edges it crosses, with the winding
// going up or down by the edge's direction. Within the inner of two nested squares drawn the same
// way round, the winding is 2 or -2 and the crossings are 2: inside by non-zero, outside by
// even-odd.
bool CGPath::containsPoint(CGPoint point, bool evenOdd) const
{
    int winding = 0;
    int crossings = 0;
    for (auto& run : runs()) {
        if (run.size() < 2)
            continue;
        for (size_t index = 0; index < run.size(); ++index) {
            CGPoint a = run[index];
            // The index wraps round, so an open run is closed for the test.
            CGPoint b = run[(index + 1) % run.size()];
            // Counts a corner shared by two edges once: at y = 5 an edge from 0 to 5 is skipped
            // and one from 5 to 10 counts. Level edges are skipped too, which keeps the divisor
            // below from being zero.
            if ((a.y <= point.y) == (b.y <= point.y))
                continue;
            double x = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (x <= point.x)
                continue;
            ++crossings;
            winding += b.y > a.y ? 1 : -1;
        }
    }
    return evenOdd ? (crossings % 2) == 1 : winding != 0;
}

CGPoint CGPath::pointAtFraction(double fraction) const
{
    const auto& runs = this->runs();
    double total = 0;
    for (auto& run : runs) {
        for (size_t index = 1; index < run.size(); ++index)
            total += pathDistance(run[index - 1], run[index]);
    }
    if (runs.empty() || runs.front().empty())
        return CGPointZero;
    if (total <= 0)
        return runs.front().front();
    // Gaps between runs have no length. With two separate lines of length 10, fraction 0.75 gives
    // 15: the first line uses up 10 and the answer is halfway along the second.
    double remaining = std::clamp(fraction, 0.0, 1.0) * total;
    CGPoint last = runs.front().front();
    for (auto& run : runs) {
        for (size_t index = 1; index < run.size(); ++index) {
            double length = pathDistance(run[index - 1], run[index]);
            if (length > 0 && remaining <= length) {
                double t = remaining / length;
                return CGPointMake(run[index - 1].x + t * (run[index].x - run[index - 1].x),
                    run[index - 1].y + t * (run[index].y - run[index - 1].y));
            }
            remaining -= length;
            last = run[index];
        }
    }
    // Rounding can leave a small remainder past the last chord; the end of that chord is the
    // answer then.
    return last;
}
