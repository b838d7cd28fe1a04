/*
 * Checks that objectsOf keeps the dictionaries of a JSON list in their order and drops the other
 * elements.
 */
#include "src/foundation/ReplyList.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

TEST(ReplyList, OnlyTheDictionariesOfAListMakeRows)
{
    struct Row {
        const char* name;
        Json list;
        Json objects;
    };
    // A dictionary inside a nested list is not lifted out, an empty one still counts, and input
    // that is no list gives an empty list instead of null.
    const Row rows[] = {
        { "dictionaries", Json::parse(R"([{"a":1},{}])"), Json::parse(R"([{"a":1},{}])") },
        { "other kinds among them", Json::parse(R"([1,{"a":1},"x",null,[{"b":2}],true,{"c":3}])"),
            Json::parse(R"([{"a":1},{"c":3}])") },
        { "no dictionary", Json::parse(R"(["x",2])"), Json::array() },
        { "no list", Json::parse(R"({"a":1})"), Json::array() },
        { "nothing", Json(), Json::array() },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ReplyList::objectsOf(row.list), row.objects);
    }
}
