#include "platform/core/Json.h"
#include "platform/core/Value.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

TEST(JsonDescription, DescribesNumbersAsThePlatformDoes)
{
    struct Case {
        Json value;
        const char* expected;
    } cases[] = {
        { Json(7), "7" },
        { Json(-7), "-7" },
        { Json(18446744073709551615ULL), "18446744073709551615" },
        { Json(0.1), "0.1" },
        { Json(0.1 + 0.2), "0.3" },
        { Json(2.0), "2" },
        { Json(1.0 / 3.0), "0.3333333333333333" },
        { Json(1e21), "1e+21" },
        { Json(true), "1" },
        { Json(false), "0" },
        { Json("文字"), "文字" },
        { Json(), "<null>" },
        { Json { { "b", 1 }, { "a", 2 } }, "{\"a\":2,\"b\":1}" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.value.dump());
        EXPECT_EQ(JsonDescription::describe(row.value), row.expected);
    }
}

TEST(JsonDescription, ParseRefusesMalformedTextWithoutThrowing)
{
    EXPECT_EQ(JsonDescription::parse("{\"a\":[1,2]}").value()["a"][1], 2);
    EXPECT_FALSE(JsonDescription::parse("{\"a\":"));
    EXPECT_FALSE(JsonDescription::parse(""));
}

TEST(Value, KeepsNothingNullMarkerAndJsonNullApart)
{
    Value nothing;
    Value marker(NullMarker {});
    Value jsonNull(Json(nullptr));
    EXPECT_TRUE(nothing.isNothing());
    EXPECT_FALSE(nothing.isNullMarker());
    EXPECT_TRUE(marker.isNullMarker());
    EXPECT_FALSE(marker.isJson());
    EXPECT_TRUE(jsonNull.isJson());
    EXPECT_TRUE(jsonNull.json()->is_null());
    EXPECT_FALSE(Value(Ref<NSObject>()).isObject()) << "a null object is nothing";
}
