#pragma once

#include <string>

// Plain value types of the platform's geometry, in points. Rects keep the platform's conventions: a rect
// with a negative width or height is standardised by the functions that read its edges, and the null rect
// (CGRectNull) is what an empty intersection answers.

using CGFloat = double;

struct CGPoint {
    CGFloat x { 0 };
    CGFloat y { 0 };

    bool operator==(const CGPoint&) const = default;
};

struct CGSize {
    CGFloat width { 0 };
    CGFloat height { 0 };

    bool operator==(const CGSize&) const = default;
};

struct CGRect {
    CGPoint origin;
    CGSize size;

    bool operator==(const CGRect&) const = default;
};

struct UIEdgeInsets {
    CGFloat top { 0 };
    CGFloat left { 0 };
    CGFloat bottom { 0 };
    CGFloat right { 0 };

    bool operator==(const UIEdgeInsets&) const = default;
};

// x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct CGAffineTransform {
    CGFloat a { 1 };
    CGFloat b { 0 };
    CGFloat c { 0 };
    CGFloat d { 1 };
    CGFloat tx { 0 };
    CGFloat ty { 0 };

    bool operator==(const CGAffineTransform&) const = default;
};

// Row-vector convention, as the platform's: a point is [x y z 1] times the matrix.
struct CATransform3D {
    CGFloat m11 { 1 }, m12 { 0 }, m13 { 0 }, m14 { 0 };
    CGFloat m21 { 0 }, m22 { 1 }, m23 { 0 }, m24 { 0 };
    CGFloat m31 { 0 }, m32 { 0 }, m33 { 1 }, m34 { 0 };
    CGFloat m41 { 0 }, m42 { 0 }, m43 { 0 }, m44 { 1 };

    bool operator==(const CATransform3D&) const = default;
};

inline constexpr CGPoint CGPointZero {};
inline constexpr CGSize CGSizeZero {};
inline constexpr CGRect CGRectZero {};
// The rect of nothing: the answer of an empty intersection.
extern const CGRect CGRectNull;
inline constexpr UIEdgeInsets UIEdgeInsetsZero {};
inline constexpr CGAffineTransform CGAffineTransformIdentity {};
inline constexpr CATransform3D CATransform3DIdentity {};

inline constexpr CGPoint CGPointMake(CGFloat x, CGFloat y) { return { x, y }; }
inline constexpr CGSize CGSizeMake(CGFloat width, CGFloat height) { return { width, height }; }
inline constexpr CGRect CGRectMake(CGFloat x, CGFloat y, CGFloat width, CGFloat height)
{
    return { { x, y }, { width, height } };
}
inline constexpr UIEdgeInsets UIEdgeInsetsMake(CGFloat top, CGFloat left, CGFloat bottom, CGFloat right)
{
    return { top, left, bottom, right };
}

inline bool CGPointEqualToPoint(CGPoint a, CGPoint b) { return a == b; }
inline bool CGSizeEqualToSize(CGSize a, CGSize b) { return a == b; }
bool CGRectEqualToRect(const CGRect& a, const CGRect& b);
inline bool UIEdgeInsetsEqualToEdgeInsets(const UIEdgeInsets& a, const UIEdgeInsets& b) { return a == b; }

CGRect CGRectStandardize(const CGRect&);
CGFloat CGRectGetMinX(const CGRect&);
CGFloat CGRectGetMidX(const CGRect&);
CGFloat CGRectGetMaxX(const CGRect&);
CGFloat CGRectGetMinY(const CGRect&);
CGFloat CGRectGetMidY(const CGRect&);
CGFloat CGRectGetMaxY(const CGRect&);
CGFloat CGRectGetWidth(const CGRect&);
CGFloat CGRectGetHeight(const CGRect&);
bool CGRectIsNull(const CGRect&);
// True for the null rect and for a rect of zero width or height.
bool CGRectIsEmpty(const CGRect&);
// The right and bottom edges are outside, as on the platform.
bool CGRectContainsPoint(const CGRect&, CGPoint);
bool CGRectContainsRect(const CGRect& outer, const CGRect& inner);
bool CGRectIntersectsRect(const CGRect&, const CGRect&);
CGRect CGRectIntersection(const CGRect&, const CGRect&);
CGRect CGRectUnion(const CGRect&, const CGRect&);
CGRect CGRectInset(const CGRect&, CGFloat dx, CGFloat dy);
CGRect CGRectOffset(const CGRect&, CGFloat dx, CGFloat dy);
// The smallest rect of whole numbers that holds the rect.
CGRect CGRectIntegral(const CGRect&);
CGRect UIEdgeInsetsInsetRect(const CGRect&, const UIEdgeInsets&);

// The platform's texts of geometry, "{x, y}", "{w, h}" and "{{x, y}, {w, h}}", numbers as "%g" writes them.
std::string NSStringFromCGPoint(CGPoint);
std::string NSStringFromCGSize(CGSize);
std::string NSStringFromCGRect(const CGRect&);
std::string NSStringFromUIEdgeInsets(const UIEdgeInsets&);
// The rectangle of such a text; the zero rectangle for a text of another form.
CGRect CGRectFromString(const std::string& text);

CGAffineTransform CGAffineTransformMake(CGFloat a, CGFloat b, CGFloat c, CGFloat d, CGFloat tx, CGFloat ty);
CGAffineTransform CGAffineTransformMakeTranslation(CGFloat tx, CGFloat ty);
CGAffineTransform CGAffineTransformMakeScale(CGFloat sx, CGFloat sy);
// Angle in radians; positive turns from the x axis towards the y axis (clockwise on screen).
CGAffineTransform CGAffineTransformMakeRotation(CGFloat angle);
// Each of these applies its change before the given transform: translate(t, x, y) = translation × t.
CGAffineTransform CGAffineTransformTranslate(const CGAffineTransform&, CGFloat tx, CGFloat ty);
CGAffineTransform CGAffineTransformScale(const CGAffineTransform&, CGFloat sx, CGFloat sy);
CGAffineTransform CGAffineTransformRotate(const CGAffineTransform&, CGFloat angle);
// t1 then t2.
CGAffineTransform CGAffineTransformConcat(const CGAffineTransform& t1, const CGAffineTransform& t2);
// A transform that cannot be inverted is answered unchanged, as on the platform.
CGAffineTransform CGAffineTransformInvert(const CGAffineTransform&);
bool CGAffineTransformIsIdentity(const CGAffineTransform&);
inline bool CGAffineTransformEqualToTransform(const CGAffineTransform& a, const CGAffineTransform& b) { return a == b; }
CGPoint CGPointApplyAffineTransform(CGPoint, const CGAffineTransform&);
CGSize CGSizeApplyAffineTransform(CGSize, const CGAffineTransform&);
// The bounding box of the transformed rect.
CGRect CGRectApplyAffineTransform(const CGRect&, const CGAffineTransform&);

CATransform3D CATransform3DMakeTranslation(CGFloat tx, CGFloat ty, CGFloat tz);
CATransform3D CATransform3DMakeScale(CGFloat sx, CGFloat sy, CGFloat sz);
// Angle in radians about the axis (x, y, z); a zero axis gives the identity.
CATransform3D CATransform3DMakeRotation(CGFloat angle, CGFloat x, CGFloat y, CGFloat z);
CATransform3D CATransform3DTranslate(const CATransform3D&, CGFloat tx, CGFloat ty, CGFloat tz);
CATransform3D CATransform3DScale(const CATransform3D&, CGFloat sx, CGFloat sy, CGFloat sz);
CATransform3D CATransform3DRotate(const CATransform3D&, CGFloat angle, CGFloat x, CGFloat y, CGFloat z);
// a then b.
CATransform3D CATransform3DConcat(const CATransform3D& a, const CATransform3D& b);
bool CATransform3DIsIdentity(const CATransform3D&);
inline bool CATransform3DEqualToTransform(const CATransform3D& a, const CATransform3D& b) { return a == b; }
CATransform3D CATransform3DMakeAffineTransform(const CGAffineTransform&);
// True when the transform has no depth or perspective part (m34 and friends are zero).
bool CATransform3DIsAffine(const CATransform3D&);
// The 2D part; meaningful when CATransform3DIsAffine.
CGAffineTransform CATransform3DGetAffineTransform(const CATransform3D&);
