#include "platform/core/Saturating.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

TEST(Saturating, ResultsBeyondTheRangeStayAtTheNearestLimit)
{
    constexpr auto most = std::numeric_limits<long long>::max();
    constexpr auto least = std::numeric_limits<long long>::min();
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
    EXPECT_EQ(saturatingAdd<std::uint32_t>(4000000000U, 4000000000U), std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(saturatingSubtract<std::uint32_t>(1U, 2U), 0U);
}
