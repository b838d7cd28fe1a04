/*
 * Reads one JSON value through both JsonField calls, as text and as a long long, to show that a
 * number of any size keeps its digits as text and stops at the ends of the integer range.
 */
#include "src/promotions/groupbuy/GroupBuySupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <limits>

TEST(GroupBuySupport, NumbersOfAnyRangeReadWithoutWrapping)
{
    constexpr auto most = std::numeric_limits<long long>::max();
    constexpr auto least = std::numeric_limits<long long>::min();
    struct Case {
        const char* json;
        const char* text;
        // Out-of-range values clamp: 1e30 expects most, -1e30 expects least. A fraction is cut
        // toward zero, and a string gives its leading number, so " -42abc" reads as -42.
        long long integer;
    } cases[] = {
        { "18446744073709551615", "18446744073709551615", most },
        { "-9223372036854775808", "-9223372036854775808", least },
        { "1e30", "1000000000000000000000000000000", most },
        { "-1e30", "-1000000000000000000000000000000", least },
        { "-2.5", "-2.5", -2 },
        { "\"99999999999999999999\"", "99999999999999999999", most },
        { "\" -42abc\"", " -42abc", -42 },
        { "true", "", 1 },
        { "null", "", 0 },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.json);
        auto dictionary = Json { { "n", Json::parse(row.json) } };
        EXPECT_EQ(JsonField::textOrNumber(dictionary, "n"), row.text);
        EXPECT_EQ(JsonField::longLongValue(dictionary, "n"), row.integer);
    }
}
