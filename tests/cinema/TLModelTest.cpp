/*
 * Feeds made-up replies to the field readers and to TLModel, and checks what comes out for values
 * that are present, missing, null, of the wrong type or too large. The readers are run over one
 * shared reply, key by key. The model tests go through `initWithJSON`, which keeps the reply,
 * decodes its data into `body`, fills the paging fields and calls `parse`. A subclass counts those
 * calls, which tells a reply that was accepted from one that was turned away.
 */
#include "src/cinema/api/TLModel.h"
#include "src/cinema/api/JSON.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

// Records what its parse saw.
class RecordingModel : public TLModel {
    TULO_OBJECT(RecordingModel, TLModel)
public:
    // Only the hook is replaced, so the decoding under test is TLModel's own.
    void parse() override { ++parses; }
    int parses { 0 };
};

}

TEST(TLModel, ReadersAnswerASpaceForWhatIsMissingAndHoldNumbersInRange)
{
    // Each key stands for one kind of value, and the table below gives the result expected from
    // four readers for it. "missing" is in the table but not here.
    Json reply { { "text", "影院" }, { "number", 12 }, { "real", 1.5 }, { "yes", true }, { "null", nullptr },
        { "nullText", "<null>" }, { "empty", "" }, { "list", Json::array({ 1, 2 }) }, { "map", { { "a", 1 } } },
        { "lead", " -42abc" }, { "huge", "99999999999999999999" }, { "hugeNegative", "-99999999999999999999" },
        { "beyond32", "4294967297" }, { "bigNumber", 4294967297LL }, { "True", "TRUE" }, { "Yes", "yes" },
        { "no", "no" }, { "zero", 0 } };
    // One row says how the same value reads as text, as a 64-bit number, as a 32-bit number and as
    // a flag.
    struct Case {
        const char* key;
        const char* text;
        long long asLong;
        int32_t asInt;
        bool asBool;
    };
    constexpr long long longMax = std::numeric_limits<long long>::max();
    constexpr long long longMin = std::numeric_limits<long long>::min();
    // Numbers out of range stop at the limit and don't wrap round: 4294967297 is 2^32 + 1 and
    // would wrap to 1 in 32 bits, but the table expects the largest value.
    constexpr int32_t intMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t intMin = std::numeric_limits<int32_t>::min();
    for (const auto& row : std::vector<Case> {
             { "text", "影院", 0, 0, false },
             { "number", "12", 12, 12, false },
             { "real", "1.5", 1, 1, false },
             { "yes", "1", 1, 1, true },
             { "null", " ", 0, 0, false },
             { "nullText", " ", 0, 0, false },
             { "missing", " ", 0, 0, false },
             { "empty", "", 0, 0, false },
             { "list", "[1,2]", 0, 0, false },
             { "lead", " -42abc", -42, -42, false },
             { "huge", "99999999999999999999", longMax, intMax, false },
             { "hugeNegative", "-99999999999999999999", longMin, intMin, false },
             { "beyond32", "4294967297", 4294967297LL, intMax, false },
             { "bigNumber", "4294967297", 4294967297LL, intMax, false },
             { "True", "TRUE", 0, 0, true },
             { "Yes", "yes", 0, 0, true },
             { "no", "no", 0, 0, false },
             { "zero", "0", 0, 0, false },
         }) {
        // Names the key in any failure below, since every row runs through the same four checks.
        SCOPED_TRACE(row.key);
        EXPECT_EQ(JSON::tlfunStringForKey(reply, row.key), row.text);
        EXPECT_EQ(JsonField::longLongValue(reply, row.key), row.asLong);
        EXPECT_EQ(JsonField::intValue(reply, row.key), row.asInt);
        EXPECT_EQ(JSON::tlfunBoolForKey(reply, row.key), row.asBool);
    }
    EXPECT_DOUBLE_EQ(JSON::tlfunDoubleForKey(reply, "real"), 1.5);
    EXPECT_DOUBLE_EQ(JSON::tlfunDoubleForKey(reply, "missing"), 0);
    // Asking a list for a key gives the same space as a missing key and doesn't throw.
    EXPECT_EQ(JSON::tlfunStringForKey(Json::array(), "text"), " ");
    EXPECT_EQ(JSON::tlfunArrayForKey(reply, "list"), Json::array({ 1, 2 }));
    // Only a real list is passed on. An object, a text, a null and a missing key all give null, so
    // callers need to test just one case.
    for (const char* key : { "map", "text", "null", "missing" })
        EXPECT_TRUE(JSON::tlfunArrayForKey(reply, key).is_null()) << key;
    // Zero is a value and is kept. An empty text counts as null for this reader, although the text
    // reader above returns it as it is.
    EXPECT_EQ(JSON::tlfunObjectForKeyIgnoreNull(reply, "zero"), 0);
    for (const char* key : { "null", "nullText", "empty", "missing" })
        EXPECT_TRUE(JSON::tlfunObjectForKeyIgnoreNull(reply, key).is_null()) << key;
}

TEST(TLModel, ListAccessOutsideTheListGivesNothing)
{
    Json list = Json::array({ "a", "b" });
    EXPECT_EQ(objectAtindex::objectAtIndexOverstep(list, 1), "b");
    // The list has indexes 0 and 1, so these two lie just outside either end.
    for (long long index : { -1LL, 2LL })
        EXPECT_TRUE(objectAtindex::objectAtIndexOverstep(list, index).is_null()) << index;
    // The same rule holds for a vector of models, where the answer is a null pointer.
    std::vector<Ref<TLModel>> models { std::make_shared<TLModel>() };
    EXPECT_EQ(objectAtindex::objectAtIndexOverstep(models, 1), nullptr);
}

TEST(TLModel, EmptinessIsNothingNullEmptyOrOneSpace)
{
    for (const Json& value : { Json(), Json(""), Json(" ") })
        EXPECT_TRUE(TLModel::isempty(value)) << value.dump();
    // Two spaces aren't empty, and neither is the number 0: only the exact single space used for
    // missing texts counts.
    for (const Json& value : { Json("  "), Json(0), Json("a") })
        EXPECT_FALSE(TLModel::isempty(value)) << value.dump();
}

TEST(TLModel, ADictionaryIsKeptDecodedAndParsed)
{
    auto model = std::make_shared<RecordingModel>();
    // `data` is text, and its page size is text again while the other counts are numbers.
    Json reply { { "isSuccess", "Y" }, { "timeSpan", "2026-12-18 10:00:00" },
        { "data", R"({"page":{"pageIndex":2,"pageSize":"10","recordCount":35},"list":[1,2,3,4,5]})" } };
    model->initWithJSON(reply);
    EXPECT_EQ(model->parses, 1);
    EXPECT_EQ(model->json(), reply);
    EXPECT_EQ(model->body["list"].size(), 5u);
    EXPECT_EQ(model->pageIndex, 2);
    EXPECT_EQ(model->pageSize, 10);
    EXPECT_EQ(model->recordCount, 35);
    EXPECT_EQ(model->success, "Y");
    EXPECT_EQ(model->severTime, "2026-12-18 10:00:00");
    // 5 rows after one page of 10 make 15 of 35.
    EXPECT_TRUE(model->hasMorePages(5));
    // Ten earlier rows and these 25 make 35, the whole total, so an exact match means there are no
    // more.
    EXPECT_FALSE(model->hasMorePages(25));
}

TEST(TLModel, DataAsAListOrAsNoJsonGivesNoPages)
{
    auto list = std::make_shared<RecordingModel>();
    // A list has no place for page details, so the body is kept and the counts stay 0.
    list->initWithJSON({ { "isSuccess", "Y" }, { "data", "[1,2]" } });
    EXPECT_EQ(list->body, Json::array({ 1, 2 }));
    EXPECT_EQ(list->pageIndex, 0);
    EXPECT_EQ(list->recordCount, 0);
    // Text that isn't JSON, no `data` key at all, and a bare number; the null entry stands for the
    // missing key.
    for (const Json& data : { Json("not json"), Json(), Json(12) }) {
        auto model = std::make_shared<RecordingModel>();
        Json reply { { "isSuccess", "Y" } };
        if (!data.is_null())
            reply["data"] = data;
        model->initWithJSON(reply);
        // The hook still runs although nothing could be decoded, so every `parse` must be ready
        // for a null `body`.
        EXPECT_EQ(model->parses, 1) << data.dump();
        EXPECT_TRUE(model->body.is_null()) << data.dump();
    }
}

TEST(TLModel, AnythingButADictionaryLeavesTheModelEmpty)
{
    // Null, a list and a plain text are all turned away before anything is stored, so `parse`
    // isn't called and the kept reply stays null.
    for (const Json& reply : { Json(), Json::array({ 1 }), Json("text") }) {
        auto model = std::make_shared<RecordingModel>();
        model->initWithJSON(reply);
        EXPECT_EQ(model->parses, 0) << reply.dump();
        EXPECT_TRUE(model->json().is_null()) << reply.dump();
    }
}
