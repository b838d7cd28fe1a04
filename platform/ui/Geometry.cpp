/*
 * Computes with plain rects, 2D affine transforms and 4×4 matrices, and turns rects, points, sizes
 * and insets into text. The functions keep no state: each takes values and answers a new one. Most
 * rect functions first deal with the null rect, then standardise negative sizes, and only then
 * compare edges. Transforms follow the row-vector order throughout, so the translate, scale and
 * rotate variants are built as a fresh transform concatenated in front of the given one.
 * Comparisons are exact, with no tolerance for rounding.
 */
#include "platform/ui/Geometry.h"

#include "platform/ui/RectCorners.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

// The infinite origin is the mark that CGRectIsNull looks for. A zero size alone would not do,
// since CGRectZero is an ordinary empty rect with a place.
const CGRect CGRectNull { { std::numeric_limits<CGFloat>::infinity(), std::numeric_limits<CGFloat>::infinity() },
    { 0, 0 } };

namespace {

// A text of numbers, each as "%g" writes it, built in place: layouts that keep their frames as texts write many.
class NumberText {
public:
    // Does not check for room: the pieces written have to fit the budget stated at the buffer. The
    // longest text, a rect, takes 4 × 13 characters for numbers and 12 for punctuation, 64 of the
    // 96.
    NumberText& operator<<(const char* text)
    {
        while (*text)
            *_end++ = *text++;
        return *this;
    }
    NumberText& operator<<(CGFloat value)
    {
        // Six significant digits, whatever the locale: 1234567 becomes 1.23457e+06. No terminating
        // zero is written, which is why text() works from the length.
        _end = std::to_chars(_end, _buffer + sizeof _buffer, value, std::chars_format::general, 6).ptr;
        return *this;
    }
    std::string text() const { return std::string(_buffer, static_cast<size_t>(_end - _buffer)); }

private:
    // Four numbers of at most 13 characters each and the braces and separators between them.
    char _buffer[96];
    // Points into this object's own buffer, so a copied NumberText would still point into the
    // source. Use it as a temporary within one expression, as the functions below do.
    char* _end { _buffer };
};

}

bool CGRectEqualToRect(const CGRect& a, const CGRect& b)
{
    // Settled before the edges are compared, so two null rects are equal even if their other
    // numbers differ.
    if (CGRectIsNull(a) || CGRectIsNull(b))
        return CGRectIsNull(a) && CGRectIsNull(b);
    return CGRectStandardize(a) == CGRectStandardize(b);
}

CGRect CGRectStandardize(const CGRect& rect)
{
    CGRect result = rect;
    if (result.size.width < 0) {
        // The origin moves while the width is still negative: x 10 with width -4 becomes x 6 with
        // width 4. Flipping the sign first would move it the wrong way.
        result.origin.x += result.size.width;
        result.size.width = -result.size.width;
    }
    if (result.size.height < 0) {
        result.origin.y += result.size.height;
        result.size.height = -result.size.height;
    }
    return result;
}

CGFloat CGRectGetMinX(const CGRect& rect) { return CGRectStandardize(rect).origin.x; }
// Needs no standardising, as half a signed width leads to the same middle: 10 + (-4) / 2 and 6 + 4
// / 2 are both 8.
CGFloat CGRectGetMidX(const CGRect& rect) { return rect.origin.x + rect.size.width / 2; }
CGFloat CGRectGetMaxX(const CGRect& rect)
{
    auto standard = CGRectStandardize(rect);
    return standard.origin.x + standard.size.width;
}
CGFloat CGRectGetMinY(const CGRect& rect) { return CGRectStandardize(rect).origin.y; }
CGFloat CGRectGetMidY(const CGRect& rect) { return rect.origin.y + rect.size.height / 2; }
CGFloat CGRectGetMaxY(const CGRect& rect)
{
    auto standard = CGRectStandardize(rect);
    return standard.origin.y + standard.size.height;
}
CGFloat CGRectGetWidth(const CGRect& rect) { return std::abs(rect.size.width); }
CGFloat CGRectGetHeight(const CGRect& rect) { return std::abs(rect.size.height); }

bool CGRectIsNull(const CGRect& rect) { return std::isinf(rect.origin.x) || std::isinf(rect.origin.y); }

// A negative size is not empty; only an exact zero is.
bool CGRectIsEmpty(const CGRect& rect) { return CGRectIsNull(rect) || rect.size.width == 0 || rect.size.height == 0; }

bool CGRectContainsPoint(const CGRect& rect, CGPoint point)
{
    if (CGRectIsNull(rect))
        return false;
    auto r = CGRectStandardize(rect);
    // With the far edges left out, a point on the border between two adjoining rects belongs to
    // just one of them.
    return point.x >= r.origin.x && point.x < r.origin.x + r.size.width && point.y >= r.origin.y
        && point.y < r.origin.y + r.size.height;
}

bool CGRectContainsRect(const CGRect& outer, const CGRect& inner)
{
    if (CGRectIsNull(outer) || CGRectIsNull(inner))
        return false;
    auto o = CGRectStandardize(outer);
    auto i = CGRectStandardize(inner);
    // Here the far edges count as inside, unlike for a point, so a rect contains itself.
    return i.origin.x >= o.origin.x && i.origin.y >= o.origin.y
        && i.origin.x + i.size.width <= o.origin.x + o.size.width
        && i.origin.y + i.size.height <= o.origin.y + o.size.height;
}

// Follows the intersection's rule, so a rect of zero width or height intersects nothing, even when
// it lies inside the other.
bool CGRectIntersectsRect(const CGRect& a, const CGRect& b) { return !CGRectIsNull(CGRectIntersection(a, b)); }

CGRect CGRectIntersection(const CGRect& a, const CGRect& b)
{
    if (CGRectIsNull(a) || CGRectIsNull(b))
        return CGRectNull;
    auto r1 = CGRectStandardize(a);
    auto r2 = CGRectStandardize(b);
    // The later start and the earlier end on each axis: {0, 0, 10, 10} with {6, 4, 10, 10} gives
    // {6, 4, 4, 6}.
    CGFloat minX = std::max(r1.origin.x, r2.origin.x);
    CGFloat minY = std::max(r1.origin.y, r2.origin.y);
    CGFloat maxX = std::min(r1.origin.x + r1.size.width, r2.origin.x + r2.size.width);
    CGFloat maxY = std::min(r1.origin.y + r1.size.height, r2.origin.y + r2.size.height);
    // Rects that only share an edge do not intersect.
    if (maxX <= minX || maxY <= minY)
        return CGRectNull;
    return CGRectMake(minX, minY, maxX - minX, maxY - minY);
}

// The null rect adds nothing, which makes it the right start for gathering a union. CGRectZero is
// not neutral: joined with {5, 5, 1, 1} it gives {0, 0, 6, 6}.
CGRect CGRectUnion(const CGRect& a, const CGRect& b)
{
    if (CGRectIsNull(a))
        return b;
    if (CGRectIsNull(b))
        return a;
    auto r1 = CGRectStandardize(a);
    auto r2 = CGRectStandardize(b);
    CGFloat minX = std::min(r1.origin.x, r2.origin.x);
    CGFloat minY = std::min(r1.origin.y, r2.origin.y);
    CGFloat maxX = std::max(r1.origin.x + r1.size.width, r2.origin.x + r2.size.width);
    CGFloat maxY = std::max(r1.origin.y + r1.size.height, r2.origin.y + r2.size.height);
    return CGRectMake(minX, minY, maxX - minX, maxY - minY);
}

CGRect CGRectInset(const CGRect& rect, CGFloat dx, CGFloat dy)
{
    if (CGRectIsNull(rect))
        return CGRectNull;
    auto r = CGRectStandardize(rect);
    r.origin.x += dx;
    r.origin.y += dy;
    r.size.width -= 2 * dx;
    r.size.height -= 2 * dy;
    // Width 10 inset by 5 leaves a valid rect of width 0; inset by 6 it would be -2, hence null.
    // Negative insets grow the rect.
    if (r.size.width < 0 || r.size.height < 0)
        return CGRectNull;
    return r;
}

CGRect CGRectOffset(const CGRect& rect, CGFloat dx, CGFloat dy)
{
    if (CGRectIsNull(rect))
        return CGRectNull;
    auto r = rect;
    r.origin.x += dx;
    r.origin.y += dy;
    return r;
}

CGRect CGRectIntegral(const CGRect& rect)
{
    if (CGRectIsNull(rect))
        return CGRectNull;
    auto r = CGRectStandardize(rect);
    // Rounds the edges, not the size: x 0.5 with width 1 spans 0.5 to 1.5 and becomes 0 to 2, so
    // the width is 2.
    CGFloat minX = std::floor(r.origin.x);
    CGFloat minY = std::floor(r.origin.y);
    CGFloat maxX = std::ceil(r.origin.x + r.size.width);
    CGFloat maxY = std::ceil(r.origin.y + r.size.height);
    return CGRectMake(minX, minY, maxX - minX, maxY - minY);
}

// Neither standardises nor clamps: width 10 with 6 taken from each side gives -2, which the edge
// functions then read as a flipped rect.
CGRect UIEdgeInsetsInsetRect(const CGRect& rect, const UIEdgeInsets& insets)
{
    return CGRectMake(rect.origin.x + insets.left, rect.origin.y + insets.top,
        rect.size.width - insets.left - insets.right, rect.size.height - insets.top - insets.bottom);
}

std::string NSStringFromCGPoint(CGPoint point)
{
    return (NumberText() << "{" << point.x << ", " << point.y << "}").text();
}

std::string NSStringFromCGSize(CGSize size)
{
    return (NumberText() << "{" << size.width << ", " << size.height << "}").text();
}

std::string NSStringFromCGRect(const CGRect& rect)
{
    return (NumberText() << "{{" << rect.origin.x << ", " << rect.origin.y << "}, {" << rect.size.width << ", "
                         << rect.size.height << "}}")
        .text();
}

CGRect CGRectFromString(const std::string& text)
{
    double x = 0, y = 0, width = 0, height = 0;
    // A space in the pattern matches any run of white space or none. Four numbers read are enough;
    // the closing braces do not affect the count.
    if (std::sscanf(text.c_str(), " { { %lf , %lf } , { %lf , %lf } }", &x, &y, &width, &height) != 4)
        return {};
    return CGRect { { x, y }, { width, height } };
}

std::string NSStringFromUIEdgeInsets(const UIEdgeInsets& insets)
{
    return (NumberText() << "{" << insets.top << ", " << insets.left << ", " << insets.bottom << ", " << insets.right
                         << "}")
        .text();
}

CGAffineTransform CGAffineTransformMake(CGFloat a, CGFloat b, CGFloat c, CGFloat d, CGFloat tx, CGFloat ty)
{
    return { a, b, c, d, tx, ty };
}

CGAffineTransform CGAffineTransformMakeTranslation(CGFloat tx, CGFloat ty) { return { 1, 0, 0, 1, tx, ty }; }

CGAffineTransform CGAffineTransformMakeScale(CGFloat sx, CGFloat sy) { return { sx, 0, 0, sy, 0, 0 }; }

CGAffineTransform CGAffineTransformMakeRotation(CGFloat angle)
{
    // A half turn leaves a sine near 1e-16 instead of zero, so such a transform does not pass the
    // exact tests for a zero b and c.
    CGFloat cosine = std::cos(angle);
    CGFloat sine = std::sin(angle);
    return { cosine, sine, -sine, cosine, 0, 0 };
}

CGAffineTransform CGAffineTransformConcat(const CGAffineTransform& t1, const CGAffineTransform& t2)
{
    // The matrix product with an implied last column of 0, 0, 1. Order matters: moving by 10 and
    // then scaling by 2 gives tx 20, the reverse gives 10.
    return {
        t1.a * t2.a + t1.b * t2.c,
        t1.a * t2.b + t1.b * t2.d,
        t1.c * t2.a + t1.d * t2.c,
        t1.c * t2.b + t1.d * t2.d,
        t1.tx * t2.a + t1.ty * t2.c + t2.tx,
        t1.tx * t2.b + t1.ty * t2.d + t2.ty,
    };
}

CGAffineTransform CGAffineTransformTranslate(const CGAffineTransform& t, CGFloat tx, CGFloat ty)
{
    return CGAffineTransformConcat(CGAffineTransformMakeTranslation(tx, ty), t);
}

CGAffineTransform CGAffineTransformScale(const CGAffineTransform& t, CGFloat sx, CGFloat sy)
{
    return CGAffineTransformConcat(CGAffineTransformMakeScale(sx, sy), t);
}

CGAffineTransform CGAffineTransformRotate(const CGAffineTransform& t, CGFloat angle)
{
    return CGAffineTransformConcat(CGAffineTransformMakeRotation(angle), t);
}

CGAffineTransform CGAffineTransformInvert(const CGAffineTransform& t)
{
    // For scale 2 and tx 10 the determinant is 4, and the inverse has scale 0.5 and tx -5, taking
    // 20 back to 5.
    CGFloat determinant = t.a * t.d - t.b * t.c;
    if (determinant == 0)
        return t;
    return {
        t.d / determinant,
        -t.b / determinant,
        -t.c / determinant,
        t.a / determinant,
        (t.c * t.ty - t.d * t.tx) / determinant,
        (t.b * t.tx - t.a * t.ty) / determinant,
    };
}

bool CGAffineTransformIsIdentity(const CGAffineTransform& t) { return t == CGAffineTransformIdentity; }

CGPoint CGPointApplyAffineTransform(CGPoint point, const CGAffineTransform& t)
{
    return { t.a * point.x + t.c * point.y + t.tx, t.b * point.x + t.d * point.y + t.ty };
}

// A size has no position, so tx and ty are left out; a mirroring transform can give a negative
// size.
CGSize CGSizeApplyAffineTransform(CGSize size, const CGAffineTransform& t)
{
    return { t.a * size.width + t.c * size.height, t.b * size.width + t.d * size.height };
}

CGRect CGRectApplyAffineTransform(const CGRect& rect, const CGAffineTransform& t)
{
    if (CGRectIsNull(rect))
        return CGRectNull;
    // Without a turn or a slant, as on most layers, each axis maps on its own: two ends each, no corners to gather.
    if (t.b == 0 && t.c == 0) {
        auto r = CGRectStandardize(rect);
        // The list form answers values, not references to the two ends.
        auto [left, right] = std::minmax({ t.a * r.origin.x + t.tx, t.a * (r.origin.x + r.size.width) + t.tx });
        // Mirroring swaps the ends, so they are sorted: with d -1 and ty 100, y from 10 to 30 maps
        // to 90 and 70, giving top 70 and bottom 90.
        auto [top, bottom] = std::minmax({ t.d * r.origin.y + t.ty, t.d * (r.origin.y + r.size.height) + t.ty });
        return CGRectMake(left, top, right - left, bottom - top);
    }
    return boundsOfMappedCorners(rect, [&](CGPoint corner) { return CGPointApplyAffineTransform(corner, t); });
}

CATransform3D CATransform3DMakeTranslation(CGFloat tx, CGFloat ty, CGFloat tz)
{
    // Starts as the identity through the field defaults; the offsets go in the bottom row because
    // points are row vectors.
    CATransform3D t;
    t.m41 = tx;
    t.m42 = ty;
    t.m43 = tz;
    return t;
}

CATransform3D CATransform3DMakeScale(CGFloat sx, CGFloat sy, CGFloat sz)
{
    CATransform3D t;
    t.m11 = sx;
    t.m22 = sy;
    t.m33 = sz;
    return t;
}

CATransform3D CATransform3DMakeRotation(CGFloat angle, CGFloat x, CGFloat y, CGFloat z)
{
    CGFloat length = std::sqrt(x * x + y * y + z * z);
    if (length == 0)
        return CATransform3DIdentity;
    // The formula below holds only for an axis of length 1. About (0, 0, 1) it reduces to the 2D
    // rotation: m11 and m22 cosine, m12 sine, m21 minus sine.
    x /= length;
    y /= length;
    z /= length;
    CGFloat c = std::cos(angle);
    CGFloat s = std::sin(angle);
    CGFloat t = 1 - c;
    CATransform3D r;
    r.m11 = t * x * x + c;
    r.m12 = t * x * y + s * z;
    r.m13 = t * x * z - s * y;
    r.m21 = t * x * y - s * z;
    r.m22 = t * y * y + c;
    r.m23 = t * y * z + s * x;
    r.m31 = t * x * z + s * y;
    r.m32 = t * y * z - s * x;
    r.m33 = t * z * z + c;
    return r;
}

CATransform3D CATransform3DConcat(const CATransform3D& a, const CATransform3D& b)
{
    const CGFloat ma[4][4] = {
        { a.m11, a.m12, a.m13, a.m14 },
        { a.m21, a.m22, a.m23, a.m24 },
        { a.m31, a.m32, a.m33, a.m34 },
        { a.m41, a.m42, a.m43, a.m44 },
    };
    const CGFloat mb[4][4] = {
        { b.m11, b.m12, b.m13, b.m14 },
        { b.m21, b.m22, b.m23, b.m24 },
        { b.m31, b.m32, b.m33, b.m34 },
        { b.m41, b.m42, b.m43, b.m44 },
    };
    // Has to start at zero, as the loop adds to each cell.
    CGFloat m[4][4] {};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            for (int k = 0; k < 4; ++k)
                m[row][column] += ma[row][k] * mb[k][column];
        }
    }
    // Filled by position, so this order must match the declaration of the fields in CATransform3D.
    return {
        m[0][0],
        m[0][1],
        m[0][2],
        m[0][3],
        m[1][0],
        m[1][1],
        m[1][2],
        m[1][3],
        m[2][0],
        m[2][1],
        m[2][2],
        m[2][3],
        m[3][0],
        m[3][1],
        m[3][2],
        m[3][3],
    };
}

// The move happens in t's own coordinates: on a scale of 2, tx 10 ends up as 20 in m41.
CATransform3D CATransform3DTranslate(const CATransform3D& t, CGFloat tx, CGFloat ty, CGFloat tz)
{
    return CATransform3DConcat(CATransform3DMakeTranslation(tx, ty, tz), t);
}

CATransform3D CATransform3DScale(const CATransform3D& t, CGFloat sx, CGFloat sy, CGFloat sz)
{
    return CATransform3DConcat(CATransform3DMakeScale(sx, sy, sz), t);
}

CATransform3D CATransform3DRotate(const CATransform3D& t, CGFloat angle, CGFloat x, CGFloat y, CGFloat z)
{
    return CATransform3DConcat(CATransform3DMakeRotation(angle, x, y, z), t);
}

bool CATransform3DIsIdentity(const CATransform3D& t) { return t == CATransform3DIdentity; }

// What is not set stays identity, so the result passes CATransform3DIsAffine and
// CATransform3DGetAffineTransform returns the same six numbers.
CATransform3D CATransform3DMakeAffineTransform(const CGAffineTransform& a)
{
    CATransform3D t;
    t.m11 = a.a;
    t.m12 = a.b;
    t.m21 = a.c;
    t.m22 = a.d;
    t.m41 = a.tx;
    t.m42 = a.ty;
    return t;
}

bool CATransform3DIsAffine(const CATransform3D& t)
{
    // Depth must be untouched too: a z scale of 2 or a z offset fails the test although it has no
    // perspective.
    return t.m13 == 0 && t.m14 == 0 && t.m23 == 0 && t.m24 == 0 && t.m31 == 0 && t.m32 == 0 && t.m33 == 1 && t.m34 == 0
        && t.m43 == 0 && t.m44 == 1;
}

CGAffineTransform CATransform3DGetAffineTransform(const CATransform3D& t)
{
    // Drops the other ten entries unchecked: a turn of 60° about the y axis comes out as a plain x
    // scale of 0.5.
    return { t.m11, t.m12, t.m21, t.m22, t.m41, t.m42 };
}
