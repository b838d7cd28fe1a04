#include "src/cinema/TLModel.h"
#include "src/cinema/JSON.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records what its parse saw.
class RecordingModel : public TLModel {
    TULO_OBJECT(RecordingModel, TLModel)
public:
    void parse() override { ++parses; }
    int parses { 0 };
};

}

TEST(TLModel, ReadersAnswerASpaceForWhatIsMissingAndOnlyListsAsLists)
{
    Json reply { { "text", "影院" }, { "number", 12 }, { "real", 1.5 }, { "yes", true }, { "null", nullptr },
        { "nullText", "<null>" }, { "list", Json::array({ 1, 2 }) }, { "map", { { "a", 1 } } } };
    struct Case {
        const char* key;
        const char* text;
    };
    for (const auto& row : std::vector<Case> { { "text", "影院" }, { "number", "12" }, { "real", "1.5" },
             { "yes", "1" }, { "null", " " }, { "nullText", " " }, { "missing", " " }, { "list", "[1,2]" } }) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(JSON::tlfunStringForKey(reply, row.key), row.text);
    }
    EXPECT_EQ(JSON::tlfunStringForKey(Json::array(), "text"), " ");
    EXPECT_EQ(JSON::tlfunArrayForKey(reply, "list"), Json::array({ 1, 2 }));
    for (const char* key : { "map", "text", "null", "missing" })
        EXPECT_TRUE(JSON::tlfunArrayForKey(reply, key).is_null()) << key;
}

TEST(TLModel, ADictionaryIsKeptDecodedAndParsed)
{
    auto model = std::make_shared<RecordingModel>();
    Json reply { { "isSuccess", "Y" }, { "timeSpan", 300 },
        { "data", R"({"page":{"pageIndex":2,"pageSize":"10","recordCount":35},"films":[]})" } };
    model->initWithJSON(reply);
    EXPECT_EQ(model->parses, 1);
    EXPECT_EQ(model->json(), reply);
    EXPECT_EQ(model->body["films"], Json::array());
    EXPECT_EQ(model->pageIndex, 2);
    EXPECT_EQ(model->pageSize, 10);
    EXPECT_EQ(model->recordCount, 35);
    EXPECT_EQ(model->isSuccess, "Y");
    EXPECT_EQ(model->timeSpan, "300");
}

TEST(TLModel, AnythingButADictionaryIsNotParsed)
{
    for (const Json& reply : { Json(), Json::array({ 1 }), Json("text") }) {
        auto model = std::make_shared<RecordingModel>();
        model->initWithJSON(reply);
        EXPECT_EQ(model->parses, 0) << reply.dump();
    }
    auto model = std::make_shared<RecordingModel>();
    model->initWithJSON({ { "data", "not json" } });
    EXPECT_EQ(model->parses, 1);
    EXPECT_TRUE(model->body.is_null());
}
