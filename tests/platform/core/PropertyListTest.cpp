/*
 * Checks the property list reader and writer against each other, in memory and through a file in
 * the sandbox, then the reader alone on hand-written XML. Refusals show as an empty or false
 * answer, successes by comparing whole Json values.
 */
#include "platform/core/PropertyList.h"
#include "platform/core/Sandbox.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

TEST(PropertyList, ValuesSurviveARoundTrip)
{
    Json value = {
        { "name", "购物 & <more>" },
        { "spaces", "  " },
        { "count", -42 },
        { "big", 18446744073709551615ull },
        { "ratio", 0.1 },
        { "on", true },
        { "off", false },
        { "list", Json::array({ 1, "two", Json::object(), Json::array() }) },
        { "nested", { { "empty", "" } } },
    };
    auto xml = PropertyList::toXml(value);
    ASSERT_TRUE(xml);
    // The comparison covers nesting and exact numbers: 18446744073709551615 is 2^64 - 1, beyond a
    // signed 64-bit integer, so the reader has to keep it unsigned.
    EXPECT_EQ(PropertyList::parseXml(*xml), value);

    auto path = Sandbox::documentsPath() + "/list.plist";
    ASSERT_TRUE(PropertyList::writeFile(path, value));
    EXPECT_EQ(PropertyList::readFile(path), value);
}

TEST(PropertyList, DatesAndDataReadAsText)
{
    auto parsed = PropertyList::parseXml(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//x//DTD PLIST 1.0//EN" "plist.dtd">
<plist version="1.0">
<array>
    <date>2015-06-01T08:30:00Z</date>
    <data>
    aGVs
    bG8=
    </data>
    <real>2.5</real>
    <integer>7</integer>
</array>
</plist>)");
    // Line breaks and indentation inside the data are dropped, so "aGVs" and "bG8=" join into one
    // text, which stays in base64.
    EXPECT_EQ(parsed, Json::array({ "2015-06-01T08:30:00Z", "aGVsbG8=", 2.5, 7 }));
}

TEST(PropertyList, MalformedListsAndNullsAreRefused)
{
    const char* malformed[] = {
        "",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><string>a</string><string>b</string></dict></plist>",
        "<plist><integer>12x</integer></plist>",
        "<plist><real>abc</real></plist>",
        "<plist><data>!!!</data></plist>",
        "<plist><unknown/></plist>",
        "<plist><string>a</string><string>b</string></plist>",
        "<dict></dict>",
        "<plist><array><string>open</array></plist>",
    };
    for (const char* text : malformed) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(PropertyList::parseXml(text));
    }

    std::string deep;
    for (int level = 0; level < 100000; ++level)
        deep += "<array>";
    // A hundred thousand nested arrays must still end in a plain refusal; a reader that recursed
    // without a depth limit could exhaust the stack here.
    EXPECT_FALSE(PropertyList::parseXml("<plist>" + deep + "</plist>"));

    EXPECT_FALSE(PropertyList::toXml(Json { { "a", nullptr } }));
    EXPECT_FALSE(PropertyList::writeFile(Sandbox::documentsPath() + "/null.plist", nullptr));
}
