/*
 * Pins down how JSON is parsed, written as text, released, kept in files and read field by field
 * when a value is not of the kind the caller expects. Tables give one value a row with the result
 * of each reading, so a changed rule shows up as a changed column. The parser is instead compared
 * with the nlohmann library's own. The file tests work in temporary folders named after the
 * process and tell from the inode whether a write replaced the file.
 */
#include "platform/core/Json.h"
#include "platform/core/JsonFile.h"
#include "platform/core/JsonRelease.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Value.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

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
        // The shortest text that reads back as the same double: amounts a reply sends as numbers keep their digits,
        // where 16 rounded digits gave 8.699999999999999 and 99.90000000000001.
        { Json(8.7), "8.7" },
        { Json(99.9), "99.9" },
        { Json(12345678.99), "12345678.99" },
        { Json(199999.99), "199999.99" },
        { Json(0.125), "0.125" },
        { Json(-2.675), "-2.675" },
        // Where only 17 digits read back, the double rounded to 16.
        { Json(0.1 + 0.2), "0.3" },
        { Json(8.7 * 3), "26.1" },
        { Json(2.0), "2" },
        { Json(1.0 / 3.0), "0.3333333333333333" },
        // Laid out as "%0.16g" lays out: plain from 0.0001 up to below 10^16, with an exponent beyond.
        { Json(0.0001), "0.0001" },
        { Json(0.00001), "1e-05" },
        { Json(1000000.0), "1000000" },
        { Json(1234567890123456.0), "1234567890123456" },
        { Json(1e16), "1e+16" },
        { Json(7.859155078154275e+17), "7.859155078154275e+17" },
        { Json(1e21), "1e+21" },
        { Json(-1.5e-300), "-1.5e-300" },
        { Json(-0.0), "-0" },
        { Json(true), "1" },
        { Json(false), "0" },
        { Json("文字"), "文字" },
        { Json(), "<null>" },
        { Json { { "b", 1 }, { "a", 2 } }, "{\"a\":2,\"b\":1}" },
    };
    for (auto& row : cases) {
        // The trace is the library's own text of the value, so a failing row can be told by its
        // value; describe() itself is what is being tested and may be wrong.
        SCOPED_TRACE(row.value.dump());
        EXPECT_EQ(JsonDescription::describe(row.value), row.expected);
    }
}

TEST(JsonDescription, ParseRefusesMalformedTextWithoutThrowing)
{
    // parse() returns an optional: value() would throw here if the text were refused, while the
    // refusals below are plain empty results.
    EXPECT_EQ(JsonDescription::parse("{\"a\":[1,2]}").value()["a"][1], 2);
    EXPECT_FALSE(JsonDescription::parse("{\"a\":"));
    EXPECT_FALSE(JsonDescription::parse(""));
}

TEST(JsonDescription, ReadsIntAndFloatOfLooseValuesAsThePlatformDoes)
{
    // Both readings take the longest numeric start of a text and ignore the rest, but they stop at
    // different places. "\t3.5e2x" is 3 as an int, which ends at the dot, and 350 as a float,
    // which takes the exponent too. "1e" has no exponent digits, so it reads as 1.
    struct Case {
        Json value;
        int intValue;
        float floatValue;
    } cases[] = {
        { Json("99.9"), 99, 99.9f },
        { Json("  -12abc"), -12, -12.0f },
        { Json("+7"), 7, 7.0f },
        { Json("\t3.5e2x"), 3, 350.0f },
        { Json(".5"), 0, 0.5f },
        { Json("5."), 5, 5.0f },
        { Json("1e"), 1, 1.0f },
        { Json("abc"), 0, 0.0f },
        { Json(""), 0, 0.0f },
        { Json("-"), 0, 0.0f },
        { Json("99999999999"), 2147483647, 99999999999.0f },
        { Json("-99999999999"), -2147483647 - 1, -99999999999.0f },
        { Json("2147483648"), 2147483647, 2147483648.0f },
        { Json("-2147483648"), -2147483647 - 1, -2147483648.0f },
        { Json(15), 15, 15.0f },
        { Json(-2.7), -2, -2.7f },
        { Json(1e12), 2147483647, 1e12f },
        { Json(4294967298LL), 2147483647, 4294967298.0f },
        { Json(3000000000LL), 2147483647, 3e9f },
        { Json(-3000000000LL), -2147483647 - 1, -3e9f },
        { Json(9223372036854775808ULL), 2147483647, 9223372036854775808.0f },
        { Json(1e99), 2147483647, std::numeric_limits<float>::infinity() },
        { Json(-1e99), -2147483647 - 1, -std::numeric_limits<float>::infinity() },
        { Json(true), 1, 1.0f },
        { Json(), 0, 0.0f },
        { Json::array({ 1 }), 0, 0.0f },
        { Json::object(), 0, 0.0f },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.value.dump());
        // Values out of range stop at the nearest int and do not wrap: 4294967298 is 2^32 + 2,
        // which cut to 32 bits would read as 2, but the row expects 2147483647. The lowest int is
        // written as -2147483647 - 1 so that its literals fit an int.
        EXPECT_EQ(JsonDescription::intValue(row.value), row.intValue);
        EXPECT_EQ(JsonDescription::floatValue(row.value), row.floatValue);
    }
    // Stands outside the table because NaN equals nothing, itself included, so a float column
    // could not be compared.
    EXPECT_EQ(JsonDescription::intValue(Json(std::nan(""))), 0);
}

TEST(JsonDescription, ReadsBoolOfLooseValuesAsThePlatformDoes)
{
    // A text is true when, after spaces, a sign and zeros, it goes on with a digit from 1 to 9, or
    // when it starts with a letter such as Y or T. So "-02" is true and "0.5" is false, because
    // reading stops at the dot, while the number 0.5 is true for not being zero.
    struct Case {
        Json value;
        bool boolValue;
    } cases[] = {
        { Json("Y"), true },
        { Json("  yes"), true },
        { Json("true"), true },
        { Json("T"), true },
        { Json("N"), false },
        { Json("false"), false },
        { Json("1"), true },
        { Json("-02"), true },
        { Json("+0007 days"), true },
        { Json("0"), false },
        { Json("00"), false },
        { Json("0.5"), false },
        { Json(""), false },
        { Json("  "), false },
        { Json(0.5), true },
        { Json(0), false },
        { Json(true), true },
        { Json(false), false },
        { Json(), false },
        { Json::array({ 1 }), false },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.value.dump());
        EXPECT_EQ(JsonDescription::boolValue(row.value), row.boolValue);
    }
}

TEST(JsonDescription, ParseRefusesNestingDeeperThanTheLimit)
{
    // Builds depth openings around a single 1, so the text is well formed at any depth and a
    // refusal can only come from the nesting limit.
    auto nested = [](size_t depth, const std::string& open, const std::string& close) {
        std::string text;
        for (size_t level = 0; level < depth; ++level)
            text += open;
        text += "1";
        for (size_t level = 0; level < depth; ++level)
            text += close;
        return text;
    };
    const auto limit = JsonDescription::maximumNestingDepth;
    // The limit itself is still accepted and one level more is refused, for arrays here; the deep
    // object texts below show that objects count too.
    EXPECT_TRUE(JsonDescription::parse(nested(limit, "[", "]")));
    EXPECT_FALSE(JsonDescription::parse(nested(limit + 1, "[", "]")));
    EXPECT_TRUE(JsonDescription::parse(nested(limit, "{\"tag\":", "}")));
    EXPECT_FALSE(JsonDescription::parse(nested(50000, "{\"tag\":", "}")));
    // Never closed, so it would be refused for its form alone. What counts is that the call comes
    // back with an answer, since a parser that recursed once a bracket could run out of stack.
    EXPECT_FALSE(JsonDescription::parse(std::string(50000, '[')));
    // Brackets inside strings, escaped quotes included, are text.
    auto text = "[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]";
    auto parsed = JsonDescription::parse(text);
    ASSERT_TRUE(parsed);
    EXPECT_EQ((*parsed)[0].get<std::string>().size(), 2001u);
}

namespace {

// Whether two values hold the same kinds at every place (unsigned, signed and floating numbers apart) and are equal.
bool isSameValue(const Json& left, const Json& right)
{
    // Comes first, so that the branches below may take both sides to be of the same kind.
    if (left.type() != right.type())
        return false;
    if (left.is_object()) {
        if (left.size() != right.size())
            return false;
        // Both iterators can walk in step because the sizes are equal and the library keeps object
        // members sorted by key, whatever their order in the text.
        for (auto member = left.begin(), other = right.begin(); member != left.end(); ++member, ++other) {
            if (member.key() != other.key() || !isSameValue(*member, *other))
                return false;
        }
        return true;
    }
    if (left.is_array()) {
        if (left.size() != right.size())
            return false;
        for (size_t index = 0; index < left.size(); ++index) {
            if (!isSameValue(left[index], right[index]))
                return false;
        }
        return true;
    }
    // -0.0 equals 0.0 in floating-point comparison, so the sign bits are compared as well.
    if (left.is_number_float())
        return std::signbit(left.get<double>()) == std::signbit(right.get<double>()) && left == right;
    return left == right;
}

// The parse answers as the JSON library's own parser: the same refusals and the same values, kinds included.
void expectParsedAsTheLibraryDoes(const std::string& text)
{
    auto parsed = JsonDescription::parse(text);
    // No callback and no exceptions: a malformed text gives a discarded value, which is compared
    // with an empty optional below.
    auto expected = Json::parse(text, nullptr, false);
    // A failed ASSERT leaves this helper only, so the caller goes on with its next text. The
    // message shows at most 200 bytes, because the texts may be whole files.
    ASSERT_EQ(parsed.has_value(), !expected.is_discarded()) << text.substr(0, 200);
    if (parsed) {
        EXPECT_TRUE(isSameValue(*parsed, expected)) << text.substr(0, 200);
    }
}

}

TEST(JsonDescription, ParseAcceptsRefusesAndReadsAsTheLibraryParser)
{
    // Gathers the places where parsers tend to differ: negative zero in its spellings, numbers on
    // both sides of the 64-bit limits, overflow and underflow of a double, lone and paired
    // surrogates, a byte order mark, repeated keys, raw control characters and broken UTF-8. For
    // instance, 18446744073709551615 still fits an unsigned integer, and the next number becomes a
    // double.
    for (const std::string text : { "0", "-0", "[-0]", "[-0,1]", "{\"a\":-0}", "[-0.0]", "[-0e0]", "[-0E1]", "[0]",
             "[12,-12,1.0,1e2,1E-2,-1e-7,1.5e308]", "[1e400]", "[-1e400]", "[1e-400]", "[18446744073709551615]",
             "[18446744073709551616]", "[9223372036854775807]", "[9223372036854775808]", "[-9223372036854775808]",
             "[-9223372036854775809]", "[123456789012345678901234567890]", "[0.1,0.2,0.30000000000000004]",
             "[\"\\udc00\"]", "[\"\\ud800\"]", "[\"\\ud800\\u0041\"]", "[\"\\ud83d\\ude00\"]", "[\"\\u0000\"]",
             "[\"\\/\\b\\f\\n\\r\\t\\\"\\\\\"]", "[\"\\x\"]", "\xEF\xBB\xBF[1]", "[1] x", "[1][2]", "{\"a\":1,\"a\":2}",
             "{\"b\":{\"c\":1},\"b\":[2]}", "[\"a\x01\"]", "[01]", "[1.]", "[.5]", "[+1]", "[1,]", "{\"a\":1,}",
             "{\"a\"}", "{1:2}", " ", "", "[\"\xC3\"]", "[\"\xED\xA0\x80\"]", "[\"\xE6\x88\x91\"]", "[true,false,null]",
             "nul", "tru", "\"x\"", " [ 1 , { \"k\" : [ ] } ] ", "{\"date\":\"2026-01-05\",\"n\":-0}",
             "{\"date\":\"2026-01-05\"}", "[\"-0\"]", "\t\n\r[]" }) {
        SCOPED_TRACE(text);
        expectParsedAsTheLibraryDoes(text);
    }
    // Every reply and file of the demo store and the bundle, whole, cut short and with one byte changed.
    const char* resources = std::getenv("TULO_RESOURCES");
    // The folder comes from the environment; without it the test fails here and is not skipped.
    ASSERT_TRUE(resources);
    size_t files = 0;
    for (auto folder : { std::filesystem::path(resources), std::filesystem::path(resources) / "../demo/data" }) {
        for (auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json")
                continue;
            // Binary mode and stream buffer iterators bring the bytes in unchanged, white space
            // included.
            std::ifstream file(entry.path(), std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            SCOPED_TRACE(entry.path().string());
            ++files;
            expectParsedAsTheLibraryDoes(text);
            // Cuts at each eighth: a file of 1000 bytes is cut at 125, 250 and so on up to 875.
            // With the whole text and six replacements at each place, one file makes 1 + 7 + 42 =
            // 50 comparisons.
            for (size_t step = 1; step <= 7; ++step) {
                auto at = text.size() * step / 8;
                expectParsedAsTheLibraryDoes(text.substr(0, at));
                // Each replacement upsets something else: the quote moves where strings end, '-'
                // and '0' touch numbers, the brace the structure, the backslash the escapes, and
                // 0x80 is a UTF-8 continuation byte.
                for (char replacement : { '"', '-', '0', '}', '\\', '\x80' }) {
                    auto changed = text;
                    // Only an empty file fails this test; its text is then compared unchanged.
                    if (at < changed.size())
                        changed[at] = replacement;
                    expectParsedAsTheLibraryDoes(changed);
                }
            }
        }
    }
    // Keeps the loop from passing by finding nothing, as it would with a wrong folder.
    EXPECT_GT(files, 10u);
}

TEST(JsonDescription, ReleaseFreesAValueOfAnyShapeAndLeavesNull)
{
    // Nesting past the parser's limit, as only code can build it, is torn down too.
    Json deep = Json::array({ "leaf" });
    // Each turn moves the value so far into a new parent, an object on even levels and an array on
    // odd ones, so nothing built is copied. The extra member beside it means that a level is more
    // than a chain of single children.
    for (int level = 0; level < 3 * static_cast<int>(JsonDescription::maximumNestingDepth); ++level)
        deep = level % 2 ? Json::array({ std::move(deep), 1 }) : Json { { "inner", std::move(deep) }, { "x", "y" } };
    auto reply = JsonDescription::parse(R"({"a": [1, {"b": [[], {}, "long text beyond small storage"]}], "c": null})");
    ASSERT_TRUE(reply);
    for (auto* value : { &deep, &*reply }) {
        // A deep copy made before the release; it has to be intact afterwards, which shows that
        // release() frees this tree and nothing shared with it.
        auto shared = std::make_shared<Json>(*value);
        JsonDescription::release(*value);
        EXPECT_TRUE(value->is_null());
        EXPECT_TRUE(shared->is_structured()) << "a copy keeps its own tree";
    }
    // A value without children goes through the same call and ends as null too.
    Json text = "text";
    JsonDescription::release(text);
    EXPECT_TRUE(text.is_null());
}

TEST(JsonDescription, DescribesTextThatIsNotUTF8WithoutThrowing)
{
    // Four bytes of GBK text, none of which can start or continue a valid UTF-8 sequence here. A
    // string described by itself comes back byte for byte; inside an object it is written as JSON,
    // where each bad byte becomes one U+FFFD, four in all.
    const std::string gbkBeijing = "\xB1\xB1\xBE\xA9";
    EXPECT_EQ(JsonDescription::describe(Json(gbkBeijing)), gbkBeijing);
    EXPECT_EQ(JsonDescription::describe(Json { { "city", gbkBeijing } }), "{\"city\":\"\uFFFD\uFFFD\uFFFD\uFFFD\"}");
    // Written as JSON text, compact or indented, the same bytes never throw: a reply read by a form reader holds them.
    EXPECT_EQ(JsonDescription::jsonText(Json { { "city", gbkBeijing } }), "{\"city\":\"\uFFFD\uFFFD\uFFFD\uFFFD\"}");
    EXPECT_EQ(JsonDescription::jsonText(Json::array({ "\xFF", 1 }), 1), "[\n \"\uFFFD\",\n 1\n]");
    EXPECT_EQ(JsonDescription::jsonText(Json { { "k", "途洛" } }), "{\"k\":\"途洛\"}");
}

TEST(Value, KeepsNothingNullMarkerAndJsonNullApart)
{
    // Three ways to hold no useful value, which callers can tell apart: nothing at all, the
    // platform's null object, and a JSON null, which still counts as JSON.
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

// A kept value serves only while its file is unchanged, and a write the file already holds leaves it alone.
TEST(JsonFile, KeepsValuesWhileTheirFilesAreUnchanged)
{
    // The process id keeps test runs going on at the same time out of each other's folder.
    auto folder = std::filesystem::temp_directory_path() / ("tulo-json-file-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    auto path = (folder / "page").string();
    // A write through JsonFile is seen as a new inode, and an unchanged inode means that the write
    // was left out. std::ofstream below truncates the file in place and so keeps its inode. A file
    // that cannot be read for its status gives 0.
    auto inodeOf = [&] {
        struct stat status { };
        return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
    };

    EXPECT_FALSE(JsonFile::read(path)) << "no file";
    ASSERT_TRUE(JsonFile::write(path, Json { { "floors", 3 } }));
    auto first = JsonFile::read(path);
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, (Json { { "floors", 3 } }));
    // Compares the pointers, not the values, so a second parse of the same file would fail here.
    EXPECT_EQ(JsonFile::read(path), first) << "the kept value";

    auto inode = inodeOf();
    ASSERT_TRUE(JsonFile::write(path, Json { { "floors", 3 } }));
    EXPECT_EQ(inodeOf(), inode) << "the same value is not written again";
    // 3 and 3.0 compare equal in the library, but they are written "3" and "3.0", so leaving this
    // write out would leave the wrong text in the file.
    ASSERT_TRUE(JsonFile::write(path, Json { { "floors", 3.0 } }));
    EXPECT_NE(inodeOf(), inode) << "an equal value of another text is written";
    EXPECT_TRUE(JsonFile::read(path)->at("floors").is_number_float());

    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // read on the next line.
    std::ofstream(path) << R"({"floors":12})";
    EXPECT_EQ(*JsonFile::read(path), (Json { { "floors", 12 } })) << "changed by another writer";
    std::ofstream(path) << "{not json";
    EXPECT_FALSE(JsonFile::read(path));
    // Taken afresh, since the write of 3.0 gave the file another inode than the one noted earlier.
    inode = inodeOf();
    ASSERT_TRUE(JsonFile::write(path, Json { { "floors", 12 } }));
    EXPECT_NE(inodeOf(), inode) << "the file no longer holds the value written before";
    EXPECT_EQ(*JsonFile::read(path), (Json { { "floors", 12 } }));

    std::filesystem::remove(path);
    EXPECT_FALSE(JsonFile::read(path)) << "removed";
    // The same value as the last one written, but the file is gone, so a kept value alone must not
    // make this write look needless.
    ASSERT_TRUE(JsonFile::write(path, Json { { "floors", 12 } }));
    EXPECT_EQ(*JsonFile::read(path), (Json { { "floors", 12 } })) << "written again after the removal";

    // A value handed over is the one kept, and the file holds the text given with it.
    auto handed = std::make_shared<const Json>(Json { { "floors", 20 } });
    ASSERT_TRUE(JsonFile::write(path, handed, R"({ "floors": 20 })"));
    EXPECT_EQ(JsonFile::read(path), handed) << "kept, not copied";
    // The spaces inside the braces show that the given text was stored as it stood; writing the
    // value out again would have dropped them.
    EXPECT_EQ(FileIO::readFile(path), R"({ "floors": 20 })");
    inode = inodeOf();
    // Another pointer and a text without spaces, but an equal value: the write is left out by
    // comparing values, so the file keeps its spaced text.
    ASSERT_TRUE(JsonFile::write(path, std::make_shared<const Json>(Json { { "floors", 20 } }), R"({"floors":20})"));
    EXPECT_EQ(inodeOf(), inode) << "the value the file holds is not written again";
    // Without a value the write reports failure, and the text "{}" does not reach the file either.
    EXPECT_FALSE(JsonFile::write(path, std::shared_ptr<const Json>(), "{}")) << "no value";
    EXPECT_EQ(FileIO::readFile(path), R"({ "floors": 20 })");
    std::filesystem::remove_all(folder);
}

// A write is left out only when the file would get the very text it holds: values that compare equal but write
// otherwise (kinds of number, the sign of zero) are written, and a change deep in a page is seen.
TEST(JsonFile, WritesAgainWhateverWouldWriteAnotherText)
{
    auto folder = std::filesystem::temp_directory_path() / ("tulo-json-file-text-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    auto path = (folder / "page").string();
    auto inodeOf = [&] {
        struct stat status { };
        return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
    };
    // Puts the varying value three levels down, in an object inside an array inside an object, so
    // that a comparison of the top level alone would miss a change.
    auto page = [](Json floor) {
        return Json { { "floors", Json::array({ { { "id", "F1" }, { "floor", floor } } }) } };
    };
    struct Case {
        const char* name;
        Json written;
        Json again;
        bool isWrittenAgain;
    };
    const Case cases[] = {
        { "the same page", page(3), page(3), false },
        { "an unsigned and a signed 3 both write 3", page(Json(3u)), page(3), false },
        { "a negative and a large unsigned", page(-1), page(Json(18446744073709551615u)), true },
        { "a whole float is not an integer", page(3), page(3.0), true },
        { "the sign of zero", page(0.0), page(-0.0), true },
        { "a change deep in the page", page(Json { { "title", "A" } }), page(Json { { "title", "B" } }), true },
        { "a key more", page(Json::object()), page(Json { { "more", nullptr } }), true },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row starts without a file, so its first write creates one and does not depend on
        // what the row before left.
        std::filesystem::remove(path);
        ASSERT_TRUE(JsonFile::write(path, row.written));
        auto inode = inodeOf();
        ASSERT_TRUE(JsonFile::write(path, row.again));
        // One check for both outcomes: a new inode is required where the row says so and forbidden
        // where it does not.
        EXPECT_EQ(inodeOf() != inode, row.isWrittenAgain);
        // Compared as text, because 3 and 3.0, or 0.0 and -0.0, would pass as equal values.
        EXPECT_EQ(JsonFile::read(path)->dump(), row.again.dump());
    }

    // A file read here holds its parsed value: writing the value it was read as writes nothing.
    std::ofstream(path) << R"({"floors":[{"floor":12,"id":"F1"}]})";
    auto inode = inodeOf();
    // This read is what makes the value known to JsonFile. The text above has its keys in sorted
    // order and no spaces, so it is also what page(12) writes.
    ASSERT_TRUE(JsonFile::read(path));
    ASSERT_TRUE(JsonFile::write(path, page(12)));
    EXPECT_EQ(inodeOf(), inode);
    std::filesystem::remove_all(folder);
}

// A value written as another changed: the kept value is changed in place only when no reader holds it, a reader's
// value never changes under it, and reads follow the file whatever the kept value was.
TEST(JsonFile, ChangesTheKeptValueOnlyWhereNoOneElseHoldsIt)
{
    auto folder = std::filesystem::temp_directory_path() / ("tulo-json-file-member-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    auto path = (folder / "page").string();
    auto page = [](const char* time) { return Json { { "floors", Json::array({ 1, 2 }) }, { "time", time } }; };
    // Makes the change that writeChanged() applies to a value. The text is passed separately, so
    // each call has to give the text of the base with this same change made.
    auto setTime = [](const char* time) { return [time](Json& value) { value["time"] = time; }; };

    ASSERT_TRUE(JsonFile::write(path, page("1")));
    auto held = JsonFile::read(path);
    ASSERT_TRUE(held);
    // held stays in this function as a second holder, so the change has to go to a copy and the
    // reader goes on seeing the time "1".
    ASSERT_TRUE(JsonFile::writeChanged(path, held, setTime("2"), page("2").dump()));
    EXPECT_EQ(*held, page("1")) << "a value a reader holds is left as it was";
    EXPECT_EQ(*JsonFile::read(path), page("2"));
    EXPECT_EQ(FileIO::readFile(path), page("2").dump());

    held = nullptr;
    // held was dropped first and kept is moved into the call, so this function holds no reference
    // that would force a copy. Only the raw address stays behind, and it is used for comparing.
    auto kept = JsonFile::read(path);
    const Json* place = kept.get();
    ASSERT_TRUE(JsonFile::writeChanged(path, std::move(kept), setTime("3"), page("3").dump()));
    auto changed = JsonFile::read(path);
    EXPECT_EQ(changed.get(), place) << "held by no one else, the kept value itself is changed";
    EXPECT_EQ(*changed, page("3"));
    EXPECT_EQ(FileIO::readFile(path), page("3").dump());

    // A handed-over value may have been made const: it is copied, never changed.
    auto handed = std::make_shared<const Json>(page("4"));
    ASSERT_TRUE(JsonFile::write(path, handed, page("4").dump()));
    ASSERT_TRUE(JsonFile::writeChanged(path, JsonFile::read(path), setTime("5"), page("5").dump()));
    EXPECT_EQ(*handed, page("4"));
    EXPECT_EQ(*JsonFile::read(path), page("5"));

    // The base need not be what the file holds now: the text written is the base's with the member.
    auto older = JsonFile::read(path);
    std::ofstream(path) << R"({"other":1})";
    EXPECT_EQ(*JsonFile::read(path), (Json { { "other", 1 } })) << "changed by another writer";
    // The base is the page with time "5" although the file now holds {"other":1}. The result is
    // the base with time "6", so the other writer's member is gone; the call does not merge.
    ASSERT_TRUE(JsonFile::writeChanged(path, std::move(older), setTime("6"), page("6").dump()));
    EXPECT_EQ(*JsonFile::read(path), page("6"));
    std::ofstream(path) << R"({"other":2})";
    EXPECT_EQ(*JsonFile::read(path), (Json { { "other", 2 } })) << "a value changed in place never outlives its file";

    // With no base there is nothing to change: the call returns false and leaves the file alone.
    EXPECT_FALSE(JsonFile::writeChanged(path, nullptr, setTime("7"), "{}"));
    EXPECT_EQ(FileIO::readFile(path), R"({"other":2})");
    std::filesystem::remove_all(folder);
}

// Integers read from any number: kept, cut toward zero, held to the type's range, or missing for what no integer is.
TEST(JsonNumber, ReadsEveryNumberAsTheTypesClampOrAsMissing)
{
    // An empty optional stands for a value that is no number, which is different from a number
    // that reads as 0, such as -7 for the unsigned types.
    struct Case {
        const char* text;
        std::optional<int> asInt;
        std::optional<long long> asLongLong;
        std::optional<unsigned> asUnsigned;
        std::optional<unsigned long long> asUnsignedLongLong;
    };
    constexpr int intMax = std::numeric_limits<int>::max();
    constexpr int intMin = std::numeric_limits<int>::min();
    constexpr long long longMax = std::numeric_limits<long long>::max();
    constexpr long long longMin = std::numeric_limits<long long>::min();
    constexpr unsigned unsignedMax = std::numeric_limits<unsigned>::max();
    constexpr unsigned long long naturalMax = std::numeric_limits<unsigned long long>::max();
    // The rows near the limits separate the types: 9223372036854775808.0 is 2^63, one more than a
    // long long holds, so it is clamped there but kept exactly as an unsigned long long.
    // 4294967296 is 2^32, clamped for the 32-bit types and kept for both 64-bit ones.
    const Case cases[] = {
        { "42", 42, 42, 42u, 42u },
        { "-7", -7, -7, 0u, 0u },
        { "2.9", 2, 2, 2u, 2u },
        { "-2.9", -2, -2, 0u, 0u },
        { "1e30", intMax, longMax, unsignedMax, naturalMax },
        { "-1e30", intMin, longMin, 0u, 0u },
        { "1.7976931348623157e308", intMax, longMax, unsignedMax, naturalMax },
        { "9223372036854775808.0", intMax, longMax, unsignedMax, 9223372036854775808ULL },
        { "18446744073709551615", intMax, longMax, unsignedMax, naturalMax },
        { "-9223372036854775808", intMin, longMin, 0u, 0u },
        { "4294967296", intMax, 4294967296LL, unsignedMax, 4294967296ULL },
        { "true", std::nullopt, std::nullopt, std::nullopt, std::nullopt },
        { "\"12\"", std::nullopt, std::nullopt, std::nullopt, std::nullopt },
        { "null", std::nullopt, std::nullopt, std::nullopt, std::nullopt },
        { "[1]", std::nullopt, std::nullopt, std::nullopt, std::nullopt },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.text);
        auto value = Json::parse(test.text);
        EXPECT_EQ(JsonNumber::integer<int>(value), test.asInt);
        EXPECT_EQ(JsonNumber::integer<long long>(value), test.asLongLong);
        EXPECT_EQ(JsonNumber::integer<unsigned>(value), test.asUnsigned);
        EXPECT_EQ(JsonNumber::integer<unsigned long long>(value), test.asUnsignedLongLong);
        // The short column is derived from the int one: 4294967296 is 2147483647 as an int and so
        // 32767 as a short, -7 stays -7, and a missing value gives the fallback 5.
        EXPECT_EQ(JsonNumber::integerOr<short>(value, 5), test.asInt ? std::clamp<int>(*test.asInt, -32768, 32767) : 5);
    }
    // NaN is a floating number to the library, but no integer is near it, so it counts as missing
    // and is not clamped. JSON text cannot spell it, hence the direct value.
    EXPECT_EQ(JsonNumber::integer<int>(Json(std::nan(""))), std::nullopt);
}

TEST(JsonShape, WalksTheValueItselfOrAnEmptyOneThatOutlivesTheLoop)
{
    const Json array = Json::array({ 1, 2 });
    const Json object = Json { { "list", array }, { "text", "x" } };
    // The addresses are compared to show that the argument itself comes back; a copy would be
    // equal but live elsewhere. The next line does the same through the overload that takes a
    // pointer.
    EXPECT_EQ(&JsonShape::arrayOrEmpty(array), &array);
    EXPECT_EQ(&JsonShape::arrayOrEmpty(&array), &array);
    EXPECT_EQ(&JsonShape::objectOrEmpty(object), &object);
    EXPECT_EQ(&JsonShape::arrayAt(object, "list"), &object["list"]);

    struct Row {
        const char* name;
        // A reference, read in the loop after the call that returned it. The empty value therefore
        // has to outlive the call, and may not refer to the argument, which is a temporary in the
        // row of the null.
        const Json& walked;
        bool isArray;
    };
    const Json text = "text";
    for (const auto& row : { Row { "an object as an array", JsonShape::arrayOrEmpty(object), true },
             Row { "text as an array", JsonShape::arrayOrEmpty(text), true },
             Row { "nothing as an array", JsonShape::arrayOrEmpty(nullptr), true },
             Row { "an array as an object", JsonShape::objectOrEmpty(array), false },
             Row { "null as an object", JsonShape::objectOrEmpty(Json()), false },
             Row { "text under the key", JsonShape::arrayAt(object, "text"), true },
             Row { "a missing key", JsonShape::arrayAt(object, "none"), true },
             Row { "a key of an array", JsonShape::arrayAt(array, "list"), true } }) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(row.walked.empty());
        // The empty value has the kind that was asked for, not the kind of the argument, so an
        // object read as an array is walked as an empty array.
        EXPECT_EQ(row.walked.is_array(), row.isArray);
        EXPECT_EQ(row.walked.is_object(), !row.isArray);
    }
    // The proxy of a loop over items reads an object that still lives when the loop runs.
    int walked = 0;
    for (const auto& [key, value] : JsonShape::objectOrEmpty(array).items())
        walked += static_cast<int>(key.size() + value.size());
    EXPECT_EQ(walked, 0);
}

// Each reading rule of a reply's field over every kind of value a reply may hold there, and over a value that is no
// object: one row a kind, one column a rule.
TEST(JsonField, EachRuleReadsEveryKindOfFieldAsItsNameSays)
{
    struct Row {
        const char* name;
        Json value;
        std::string text;
        std::string textOrNumber;
        std::string textOrNumberAsJson;
        std::string textOrInteger;
        std::string textOrJson;
        std::string description;
        std::string plainDescription;
        int intValue;
        long long longLongValue;
        long long integer; // Fallback -1.
        long long count;
        long long countIfSent; // -1 for nothing.
        std::string amountText; // "none" when unreadable.
    };
    constexpr auto countMax = JsonNumber::maximumCount;
    constexpr auto intMax = std::numeric_limits<int>::max();
    constexpr auto longMax = std::numeric_limits<long long>::max();
    const std::string huge = "99999999999999999999";
    const std::string hugeUnsigned = "18446744073709551615";
    // The rows set the rules apart. For 100.0, textOrNumber gives "100", textOrNumberAsJson
    // "100.0", and textOrInteger nothing, since a fraction is no integer even when whole. For
    // true, intValue is 1 but integer gives its fallback, because a boolean is no number. An
    // object is written out by description and left empty by plainDescription.
    const Row rows[] = {
        { "a text", "12abc", "12abc", "12abc", "12abc", "12abc", "12abc", "12abc", "12abc", 12, 12, -1, 0, -1, "none" },
        { "a text of digits", "42", "42", "42", "42", "42", "42", "42", "42", 42, 42, -1, 42, 42, "42.00" },
        { "a negative text", " -12.5", " -12.5", " -12.5", " -12.5", " -12.5", " -12.5", " -12.5", " -12.5", -12, -12,
            -1, 0, 0, "-12.50" },
        { "a text beyond every range", huge, huge, huge, huge, huge, huge, huge, huge, intMax, longMax, -1, countMax,
            countMax, huge + ".00" },
        { "an integer", 42, "", "42", "42", "42", "42", "42", "42", 42, 42, 42, 42, 42, "42.00" },
        { "a negative integer", -3, "", "-3", "-3", "-3", "-3", "-3", "-3", -3, -3, -3, 0, 0, "-3.00" },
        { "an integer beyond the signed range", std::numeric_limits<unsigned long long>::max(), "", hugeUnsigned,
            hugeUnsigned, hugeUnsigned, hugeUnsigned, hugeUnsigned, hugeUnsigned, intMax, longMax, longMax, countMax,
            countMax, hugeUnsigned + ".00" },
        { "a fraction", 8.7, "", "8.7", "8.7", "", "8.7", "8.7", "8.7", 8, 8, 8, 8, 8, "8.70" },
        { "a whole fraction", 100.0, "", "100", "100.0", "", "100.0", "100", "100", 100, 100, 100, 100, 100, "100.00" },
        { "a huge number", 1e30, "", "1000000000000000000000000000000", "1e+30", "", "1e+30", "1e+30", "1e+30", intMax,
            longMax, longMax, countMax, countMax, "1000000000000000000000000000000.00" },
        { "an integer past the 64-bit range as the parser keeps it",
            JsonDescription::parse("1000000000000000000000000").value_or(Json()), "", "1000000000000000000000000",
            "1e+24", "", "1e+24", "1e+24", "1e+24", intMax, longMax, longMax, countMax, countMax,
            "1000000000000000000000000.00" },
        { "true", true, "", "", "", "", "true", "1", "1", 1, 1, -1, 0, -1, "none" },
        { "false", false, "", "", "", "", "false", "0", "0", 0, 0, -1, 0, -1, "none" },
        { "null", nullptr, "", "", "", "", "", "", "", 0, 0, -1, 0, -1, "none" },
        { "an object", Json { { "a", 1 } }, "", "", "", "", R"({"a":1})", R"({"a":1})", "", 0, 0, -1, 0, -1, "none" },
        { "an array", Json::array({ 1 }), "", "", "", "", "[1]", "[1]", "", 0, 0, -1, 0, -1, "none" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Wraps the value under one key, so the rules go through their lookup as they would for a
        // reply.
        Json reply { { "field", row.value } };
        EXPECT_EQ(JsonField::text(reply, "field"), row.text);
        EXPECT_EQ(JsonField::textOrNumber(reply, "field"), row.textOrNumber);
        EXPECT_EQ(JsonField::textOrNumberAsJson(reply, "field"), row.textOrNumberAsJson);
        EXPECT_EQ(JsonField::textOrInteger(reply, "field"), row.textOrInteger);
        EXPECT_EQ(JsonField::textOrJson(reply, "field"), row.textOrJson);
        EXPECT_EQ(JsonField::description(reply, "field"), row.description);
        // A null field is absent: the text given for absence, never "<null>".
        EXPECT_EQ(JsonField::description(reply, "field", " "), row.value.is_null() ? " " : row.description);
        EXPECT_EQ(JsonField::plainDescription(reply, "field"), row.plainDescription);
        EXPECT_EQ(JsonField::intValue(reply, "field"), row.intValue);
        EXPECT_EQ(JsonField::longLongValue(reply, "field"), row.longLongValue);
        EXPECT_EQ(JsonField::integer<long long>(reply, "field", -1), row.integer);
        EXPECT_EQ(JsonField::count(reply, "field"), row.count);
        EXPECT_EQ(JsonField::amountText(reply, "field", "none"), row.amountText);
        // A count is not negative, so -1 can only mean that nothing was sent. "12abc" is not
        // wholly a number and gives -1 here but 0 from count(), while " -12.5" is a number and
        // gives 0 from both.
        EXPECT_EQ(JsonField::countIfSent(reply, "field").value_or(-1), row.countIfSent);
        // A null under the key is reported like a missing key, which is why the fallbacks apply to
        // both.
        EXPECT_EQ(JsonField::find(reply, "field") == nullptr, row.value.is_null());
    }
    // The texts of the lowest 64-bit value and one beyond it, which a reading by negation gets wrong.
    EXPECT_EQ(JsonDescription::longLongValue("-9223372036854775808"), std::numeric_limits<long long>::min());
    EXPECT_EQ(JsonDescription::longLongValue("-9223372036854775809"), std::numeric_limits<long long>::min());
    EXPECT_EQ(JsonDescription::longLongValue("9223372036854775807"), longMax);
    // One sign is read at most; the second one ends the number before any digit, which leaves 0.
    EXPECT_EQ(JsonDescription::longLongValue("+-5"), 0);
    // A field of no object, and an object without the field: absent alike.
    for (const Json& notAnObject :
        { Json(), Json("field"), Json::array({ Json { { "field", "x" } } }), Json(1), Json { { "other", "x" } } }) {
        SCOPED_TRACE(notAnObject.dump());
        EXPECT_EQ(JsonField::text(notAnObject, "field"), "");
        EXPECT_EQ(JsonField::textOrNumber(notAnObject, "field"), "");
        EXPECT_EQ(JsonField::textOrNumberAsJson(notAnObject, "field"), "");
        EXPECT_EQ(JsonField::textOrInteger(notAnObject, "field"), "");
        EXPECT_EQ(JsonField::textOrJson(notAnObject, "field"), "");
        EXPECT_EQ(JsonField::description(notAnObject, "field"), "");
        EXPECT_EQ(JsonField::description(notAnObject, "field", " "), " ");
        EXPECT_EQ(JsonField::plainDescription(notAnObject, "field"), "");
        EXPECT_EQ(JsonField::intValue(notAnObject, "field"), 0);
        EXPECT_EQ(JsonField::longLongValue(notAnObject, "field"), 0);
        EXPECT_EQ(JsonField::integer<int>(notAnObject, "field", 7), 7);
        EXPECT_EQ(JsonField::count(notAnObject, "field"), 0);
        // Without a fallback given, an absent amount is the text of zero, not the empty string.
        EXPECT_EQ(JsonField::amountText(notAnObject, "field"), "0.00");
        EXPECT_EQ(JsonField::countIfSent(notAnObject, "field"), std::nullopt);
        EXPECT_TRUE(JsonField::object(notAnObject, "field").empty());
        EXPECT_TRUE(JsonField::array(notAnObject, "field").empty());
    }
    Json reply { { "list", Json::array({ 1, 2 }) }, { "map", Json { { "k", "v" } } } };
    EXPECT_EQ(JsonField::array(reply, "list").size(), 2u);
    EXPECT_TRUE(JsonField::object(reply, "list").empty());
    EXPECT_EQ(JsonField::object(reply, "map").size(), 1u);
    EXPECT_TRUE(JsonField::array(reply, "map").empty());
    // An absent field gives an empty value of the kind asked for, so callers can loop over it
    // without checking first.
    EXPECT_TRUE(JsonField::object(reply, "absent").is_object());
    EXPECT_TRUE(JsonField::array(reply, "absent").is_array());
}

// The values a hostile or broken reply puts where a count or an amount belongs: a count never shows below zero nor
// beyond its bound, and an amount keeps every digit it has, written without an exponent.
TEST(JsonNumber, CountsAndAmountsReadHostileValuesSoundly)
{
    struct Row {
        const char* name;
        Json value;
        long long count;
        std::string amountText;
    };
    constexpr auto countMax = JsonNumber::maximumCount;
    // Amounts beyond the integer range show the digits that the double's text keeps, filled up
    // with zeros. 2^64 needs 17 digits to read back, so it is rounded to 16 and ends in 550000.
    // The fractions show the rounding to two places: 0.005 goes up to 0.01, and -0.001 becomes
    // 0.00 without a minus sign. NaN and infinity have no amount and read as zero in both columns.
    const Row rows[] = {
        { "the lowest 64-bit integer", std::numeric_limits<long long>::min(), 0, "-9223372036854775808.00" },
        { "the highest 64-bit integer", std::numeric_limits<long long>::max(), countMax, "9223372036854775807.00" },
        { "2^64 as the parser keeps it", JsonDescription::parse("18446744073709551616").value_or(Json()), countMax,
            "18446744073709550000.00" },
        { "a double past 2^64", 1.234567890123457e+29, countMax, "123456789012345700000000000000.00" },
        { "-2^63 as a double", -9.223372036854776e+18, 0, "-9223372036854776000.00" },
        { "a text with an exponent", "1e30", countMax, "1000000000000000000000000000000.00" },
        { "a negative text", "-5", 0, "-5.00" },
        { "a text of no number", "abc", 0, "0.00" },
        { "a fraction", 3.7, 3, "3.70" },
        { "a text fraction", "3.7", 3, "3.70" },
        { "a small negative fraction", -0.001, 0, "0.00" },
        { "a half fen", 0.005, 0, "0.01" },
        { "NaN", std::nan(""), 0, "0.00" },
        { "infinity", std::numeric_limits<double>::infinity(), 0, "0.00" },
        { "the bound itself", countMax, countMax, "2147483647.00" },
        { "one past the bound", countMax + 1, countMax, "2147483648.00" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(JsonNumber::count(row.value), row.count);
        EXPECT_EQ(JsonNumber::amountText(row.value), row.amountText);
        // Looks for an exponent apart from the expected text, so a row added later with a wrongly
        // copied expectation such as "1e+30" still fails.
        EXPECT_EQ(JsonNumber::amountText(row.value).find('e'), std::string::npos);
    }
}
