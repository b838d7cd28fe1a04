/*
 * Checks the collection helpers, the JSON readers and writers, and the posting of notifications to
 * the main thread. The collection helpers run on vectors and on JSON arrays alike, and are given
 * bad indexes, null values and missing callbacks, which they must take without failing. The
 * writers are compared with fixed text and with the JSON library's own output. The notification
 * test uses real threads and turns the main run loop itself, so the order of its steps matters.
 */
#include "src/foundation/TLBExtensionCollection.h"
#include "src/foundation/TLBExtensionNotification.h"
#include "src/foundation/TLBJsonReq.h"
#include "src/foundation/TuloJSON.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSRunLoop.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace TLBExtension;

namespace {

// A minimal object to be held through Ref, so the helpers can be tested on elements that may be
// null.
class Item final : public NSObject {
    TULO_OBJECT(Item, NSObject)
public:
    explicit Item(int number)
        : number(number)
    {
    }
    int number;
};

}

TEST(TLBExtensionCollection, ElementAccessAndCallbacks)
{
    std::vector<int> numbers { 1, 2, 3, 4 };
    // An assertion, not an expectation, because the next line dereferences the pointer.
    ASSERT_NE(tlObjectAtIndex(numbers, 3), nullptr);
    EXPECT_EQ(*tlObjectAtIndex(numbers, 3), 4);
    EXPECT_EQ(tlObjectAtIndex(numbers, 4), nullptr);
    EXPECT_EQ(tlObjectAtIndex(Json { { "a", 1 } }, 0), nullptr) << "a dictionary is no array";
    EXPECT_EQ(*tlObjectAtIndex(Json::parse("[7]"), 0), 7);

    auto isEven = [](int n) { return n % 2 == 0; };
    // A std::function with no target throws when called, so the helpers have to look for that
    // before the first element.
    std::function<bool(int)> missing;
    EXPECT_TRUE(some(numbers, isEven));
    EXPECT_FALSE(every(numbers, isEven));
    EXPECT_TRUE(every(std::vector<int> { 2, 4 }, isEven));
    // This differs from std::all_of, which answers true for an empty range.
    EXPECT_FALSE(every(std::vector<int> {}, isEven)) << "an empty array is not all even";
    EXPECT_FALSE(some(std::vector<int> {}, isEven));
    EXPECT_FALSE(some(numbers, missing));
    EXPECT_FALSE(every(numbers, missing));

    std::vector<Ref<Item>> items { std::make_shared<Item>(1), std::make_shared<Item>(2) };
    // A null result is left out of the new array, so map also filters: item 1 is odd and stays,
    // item 2 gives null and goes.
    auto odd = map(items, [](const Ref<Item>& item) { return item->number % 2 ? item : nullptr; });
    EXPECT_EQ(odd, std::vector<Ref<Item>> { items[0] });
    // For JSON the callback says "leave out" with nullopt. 1 and 2 become 2 and 4, and the null
    // element adds nothing, so the result is shorter than the input.
    auto doubled = map(Json::parse("[1, 2, null]"), [](const Json& value) -> std::optional<Json> {
        if (!value.is_number())
            return std::nullopt;
        return value.get<int>() * 2;
    });
    EXPECT_EQ(doubled, Json::parse("[2, 4]"));
    EXPECT_TRUE(map(numbers, std::function<std::optional<int>(int)>()).empty());

    // The start value takes part in the sum: 10 + 1 + 2 + 3 + 4 = 20.
    EXPECT_EQ(reduce(
                  numbers, [](int sum, int n) { return sum + n; }, 10),
        20);
    EXPECT_EQ(reduce(numbers, std::function<int(int, int)>(), 10), 10);
}

TEST(TLBExtensionCollection, FilterCopiesOrFiltersInPlace)
{
    auto isEven = [](int n) { return n % 2 == 0; };
    // Being const selects the copying form of filter; the same call on a non-const array changes
    // that array.
    const std::vector<int> fixed { 1, 2, 3, 4 };
    EXPECT_EQ(filter(fixed, isEven), (std::vector<int> { 2, 4 }));
    EXPECT_EQ(fixed.size(), 4u);

    std::vector<int> growable { 1, 2, 3, 4 };
    auto& result = filter(growable, isEven);
    // The addresses are compared to show that the result is the caller's own array and not an
    // equal copy.
    EXPECT_EQ(&result, &growable);
    EXPECT_EQ(growable, (std::vector<int> { 2, 4 }));

    // The in-place form removes every element equal to a rejected one, whatever the test said of it.
    Json values = Json::parse(R"(["a", "b", "a"])");
    int seen = 0;
    // The counter rejects only the first element looked at, "a". The second "a" passes the test,
    // yet goes too because it equals the rejected one, which leaves just "b".
    filter(values, [&seen](const Json&) { return seen++ != 0; });
    EXPECT_EQ(values, Json::parse(R"(["b"])"));

    std::vector<int> all { 1, 2 };
    filter(all, std::function<bool(int)>());
    EXPECT_TRUE(all.empty()) << "a missing test keeps nothing";
}

TEST(TLBExtensionCollection, MovesReplacementsAndRemovalsTolerateBadIndexes)
{
    struct Case {
        size_t from;
        size_t to;
        std::vector<std::string> expected;
    };
    // The target is the index the element has once the move is done: 0 to 2 takes "a" out and puts
    // it behind "c". With three elements, index 3 is out of range as source or as target, and such
    // a move leaves the array alone.
    const Case cases[] = {
        { 0, 2, { "b", "c", "a" } },
        { 2, 0, { "c", "a", "b" } },
        { 0, 1, { "b", "a", "c" } },
        { 1, 3, { "a", "b", "c" } },
        { 3, 0, { "a", "b", "c" } },
        { 1, 1, { "a", "b", "c" } },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.from) + " to " + std::to_string(test.to));
        std::vector<std::string> array { "a", "b", "c" };
        tlMoveObjectFromIndex(array, test.from, test.to);
        EXPECT_EQ(array, test.expected);
    }

    std::vector<Ref<Item>> items { std::make_shared<Item>(1), std::make_shared<Item>(2) };
    auto replacement = std::make_shared<Item>(3);
    // Neither this null replacement nor the next one, at an index equal to the size, has an
    // effect, so item 2 is still in place.
    tlReplaceObjectAtIndex(items, 1, nullptr);
    tlReplaceObjectAtIndex(items, 2, replacement);
    EXPECT_EQ(items[1]->number, 2);
    tlReplaceObjectAtIndex(items, 1, replacement);
    EXPECT_EQ(items[1], replacement);
    // Index 2 is past the end and is ignored; the removal after it takes item 1 and leaves the
    // replacement alone.
    tlRemoveObjectAtIndex(items, 2);
    tlRemoveObjectAtIndex(items, 0);
    EXPECT_EQ(items, std::vector<Ref<Item>> { replacement });

    Json array = Json::parse("[1, 2, 3]");
    tlMoveObjectFromIndex(array, 0, 2);
    tlRemoveObjectAtIndex(array, 5);
    EXPECT_EQ(array, Json::parse("[2, 3, 1]"));
}

TEST(TLBExtensionCollection, ReplyValuesAndStoredPairs)
{
    auto reply = Json::parse(R"({"count": 5, "name": "x", "none": null})");
    EXPECT_EQ(tlObjectStrForKey(reply, "count"), Json(5)) << "the value itself, not its text";
    EXPECT_EQ(tlObjectStrForKey(reply, "name"), Json("x"));
    // A null value reads like a missing key, so a caller can't tell the two apart.
    EXPECT_EQ(tlObjectStrForKey(reply, "none"), Json(""));
    EXPECT_EQ(tlObjectStrForKey(reply, "missing"), Json(""));
    EXPECT_EQ(tlObjectStrForKey(Json(), "missing"), Json(""));

    Json parameters;
    // An absent value stores no key at all, whereas the JSON null given for "empty" is a value and
    // is stored. The variable starts as JSON null and becomes a dictionary through these calls.
    tlSetObject(parameters, std::nullopt, "gpsLongitude");
    tlSetObject(parameters, Json("121.5"), "gpsLatitude");
    tlSetObject(parameters, Json(), "empty");
    EXPECT_EQ(parameters, Json::parse(R"({"gpsLatitude": "121.5", "empty": null})"));
    Json text = "not a dictionary";
    // Setting a key on something that is no dictionary must leave it as it is, not replace it.
    tlSetObject(text, Json(1), "key");
    EXPECT_EQ(text, Json("not a dictionary"));
}

TEST(TLBExtensionCollection, LenientJsonReading)
{
    struct Case {
        const char* name;
        std::string data;
        std::optional<Json> expected;
    };
    // Only a dictionary or array is parsed; "5" comes back as the text 5 and not as a number. The
    // bad escape is read as a literal backslash followed by uZZ. Text that still cannot be parsed
    // is returned whole, and nullopt is left for data that is empty or not UTF-8.
    const Case cases[] = {
        { "dictionary", R"({"a": [1]})", Json::parse(R"({"a": [1]})") },
        { "plain text", "abc", Json("abc") },
        { "lone value", "5", Json("5") },
        { "bad escape", R"({"a": "\uZZ"})", Json::parse(R"({"a": "\\uZZ"})") },
        { "broken", "{\"a\":", Json("{\"a\":") },
        { "empty", "", std::nullopt },
        { "not utf-8", "\xff\xfe", std::nullopt },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(tlJsonSerialization(test.data), test.expected);
    }
}

TEST(TLBExtensionCollection, PrettyAndCompactJsonText)
{
    // The keys are given as b, a, c, and both written forms must sort them.
    auto value = Json::parse(R"({"b": [1, "两"], "a": {}, "c": {"d": true}})");
    // The form has a space on both sides of the colon and keeps an empty dictionary on one line.
    // The library's own indented output writes no space before the colon, so dump(2) cannot stand
    // in for it here.
    const std::string pretty = "{\n"
                               "  \"a\" : {},\n"
                               "  \"b\" : [\n"
                               "    1,\n"
                               "    \"两\"\n"
                               "  ],\n"
                               "  \"c\" : {\n"
                               "    \"d\" : true\n"
                               "  }\n"
                               "}";
    EXPECT_EQ(TuloJSON::prettyJSONString(value), pretty);
    EXPECT_EQ(TLBJsonReq::JSONStringWithOption(value, 1), pretty) << "the option changes nothing";
    EXPECT_EQ(TLBJsonReq::reqJsonRepresentation(value), pretty);
    EXPECT_EQ(tlStringSerialization(value), pretty);
    EXPECT_EQ(TuloJSON::JSONRepresentation(value), R"({"a":{},"b":[1,"两"],"c":{"d":true}})");

    // A bare text or number at the top level is refused by both writers, just as JSONValue refuses
    // "5" when reading.
    EXPECT_EQ(TuloJSON::JSONRepresentation(Json("text")), std::nullopt);
    EXPECT_EQ(TuloJSON::prettyJSONString(Json(5)), std::nullopt);
    EXPECT_EQ(TuloJSON::prettyJSONString(Json { { "k\"\n\x01", Json::array({ 1.5, nullptr, -2, "\\" }) } }),
        "{\n  \"k\\\"\\n\\u0001\" : [\n    1.5,\n    null,\n    -2,\n    \"\\\\\"\n  ]\n}")
        << "keys and values are escaped as the compact form escapes them";
    // One bad byte at any depth voids the whole result; no partial text is returned. The byte 0xFF
    // never occurs in valid UTF-8.
    EXPECT_EQ(TuloJSON::prettyJSONString(Json { { "ok", { { "bad", "\xff" } } } }), std::nullopt);
    EXPECT_EQ(TuloJSON::prettyJSONString(Json { { "\xff", 1 } }), std::nullopt) << "nor a key that is not UTF-8";
    EXPECT_EQ(TuloJSON::JSONRepresentation(Json { { "bad", "\xff" } }), std::nullopt);
    // Arrays have no " : ", so at any depth the pretty form is the library's own two-space one.
    Json deep = 1;
    // Each round wraps the last value as the first of three elements, so 40 levels of indentation
    // are reached and every level also writes an empty array.
    for (int level = 0; level < 40; ++level)
        deep = Json::array({ deep, level, Json::array() });
    EXPECT_EQ(TuloJSON::prettyJSONString(deep), deep.dump(2));

    EXPECT_EQ(TuloJSON::JSONValue("[1, {\"a\": null}]"), Json::parse("[1, {\"a\": null}]"));
    EXPECT_EQ(TuloJSON::JSONValue("5"), std::nullopt);
    EXPECT_EQ(TuloJSON::JSONValue("{"), std::nullopt);
    EXPECT_EQ(TLBJsonReq::reqJsonRepresentationWithData(R"({"a":1})"), Json::parse(R"({"a":1})"));
}

TEST(TLBExtensionCollection, PrettyTextEscapesWhatTheWriterEscapesAtEveryPlaceInAKeyOrValue)
{
    // Texts are looked at eight bytes a step with the rest byte by byte: each byte that needs care is put at every
    // place of texts up to three steps long, as a key and as a value; the library's compact form says how each reads.
    const std::vector<std::string> specials { "\x01", "\x1f", "\"", "\\", " ", "!", "#", "]", "\x7f", "两", "\xff",
        "\xe4\xb8" };
    for (size_t kind = 0; kind < specials.size(); ++kind) {
        const auto& special = specials[kind];
        // The last special is the first two bytes of a three-byte character, so it stays
        // incomplete whether a "z" or the end of the text follows.
        bool isUtf8 = special != "\xff" && special != "\xe4\xb8";
        // 24 is three steps of eight. The place runs up to and including the length, so the
        // special also comes last, behind the final full step.
        for (size_t length = 0; length <= 24; ++length) {
            for (size_t place = 0; place <= length; ++place) {
                auto text = std::string(place, 'a') + special + std::string(length - place, 'z');
                SCOPED_TRACE(testing::Message() << "special " << kind << " at " << place << " of " << length + 1);
                for (bool asKey : { true, false }) {
                    Json value = asKey ? Json { { text, 1 } } : Json { { "k", text } };
                    auto written = TuloJSON::prettyJSONString(value);
                    if (!isUtf8) {
                        EXPECT_EQ(written, std::nullopt);
                        continue;
                    }
                    // Dumping a lone text gives it quoted and escaped, so only the layout around
                    // it is spelled out here.
                    auto expected = asKey ? "{\n  " + Json(text).dump() + " : 1\n}"
                                          : "{\n  \"k\" : " + Json(text).dump() + "\n}";
                    EXPECT_EQ(written, expected);
                }
            }
        }
    }
}

TEST(TLBExtensionNotification, PostsReachObserversOnTheMainThread)
{
    NSNotificationCenter otherCenter;
    std::vector<std::string> log;
    // Each entry holds the centre, the notification's name, its JSON data and the thread it
    // arrived on. The log needs no lock as long as delivery stays on the main thread, which the
    // entries themselves confirm.
    auto record = [&log](const char* where) {
        return [&log, where](const NSNotification& notification) {
            log.push_back(std::string(where) + " " + notification.name + " " + notification.userInfo.dump()
                + (NSRunLoop::isMainThread() ? " main" : " other"));
        };
    };
    auto defaultToken
        = NSNotificationCenter::defaultCenter().addObserverForName("", nullptr, nullptr, record("default"));
    auto otherToken = otherCenter.addObserverForName("", nullptr, nullptr, record("other"));

    postNotificationOnMainThreadWithName(otherCenter, "here", nullptr);
    EXPECT_EQ(log, std::vector<std::string> { "other here null main" }) << "posted at once to the given centre";

    log.clear();
    // Atomic because the poster thread sets it while the main thread reads it in the loop.
    std::atomic<bool> returned { false };
    std::thread poster([&] {
        postNotificationOnMainThreadWithName(otherCenter, "waited", nullptr, Json { { "k", 1 } }, true);
        returned = true;
    });
    // The main thread has to keep turning its loop before it joins. The post waits for delivery on
    // this thread, so joining first would leave the two threads waiting for each other.
    EXPECT_TRUE(TestSupport::runUntil([&] { return returned.load(); }));
    poster.join();
    EXPECT_EQ(log, std::vector<std::string> { "default waited {\"k\":1} main" })
        << "a post from another thread goes to the default centre";

    log.clear();
    // Joining at once is fine here, as a post that does not wait returns without delivery. The log
    // stays empty until the loop is turned below.
    std::thread([&] { postNotificationOnMainThread(otherCenter, NSNotification { "later", nullptr, Json() }); }).join();
    EXPECT_TRUE(log.empty()) << "without waiting, it is delivered when the main loop turns";
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(log, std::vector<std::string> { "default later null main" });

    // The default centre outlives this test, and its observer holds a reference to the local log,
    // so it must be removed before the log goes away.
    NSNotificationCenter::defaultCenter().removeObserver(defaultToken.get());
    otherCenter.removeObserver(otherToken.get());
}
