/*
 * Checks how FormText splits a query-like text into named values under different syntaxes, and how
 * its lookups and unquoted() read the result. The table runs one text per row through fields();
 * the second test goes through the lookups by name, where repeated names and names inside other
 * names matter.
 */
#include "platform/core/FormText.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(FormText, EachSyntaxSplitsNamesAndValuesAsItSays)
{
    using Field = FormText::Field;
    using Syntax = FormText::Syntax;
    struct Row {
        const char* name;
        const char* text;
        Syntax syntax;
        std::vector<Field> fields;
    };
    // The first three rows read nearly the same text, so their results differ by the valueEnd
    // rule: "a=b=c" gives "b=c", then "b", then the empty value, since it splits into three parts.
    const Row rows[] = {
        { "values run to the field's end", "a=b=c&d=", {}, { { "a", "b=c" }, { "d", "" } } },
        { "values end at the next equals", "a=b=c&d=", { .valueEnd = FormText::ValueEnd::AtNextEquals },
            { { "a", "b" }, { "d", "" } } },
        { "only a field of two parts has a value", "a=b=c&d=e", { .valueEnd = FormText::ValueEnd::OnlyOfTwoParts },
            { { "a", "" }, { "d", "e" } } },
        { "bare names and empty fields are skipped", "a&&=x&", {}, { { "", "x" } } },
        { "or kept with the empty value", "a&&b=1", { .bareName = FormText::BareName::EmptyValue },
            { { "a", "" }, { "", "" }, { "b", "1" } } },
        { "escapes decoded after the split, a bad one kept", "a%3D=%26&b=%zz",
            { .decoding = FormText::Decoding::PercentOrAsReceived }, { { "a=", "&" }, { "b", "%zz" } } },
        { "a form's plus is a space; a field that does not decode and an empty one go", "a=1+2%2B3&&b=%zz&c",
            { .decoding = FormText::Decoding::Form, .bareName = FormText::BareName::EmptyValue },
            { { "a", "1 2+3" }, { "c", "" } } },
        { "another separator", "a=1,b=2&c=3", { .separator = ',' }, { { "a", "1" }, { "b", "2&c=3" } } },
        { "nothing at all", "", {}, {} },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FormText(row.text, row.syntax).fields(), row.fields);
    }
}

TEST(FormText, ANameIsReadByItselfFoundOrNot)
{
    // "xerrorCode" ends in "errorCode" and the value of msg contains "code=", so a plain substring
    // search would find a wrong field in both places.
    FormText text("xerrorCode=36&code=1&code=2&msg=code=3");
    EXPECT_EQ(text.value("code"), "2") << "a later field replaces an earlier one";
    EXPECT_EQ(text.firstValue("code"), "1");
    EXPECT_EQ(text.value("errorCode"), std::nullopt);
    EXPECT_FALSE(text.contains("errorCode"));
    EXPECT_TRUE(text.contains("msg"));
    EXPECT_EQ(text.object(), (Json { { "xerrorCode", "36" }, { "code", "2" }, { "msg", "code=3" } }));

    // A loop over a reading in place walks fields that are still there.
    std::vector<std::string> names;
    // Before C++23 the FormText temporary is gone when the loop body runs, so a reference into it
    // would dangle.
    for (auto& field : FormText("a=1&b=2").fields())
        names.push_back(field.name + field.value);
    EXPECT_EQ(names, (std::vector<std::string> { "a1", "b2" }));

    EXPECT_EQ(FormText::unquoted(R"("S==")"), "S==");
    // A missing closing quote costs nothing, while in the next case the text ends at the first
    // closing quote and the rest is dropped.
    EXPECT_EQ(FormText::unquoted(R"("open)"), "open");
    EXPECT_EQ(FormText::unquoted(R"("a"b")"), "a");
    EXPECT_EQ(FormText::unquoted("plain"), "plain");
}
