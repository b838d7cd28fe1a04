/*
 * Checks setters that get their target field as a member pointer in the template arguments and
 * their value from a list of loosely typed arguments. In the cases tried, a value of the wrong
 * kind or an empty list clears the field instead of leaving its old content.
 */
#include "src/foundation/NamedSetters.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

struct Base {
    // Starts non-empty so that a setter that does nothing fails the rows expecting an empty text.
    std::string prop27 { "before" };
};

struct Screen : Base {
    std::string name { "before" };
    Json list { Json::array({ 1 }) };
};

}

TEST(NamedSetters, ATextIsTakenAsItIsAndAnythingElseEmptiesTheField)
{
    struct Case {
        const char* label;
        Values arguments;
        std::string expected;
    };
    const Case cases[] = {
        { "text", { Value("订单") }, "订单" },
        { "number", { Value(3LL) }, "" },
        { "null marker", { Value(NullMarker {}) }, "" },
        { "no argument", {}, "" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.label);
        Screen screen;
        NamedSetters::setText<Screen, &Screen::name>(screen, row.arguments);
        // A field the screen inherits is set the same way.
        NamedSetters::setText<Screen, &Screen::prop27>(screen, row.arguments);
        EXPECT_EQ(screen.name, row.expected);
        EXPECT_EQ(screen.prop27, row.expected);
    }
}

TEST(NamedSetters, AListTakesTheJsonValueAndFallsBackToAnEmptyArray)
{
    Screen screen;
    NamedSetters::setList<Screen, &Screen::list>(screen, { Value(Json::array({ "a", "b" })) });
    EXPECT_EQ(screen.list, Json::array({ "a", "b" }));
    NamedSetters::setList<Screen, &Screen::list>(screen, {});
    EXPECT_EQ(screen.list, Json::array());
    // Filled again because the call before emptied it; without this the null object case would
    // pass even if nothing were set.
    screen.list = Json::array({ 1 });
    NamedSetters::setList<Screen, &Screen::list>(screen, { Value(Ref<NSObject>()) });
    EXPECT_EQ(screen.list, Json::array());
}
