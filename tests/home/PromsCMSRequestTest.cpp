#include "src/home/content/TLFShouYeConfig.h"
#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/content/TLMPromsCMS.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/content/TLRPagePromsCMS.h"
#include "src/home/content/TLRPagePromsCMS_New.h"
#include "src/home/content/TLRPromsCMS_New.h"
#include "tests/home/HomeTestSupport.h"

namespace {

using PromsCMSRequestTest = HomeBackEndTest;

Json promsCMSFloor(const std::string& code, const Json& version)
{
    Json floor = { { "templetCode", code }, { "templetId", code + "-" + version.dump() } };
    if (!version.is_discarded())
        floor["templetVerson"] = version;
    return floor;
}

std::vector<std::string> promsCMSFloorIds(const TLMPromsCMS& page)
{
    std::vector<std::string> ids;
    for (auto& floor : page.templetList)
        ids.push_back(floor->templetId);
    return ids;
}

// Sends and waits for the callback; answers "success" or "failure".
std::string promsCMSSend(TLBaseDataRequest& request)
{
    std::string outcome;
    request.reqWithView(
        nullptr, [&](TLBaseDataRequest&) { outcome = "success"; }, [&](TLBaseDataRequest&) { outcome = "failure"; });
    TestSupport::runUntil([&] { return !outcome.empty(); }, 5);
    return outcome;
}

}

TEST(TLRPromsCMS_New, AFloorStaysOnlyWhenItsMajorVersionIsTheTablesOne)
{
    struct Case {
        const char* name;
        Json table;
        Json version; // Discarded: no version key.
        bool isKept;
    };
    const Json home = TLFShouYeConfig::SYTempletVersionControlInfo();
    const Json discarded(Json::value_t::discarded);
    const Case cases[] = {
        { "1", home, "1", true },
        { "1.0", home, "1.0", true },
        { "1.2", home, "1.2", true },
        { "empty", home, "", false },
        { "2.0", home, "2.0", false },
        { "10", home, "10", false },
        { "no version", home, discarded, false },
        { "null table entry, no version", { { "rushBuyTemplet", nullptr } }, discarded, true },
        { "null table entry, 1.0", { { "rushBuyTemplet", nullptr } }, "1.0", false },
        { "absent entry, leading dot", Json::object(), ".5", true },
        { "no table, no version", Json(), discarded, true },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        auto page = std::make_shared<TLMPromsCMS>();
        page->toSelf({ { "templetList", Json::array({ promsCMSFloor("rushBuyTemplet", testCase.version) }) } });
        EXPECT_FALSE(TLRPromsCMS_New::filterTempletList(*page, testCase.table));
        EXPECT_EQ(page->templetList.size(), testCase.isKept ? 1u : 0u);
    }
    EXPECT_EQ(home.size(), 13u);
}

// A reply's text stands for the shown reply with a new server time only where nothing else can differ.
TEST(TLRPromsCMS_New, AReplyTextRepeatsTheShownOneOnlyButForAPlainServerTime)
{
    const Json shown = { { "isSuccess", "Y" }, { "serverTime", "07:00" }, { "templetList", Json::array({ 1 }) } };
    const std::string shownText = shown.dump();
    struct Case {
        const char* name;
        std::string text;
        std::string shownText;
        std::optional<std::string> time;
    };
    const Case cases[] = {
        { "a later time", R"({"isSuccess":"Y","serverTime":"08:00","templetList":[1]})", shownText, "08:00" },
        { "the same time", shownText, shownText, "07:00" },
        { "an empty time", R"({"isSuccess":"Y","serverTime":"","templetList":[1]})", shownText, "" },
        { "a floor changed", R"({"isSuccess":"Y","serverTime":"08:00","templetList":[2]})", shownText, {} },
        { "a time that is no plain text", R"({"isSuccess":"Y","serverTime":"08:00","x":"","templetList":[1]})",
            shownText, {} },
        { "an escaped time", R"({"isSuccess":"Y","serverTime":"08\u003a00","templetList":[1]})", shownText, {} },
        { "a number for a time", R"({"isSuccess":"Y","serverTime":8,"templetList":[1]})", shownText, {} },
        { "written otherwise", R"({"isSuccess":"Y", "serverTime":"08:00","templetList":[1]})", shownText, {} },
        { "escapes in the shown text", R"({"isSuccess":"Y","serverTime":"08:00","templetList":[1],"x":"\u0031"})",
            R"({"isSuccess":"Y","serverTime":"07:00","templetList":[1],"x":"\u0031"})", {} },
        { "a second server time", R"({"isSuccess":"Y","serverTime":"08:00","templetList":[{"serverTime":"07:00"}]})",
            R"({"isSuccess":"Y","serverTime":"07:00","templetList":[{"serverTime":"07:00"}]})", {} },
        { "a text not of the shown reply", R"({"isSuccess":"Y","serverTime":"08:00","templetList":[1]})",
            R"({"isSuccess":"Y","serverTime":"06:00","templetList":[1]})", {} },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(TLRPromsCMS_New::serverTimeOfRepeat(testCase.text, testCase.shownText, shown), testCase.time);
    }
}

TEST_F(PromsCMSRequestTest, AReplyIsFilteredStampedAndMarkedForTaggedGoods)
{
    Json tagged = promsCMSFloor("tagGoodsListTemplet", "1.0");
    tagged["tagGoodsListTemplet"] = { { "prodRowNum", 2 } };
    reply(cmsPagePath,
        { { "isSuccess", "Y" }, { "serverTime", "2026-12-17 08:00:00" },
            { "templetList",
                Json::array({ promsCMSFloor("focusPhotoListTemplet", "1.1"), tagged,
                    promsCMSFloor("rushBuyTemplet", "2.0"), promsCMSFloor("shopTemplet", "1") }) } });
    auto request = std::make_shared<TLRPromsCMS_New>();
    request->strKeyProms = "homeAp2HmunFW6New";
    request->dicExtendParams = { { "provinceId", "11" }, { "cityId", "1101" } };
    request->dicVersionControl = TLFShouYeConfig::SYTempletVersionControlInfo();
    ASSERT_EQ(promsCMSSend(*request), "success");
    ASSERT_TRUE(request->modelCMS);
    EXPECT_EQ(promsCMSFloorIds(*request->modelCMS),
        (std::vector<std::string> { "focusPhotoListTemplet-\"1.1\"", "shopTemplet-\"1\"" }));
    EXPECT_TRUE(request->didTagTemplateAppear);
    for (auto& floor : request->modelCMS->templetList)
        EXPECT_EQ(floor->serverTime, "2026-12-17 08:00:00");
    EXPECT_EQ(bodiesTo(cmsPagePath),
        (std::vector<Json> { { { "keyProms", "homeAp2HmunFW6New" }, { "provinceId", "11" }, { "cityId", "1101" } } }));
}

TEST_F(PromsCMSRequestTest, TheParametersAreThePageKeyAndOnlyADictionaryOfExtras)
{
    auto request = std::make_shared<TLRPromsCMS_New>();
    request->strKeyProms = "k";
    for (const auto& extras : { Json(), Json::object(), Json("x"), Json::array({ 1 }) }) {
        request->dicExtendParams = extras;
        EXPECT_EQ(request->getDicParam(), Json({ { "keyProms", "k" } })) << extras.dump();
    }
    request->dicExtendParams = { { "keyProms", "other" } };
    EXPECT_EQ(request->getDicParam(), Json({ { "keyProms", "other" } }));
    request->strKeyProms.reset();
    request->dicExtendParams = Json();
    EXPECT_EQ(request->getDicParam(), Json::object());

    auto slice = std::make_shared<TLRPagePromsCMS_New>();
    EXPECT_EQ(slice->getStrRequestURL(), backEnd.baseURL() + "/mobile/promotion/promscms/pagePromscms.jsp");
    EXPECT_EQ(request->getStrRequestURL(), backEnd.baseURL() + "/mobile/promotion/promscms/promscms.jsp");
}

TEST_F(PromsCMSRequestTest, TheOlderSliceRequestReplacesItsGoodsOnEveryReply)
{
    const char* path = "/mobile/promotion/promscms/pagePromscms.jsp";
    auto request = std::make_shared<TLRPagePromsCMS>();
    request->strKeyProms = "k";
    request->strModuleId = "m";
    // The request keeps the callbacks of its first send for later ones.
    size_t successes = 0;
    auto send = [&] {
        auto before = successes;
        request->reqWithView(
            nullptr, [&](TLBaseDataRequest&) { ++successes; }, [](TLBaseDataRequest&) {});
        return settle([&] { return successes > before; });
    };
    reply(path,
        { { "isSuccess", "Y" }, { "goodsList", Json::array({ { { "goodsId", "1" } }, { { "goodsId", "2" } } }) } });
    ASSERT_TRUE(send());
    ASSERT_EQ(request->maryGoodsListTagN.size(), 2u);
    EXPECT_EQ(request->maryGoodsListTagN[1]->goodsId, "2");

    reply(path, { { "isSuccess", "Y" } });
    ASSERT_TRUE(send());
    EXPECT_TRUE(request->maryGoodsListTagN.empty());
    EXPECT_EQ(bodiesTo(path).back(), Json({ { "keyProms", "k" }, { "moduleId", "m" } }));
}
