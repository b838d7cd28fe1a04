/*
 * Checks arithmetic and casts that stop at a type's nearest limit where plain ones would overflow
 * or wrap. The cases are mostly tables: a row holds a value or a result and what is expected of
 * it, and a loop compares them with the row named in the trace.
 */
#include "platform/core/Saturating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

TEST(Saturating, ResultsBeyondTheRangeStayAtTheNearestLimit)
{
    constexpr auto most = std::numeric_limits<long long>::max();
    constexpr auto least = std::numeric_limits<long long>::min();
    // The range reaches one further down than up. So the largest plus the least is -1, within
    // range, while zero minus the least would be 2^63, one past the largest, and is held there.
    struct Case {
        const char* name;
        long long result;
        long long expected;
    } cases[] = {
        { "sum in range", saturatingAdd(40LL, 2LL), 42 },
        { "sum of two largest", saturatingAdd(most, most), most },
        { "sum past the least", saturatingAdd(least, -1LL), least },
        { "largest and least cancel", saturatingAdd(most, least), -1 },
        { "difference in range", saturatingSubtract(5LL, 7LL), -2 },
        { "least minus one", saturatingSubtract(least, 1LL), least },
        { "zero minus the least", saturatingSubtract(0LL, least), most },
        { "largest minus a negative", saturatingSubtract(most, -1LL), most },
        { "product in range", saturatingMultiply(-6LL, 7LL), -42 },
        { "product past the largest", saturatingMultiply(most, 2LL), most },
        { "negative product past the least", saturatingMultiply(most, -2LL), least },
        { "two negatives past the largest", saturatingMultiply(least, -1LL), most },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.result, row.expected);
    }
    // The true sum, 8000000000, is above the 32-bit limit of 4294967295; wrapping would give
    // 3705032704.
    EXPECT_EQ(saturatingAdd<std::uint32_t>(4000000000U, 4000000000U), std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(saturatingSubtract<std::uint32_t>(1U, 2U), 0U);
}

TEST(Saturating, ANumberCastToANarrowerTypeStaysAtTheNearestLimit)
{
    constexpr auto most = std::numeric_limits<long long>::max();
    constexpr auto least = std::numeric_limits<long long>::min();
    constexpr auto intMost = std::numeric_limits<int>::max();
    constexpr auto intLeast = std::numeric_limits<int>::min();
    // 2^63 is the delicate row: the largest long long, turned into a double, rounds up to that
    // same number, so a "greater than" check alone would let it through to a conversion that C++
    // leaves undefined. Fractions are cut towards zero, as -2.9 to -2.
    const struct {
        double value;
        long long asLongLong;
        int asInt;
        unsigned asUnsigned;
    } doubles[] = {
        { 1e99, most, intMost, std::numeric_limits<unsigned>::max() },
        { -1e99, least, intLeast, 0 },
        { 3e9, 3000000000, intMost, 3000000000U },
        { -3e9, -3000000000, intLeast, 0 },
        { std::nan(""), -1, -1, 7 },
        { 9223372036854775808.0, most, intMost, std::numeric_limits<unsigned>::max() },
        { -9223372036854775808.0, least, intLeast, 0 },
        { std::numeric_limits<double>::infinity(), most, intMost, std::numeric_limits<unsigned>::max() },
        { -2.9, -2, -2, 0 },
        { 42.7, 42, 42, 42 },
    };
    for (const auto& row : doubles) {
        SCOPED_TRACE(row.value);
        // The second argument is the answer for NaN. The -1 and 7 used here differ from the
        // default 0, so the NaN row shows that they were taken.
        EXPECT_EQ(saturatingCast<long long>(row.value, -1LL), row.asLongLong);
        EXPECT_EQ(saturatingCast<int>(row.value, -1), row.asInt);
        EXPECT_EQ(saturatingCast<unsigned>(row.value, 7U), row.asUnsigned);
    }
    EXPECT_EQ(saturatingCast<int>(std::nan("")), 0) << "NaN reads as 0 unless told otherwise";

    const struct {
        long long value;
        int asInt;
        std::uint32_t asUnsigned;
    } integers[] = {
        { 3000000000, intMost, 3000000000U },
        { -3000000000, intLeast, 0 },
        { most, intMost, std::numeric_limits<std::uint32_t>::max() },
        { least, intLeast, 0 },
        { 4294967298, intMost, std::numeric_limits<std::uint32_t>::max() },
        { -5, -5, 0 },
        { 12, 12, 12 },
    };
    // 4294967298 is 2^32 + 2, which a plain cast to 32 bits would turn into 2; here it stops at
    // the limit.
    for (const auto& row : integers) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(saturatingCast<int>(row.value), row.asInt);
        EXPECT_EQ(saturatingCast<std::uint32_t>(row.value), row.asUnsigned);
    }
    // 2^63 does not fit a signed 64-bit type; read bit for bit it would be the least value, at the
    // opposite end.
    EXPECT_EQ(saturatingCast<long long>(9223372036854775808ULL), most);
    EXPECT_EQ(saturatingCast<int>(std::numeric_limits<unsigned long long>::max()), intMost);
}
