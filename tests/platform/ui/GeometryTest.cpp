/*
 * Compares the geometry functions with values worked out by hand: rectangles and insets first,
 * then their text forms, then the 2D and 3D transforms. The tests share no state, so their order
 * does not matter. Coordinates that come out of a quarter turn are compared within 1e-12, because
 * the cosine of a rounded π / 2 is not exactly zero.
 */
#include "platform/ui/Geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

TEST(Geometry, RectEdgesIntersectionsAndInsets)
{
    CGRect rect = CGRectMake(10, 20, 100, 50);
    EXPECT_EQ(CGRectGetMaxX(rect), 110);
    EXPECT_EQ(CGRectGetMidY(rect), 45);
    // A negative width still spans a range: x 10 with width -4 covers 6 to 10, so the smaller edge
    // is 6, not the origin.
    EXPECT_EQ(CGRectGetMinX(CGRectMake(10, 0, -4, 1)), 6);
    // Containment is half open: the origin corner belongs to the rectangle, a point on the right
    // edge at x = 110 does not.
    EXPECT_TRUE(CGRectContainsPoint(rect, CGPointMake(10, 20)));
    EXPECT_FALSE(CGRectContainsPoint(rect, CGPointMake(110, 30)));
    // The overlap runs from x 100 to 110 and from y 60 to 70, hence 10 × 10.
    EXPECT_EQ(CGRectIntersection(rect, CGRectMake(100, 60, 50, 50)), CGRectMake(100, 60, 10, 10));
    // Rectangles that merely touch along x = 110 share nothing: the answer is the null rectangle,
    // not one of zero width.
    EXPECT_TRUE(CGRectIsNull(CGRectIntersection(rect, CGRectMake(110, 20, 5, 5))));
    EXPECT_FALSE(CGRectIntersectsRect(rect, CGRectMake(110, 20, 5, 5)));
    // The null rectangle is neutral in a union, so a running union can start from it.
    EXPECT_EQ(CGRectUnion(rect, CGRectNull), rect);
    EXPECT_EQ(CGRectInset(rect, 5, 5), CGRectMake(15, 25, 90, 40));
    // Taking 60 from both sides would leave 100 - 120 = -20, and the answer is null rather than a
    // negative width.
    EXPECT_TRUE(CGRectIsNull(CGRectInset(rect, 60, 0)));
    // Insets come as top, left, bottom, right: x 10 + 2, y 20 + 1, width 100 - 2 - 4 = 94, height
    // 50 - 1 - 3 = 46.
    EXPECT_EQ(UIEdgeInsetsInsetRect(rect, UIEdgeInsetsMake(1, 2, 3, 4)), CGRectMake(12, 21, 94, 46));
    // Rounding goes outwards so that nothing is cut off: x 0.5 to 1.7 becomes 0 to 2, y 0.5 to 1.5
    // becomes 0 to 2.
    EXPECT_EQ(CGRectIntegral(CGRectMake(0.5, 0.5, 1.2, 1)), CGRectMake(0, 0, 2, 2));
    EXPECT_EQ(NSStringFromCGRect(CGRectMake(0, 0.5, 320, 568)), "{{0, 0.5}, {320, 568}}");
    EXPECT_EQ(CGRectFromString("{{0, 0.5}, {320, 568}}"), CGRectMake(0, 0.5, 320, 568));
    EXPECT_EQ(CGRectFromString("{0, 1}"), CGRect {}) << "not a rectangle";
}

TEST(Geometry, TextsWriteEachNumberAsPrintfWritesIt)
{
    auto printed = [](double value) {
        char text[64];
        std::snprintf(text, sizeof text, "%g", value);
        return std::string(text);
    };
    // The values take %g through its different forms: -0.0 keeps its sign, 1.0 / 3 is cut to six
    // digits, 1234567 turns to an exponent, and 1e-5 does so too while 0.0001 does not.
    for (double value : { 0.0, -0.0, 0.5, 1.0 / 3, 2.0 / 3 * 1000, 123456.5, 1234567.0, 1e-5, 0.0001, -42.25, 1e300,
             std::numeric_limits<double>::infinity() }) {
        SCOPED_TRACE(value);
        auto number = printed(value);
        EXPECT_EQ(NSStringFromCGRect(CGRectMake(value, 1, 2, value)), "{{" + number + ", 1}, {2, " + number + "}}");
        EXPECT_EQ(NSStringFromCGPoint(CGPointMake(value, 0)), "{" + number + ", 0}");
        EXPECT_EQ(NSStringFromCGSize(CGSizeMake(3, value)), "{3, " + number + "}");
        EXPECT_EQ(NSStringFromUIEdgeInsets(UIEdgeInsetsMake(value, 1, 2, 3)), "{" + number + ", 1, 2, 3}");
    }
}

TEST(Geometry, AffineTransformsComposeAndInvert)
{
    // By hand: (1, 1) moves to (11, 6), which scales to (22, 18). The other order would give (12,
    // 8).
    auto t = CGAffineTransformTranslate(CGAffineTransformMakeScale(2, 3), 10, 5);
    // The translation applies first, then the scale.
    EXPECT_EQ(CGPointApplyAffineTransform(CGPointMake(1, 1), t), CGPointMake(22, 18));
    // The inverse undoes the steps backwards: 22 / 2 - 10 = 1 and 18 / 3 - 5 = 1.
    auto inverse = CGAffineTransformInvert(t);
    EXPECT_EQ(CGPointApplyAffineTransform(CGPointMake(22, 18), inverse), CGPointMake(1, 1));
    EXPECT_TRUE(CGAffineTransformIsIdentity(CGAffineTransformConcat(t, inverse)));

    auto quarter = CGAffineTransformMakeRotation(M_PI / 2);
    CGPoint turned = CGPointApplyAffineTransform(CGPointMake(1, 0), quarter);
    EXPECT_NEAR(turned.x, 0, 1e-12);
    EXPECT_NEAR(turned.y, 1, 1e-12);
    // The result is the box around the turned corners: x now runs from -1 to 0 and y from 0 to 2,
    // so width and height change places.
    CGRect box = CGRectApplyAffineTransform(CGRectMake(0, 0, 2, 1), quarter);
    EXPECT_NEAR(box.origin.x, -1, 1e-12);
    EXPECT_NEAR(box.size.width, 1, 1e-12);
    EXPECT_NEAR(box.size.height, 2, 1e-12);

    // A transform without a turn maps a rectangle (as given or flipped) to the box of its mapped corners.
    for (auto transform : { CGAffineTransformIdentity, CGAffineTransformMakeTranslation(-3.5, 7),
             CGAffineTransformMakeScale(-2, 0.5), CGAffineTransformMakeScale(0, -1),
             CGAffineTransformTranslate(CGAffineTransformMakeScale(3, -2), 1, -4) }) {
        for (auto rect : { CGRectMake(1, 2, 10, 4), CGRectMake(5, 5, -3, -2), CGRectZero }) {
            // Without a turn two opposite corners settle the box. Scaling (1, 2, 10, 4) by (-2,
            // 0.5) maps them to (-2, 1) and (-22, 3): origin (-22, 1), size 20 × 2.
            CGPoint corners[] = { CGPointApplyAffineTransform(rect.origin, transform),
                CGPointApplyAffineTransform(
                    CGPointMake(rect.origin.x + rect.size.width, rect.origin.y + rect.size.height), transform) };
            CGRect mapped = CGRectApplyAffineTransform(rect, transform);
            EXPECT_DOUBLE_EQ(mapped.origin.x, std::min(corners[0].x, corners[1].x));
            EXPECT_DOUBLE_EQ(mapped.origin.y, std::min(corners[0].y, corners[1].y));
            EXPECT_DOUBLE_EQ(mapped.size.width, std::abs(corners[1].x - corners[0].x));
            EXPECT_DOUBLE_EQ(mapped.size.height, std::abs(corners[1].y - corners[0].y));
        }
    }
    EXPECT_TRUE(CGRectIsNull(CGRectApplyAffineTransform(CGRectNull, CGAffineTransformMakeScale(2, 2))));
}

TEST(Geometry, Transform3DPerspectiveAndAffineParts)
{
    CATransform3D perspective = CATransform3DIdentity;
    perspective.m34 = -1.0 / 500;
    auto tilted = CATransform3DRotate(perspective, 0.3, 1, 0, 0);
    EXPECT_FALSE(CATransform3DIsAffine(tilted));
    EXPECT_FALSE(CATransform3DIsIdentity(tilted));
    // The rotation is multiplied in front of the perspective, so m34 is scaled by cos 0.3.
    // Multiplied behind it, m34 would stay at -1 / 500.
    EXPECT_DOUBLE_EQ(tilted.m34, perspective.m34 * std::cos(0.3));

    auto affine = CGAffineTransformMakeTranslation(3, 4);
    auto lifted = CATransform3DMakeAffineTransform(affine);
    EXPECT_TRUE(CATransform3DIsAffine(lifted));
    EXPECT_EQ(CATransform3DGetAffineTransform(lifted), affine);
    // Translating a scaled transform moves in the scaled space: by 0.5 before scaling, by 1 after it.
    EXPECT_EQ(CATransform3DTranslate(CATransform3DMakeScale(2, 2, 1), 0.5, 0.5, 0),
        CATransform3DConcat(CATransform3DMakeScale(2, 2, 1), CATransform3DMakeTranslation(1, 1, 0)));
}
