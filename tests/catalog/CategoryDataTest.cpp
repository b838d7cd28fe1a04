/*
 * Checks the data behind the category tab: the mapping of reply keys to models, the two catalogue
 * requests, and the store of recently used goods types. Request tests talk to a local fake server
 * that SetUp starts and announces through TULO_MOBILE_HOST; send then installs one reply, starts
 * the request and waits for a callback, after which maryData can be read. The store test needs no
 * server. It reads the entries back through new store objects and from the property list file.
 */
#include "src/catalog/category/TL_FLCunChu.h"
#include "src/catalog/category/TL_FLErJIModel.h"
#include "src/catalog/category/TL_FLSanJIModel.h"
#include "src/catalog/category/TL_FLYIJiModel.h"
#include "src/catalog/category/TL_FLYiJiRequest.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/PropertyList.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ReplyRoundTrip.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <optional>

namespace {

class CategoryDataTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        // The final 1 overwrites a value already in the environment. TearDown removes the
        // variable, so later tests don't send to a stopped server.
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
    }
    void TearDown() override
    {
        backEnd.stop();
        unsetenv("TULO_MOBILE_HOST");
    }

    // Serves both request types, since they post to the same path. The optional stays empty until
    // a callback runs, which separates "no answer yet" from "failed". A fatal assertion in here
    // ends only this helper; the calling test goes on.
    void send(TLBaseDataRequest& request, const std::string& reply)
    {
        backEnd.route("POST", "/mobile/product/printCatalog.jsp", FakeReply { .body = reply });
        std::optional<bool> succeeded;
        request.reqWithView(
            nullptr, [&](TLBaseDataRequest&) { succeeded = true; }, [&](TLBaseDataRequest&) { succeeded = false; });
        ASSERT_TRUE(TestSupport::runUntil([&] { return succeeded.has_value(); }));
        ASSERT_EQ(succeeded, true);
    }

    FakeBackEnd backEnd;
};

// Fills the hidden code and the overseas mark as well, so that the store test can see that neither
// survives storing.
Ref<TL_FLSanJIModel> tile(const std::string& id, const std::string& name, const std::string& picture = "p.png")
{
    auto model = std::make_shared<TL_FLSanJIModel>();
    model->goodsTypeId = id;
    model->goodsTypeName = name;
    model->goodsTypeImgUrl = picture;
    model->categoryHiddenCode = "Y";
    model->isOverseas = "海外购";
    return model;
}

// Reads through a new store object each time, so an entry counts only if it outlives the object
// that saved it.
std::vector<std::string> recentNames()
{
    std::vector<std::string> names;
    for (const auto& model : std::make_shared<TL_FLCunChu>()->getModelArray())
        names.push_back(model->goodsTypeName);
    return names;
}

}

TEST(CategoryModels, MapEveryReplyKey)
{
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey(
        "TL_FLYIJiModel", Json::parse(R"({"goodsTypeId": "1", "goodsTypeName": "家电", "goodsTypeLongName": "大家电",
            "imageUrl": "b.png", "shareDesc": "s", "activityHtmlUrl": "http://x/a", "activityTitle": "t"})")));
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey(
        "TL_FLErJIModel", Json::parse(R"({"goodsTypeId": "11", "brandCategorys": 2, "goodsTypeName": "电视",
            "goodsTypeList": [{"goodsTypeId": "111", "goodsTypeName": "平板", "goodsTypeImgUrl": "i.png",
                "categoryHiddenCode": "Y", "isOverseas": "海外购"}]})")));
}

TEST_F(CategoryDataTest, FirstLevelCategoriesComeInReplyOrder)
{
    auto request = std::make_shared<TL_FLYiJiRequest>();
    send(*request, R"({"isSuccess": "Y", "firstLevelCategories": [
        {"goodsTypeId": "1", "goodsTypeName": "家电"}, {"goodsTypeId": "2", "goodsTypeName": "手机"},
        {"goodsTypeId": "3", "goodsTypeName": "食品", "goodsTypeLongName": null}]})");
    ASSERT_EQ(request->maryData.size(), 3u);
    EXPECT_EQ(request->maryData[1]->goodsTypeName, "手机");
    EXPECT_EQ(request->maryData[2]->goodsTypeId, "3");
    // A JSON null reads as an empty string, just like a key that is absent.
    EXPECT_EQ(request->maryData[2]->goodsTypeLongName, "");
    auto body = backEnd.requests().back().field("body");
    // This request has no parameters: a missing field, an empty one and {} all pass. With
    // exceptions turned off, text that isn't JSON parses to a discarded value and fails the
    // comparison instead of throwing.
    EXPECT_TRUE(!body || body->empty() || Json::parse(*body, nullptr, false) == Json::object()) << body.value_or("");

    auto empty = std::make_shared<TL_FLYiJiRequest>();
    // A success without the list of categories is still a success and gives an empty list.
    send(*empty, R"({"isSuccess": "Y"})");
    EXPECT_TRUE(empty->maryData.empty());
}

TEST_F(CategoryDataTest, SectionsComeOnlyFromTheAskedCategory)
{
    auto request = std::make_shared<TL_FLErJiSanJiRequest>();
    request->catalogID = "7";
    send(*request, R"({"isSuccess": "Y", "firstLevelCategories": [
        {"imageUrl": "b.png", "secondLevelCategories": [
            {"goodsTypeId": "71", "goodsTypeName": "电视", "brandCategorys": 1,
             "goodsTypeList": [{"goodsTypeId": "711", "goodsTypeName": "平板"}, {"goodsTypeId": "712"}]},
            {"goodsTypeId": "72", "goodsTypeName": "品牌"}]},
        {"secondLevelCategories": [{"goodsTypeId": "99"}]}]})");
    // A missing body is read as JSON null, which fails the comparison without a parse exception.
    EXPECT_EQ(Json::parse(backEnd.requests().back().field("body").value_or("null")), Json({ { "catalogID", "7" } }));
    // The reply holds three sections, but 99 belongs to the second first-level entry and is left
    // out.
    ASSERT_EQ(request->maryData.size(), 2u);
    EXPECT_EQ(request->maryData[0]->brandCategorys, 1);
    ASSERT_EQ(request->maryData[0]->goodsTypeList.size(), 2u);
    EXPECT_EQ(request->maryData[0]->goodsTypeList[1]->goodsTypeId, "712");
    EXPECT_EQ(request->maryData[1]->brandCategorys, 0);
}

TEST(TL_FLCunChu, KeepsTheThreeNewestAndMovesOnlyChangedEntries)
{
    auto store = std::make_shared<TL_FLCunChu>();
    // Relies on starting with nothing stored; that state reads as nullopt in raw form and as an
    // empty list of models.
    EXPECT_EQ(store->getDicArray(), std::nullopt);
    EXPECT_TRUE(store->getModelArray().empty());
    // Each new entry goes to the front and the list is cut to three: A, then BA, CBA, and DCB once
    // A has dropped out.
    for (const char* name : { "A", "B", "C", "D" })
        store->setModelWithFenLeiSanJIModel(*tile(std::string("id") + name, name));
    EXPECT_EQ(recentNames(), (std::vector<std::string> { "D", "C", "B" }));

    store->setModelWithFenLeiSanJIModel(*tile("idB", "B"));
    EXPECT_EQ(recentNames(), (std::vector<std::string> { "D", "C", "B" })) << "an unchanged entry keeps its place";
    // Same id but another picture: the entry is replaced and moves to the front, without a second
    // B appearing.
    store->setModelWithFenLeiSanJIModel(*tile("idB", "B", "new.png"));
    EXPECT_EQ(recentNames(), (std::vector<std::string> { "B", "D", "C" }));

    // Without an id the name decides.
    store->setModelWithFenLeiSanJIModel(*tile("", "D"));
    EXPECT_EQ(recentNames(), (std::vector<std::string> { "B", "D", "C" }));
    // No stored name matches E, so it counts as new, goes to the front and pushes out C.
    store->setModelWithFenLeiSanJIModel(*tile("", "E"));
    EXPECT_EQ(recentNames(), (std::vector<std::string> { "E", "B", "D" }));

    auto read = store->getModelArray();
    EXPECT_EQ(read[1]->goodsTypeImgUrl, "new.png");
    // The tile was saved with "Y" and an overseas mark. Neither is stored, so the model comes back
    // with "N" and an empty mark.
    EXPECT_EQ(read[1]->categoryHiddenCode, "N");
    EXPECT_EQ(read[1]->isOverseas, "");
    auto file = PropertyList::readFile(TLBTool::getFilePathWithTuloCaches() + "/FenLeiLiShi.plist");
    ASSERT_TRUE(file);
    // Index 1 is B, behind E. The comparison is exact, so a fourth stored key would fail it.
    EXPECT_EQ(
        (*file)[1], Json({ { "goodsTypeName", "B" }, { "goodsTypeImgUrl", "new.png" }, { "goodsTypeId", "idB" } }));
}
