/*
 * Checks the requests for the home page's content: which floors survive the version table, when a
 * reply counts as a repeat of the one shown, what is sent and what a finished request holds. The
 * first two tests call static functions of TLRPromsCMS_New on JSON built here and need no server.
 * The others use the fake back end, where a reply is registered first, the request is sent and the
 * loop turns until its callback has run. The floor helpers build the input and read back the
 * surviving ids in page order.
 */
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

// The id is the code, a dash and the version as JSON, so a text version keeps its quotes:
// shopTemplet with "1" gets the id shopTemplet-"1". The expected ids further down are written with
// those quotes.
Json promsCMSFloor(const std::string& code, const Json& version)
{
    Json floor = { { "templetCode", code }, { "templetId", code + "-" + version.dump() } };
    // A discarded value stands for "no version key at all". JSON null could not do that, as it
    // would be written into the floor as a value.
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
    // Stays empty if neither callback runs before the time limit, so a request that hangs matches
    // neither word and fails the caller's check.
    std::string outcome;
    request.reqWithView(
        nullptr, [&](TLBaseDataRequest&) { outcome = "success"; }, [&](TLBaseDataRequest&) { outcome = "failure"; });
    TestSupport::runUntil([&] { return !outcome.empty(); }, 5);
    return outcome;
}

}

// Compares the part before the dot, as a whole, with the table's entry for the floor's code. With
// 1 in the table, "1", "1.0" and "1.2" stay, while "10" goes although it starts with the same
// digit. An entry that is null or absent equals an empty major part: a floor without a version
// stays, ".5" stays because nothing stands before its dot, and "1.0" goes.
TEST(TLRPromsCMS_New, AFloorStaysOnlyWhenItsMajorVersionIsTheTablesOne)
{
    struct Case {
        const char* name;
        Json table;
        Json version; // Discarded: no version key.
        bool isKept;
    };
    const Json home = TLFShouYeConfig::SYTempletVersionControlInfo();
    // Kept under a name because it is used as a marker both in the cases and in promsCMSFloor(),
    // which leaves the key out for it.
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
        // The filter changes the page in place, so the outcome is read from the list. Its return
        // value is false for kept and dropped floors alike; none of these pages has a
        // tagGoodsListTemplet floor.
        EXPECT_FALSE(TLRPromsCMS_New::filterTempletList(*page, testCase.table));
        EXPECT_EQ(page->templetList.size(), testCase.isKept ? 1u : 0u);
    }
    // Pins the number of entries in the table, so adding or removing a floor kind shows up here
    // and the cases can be looked at again.
    EXPECT_EQ(home.size(), 13u);
}

// A reply stands for the shown one with a new server time and rush-buy countdowns only where nothing else differs:
// as a text (not parsed) only when it can parse as nothing else, as a parsed reply by its values.
TEST(TLRPromsCMS_New, AReplyRepeatsTheShownOneOnlyButForItsTimeAndCountdowns)
{
    // Floors: a rush-buy floor counting down by a number, a floor of another kind with a "delayTime" and its own
    // server time, a rush-buy floor counting down by a text.
    const std::string shownText = R"({"isSuccess":"Y","serverTime":"07:00","templetList":[)"
                                  R"({"rushBuyTemplet":{"delayTime":3600,"goodsList":[{"delayTime":"5"}]},)"
                                  R"("templetCode":"rushBuyTemplet"},)"
                                  R"({"rushBuyTemplet":{"delayTime":9},"serverTime":"07:00","templetCode":"goods"},)"
                                  R"({"rushBuyTemplet":{"delayTime":"60"},"templetCode":"rushBuyTemplet"}]})";
    // The text and its parsed form are both needed: repeatOfText() gets the two together, and
    // countdownsOfRepeat() compares parsed values alone.
    const Json shown = Json::parse(shownText);
    // The sample must be written exactly as dump() writes it, with the same key order and no
    // spaces. The text cases rely on that form, so a careless edit of the sample stops here
    // instead of failing many cases for another reason.
    ASSERT_EQ(shown.dump(), shownText);
    // Applies the changes in order, each to the first place where its text occurs. A piece that is
    // not found fails the test by name, since the case would otherwise quietly run on the
    // unchanged reply.
    auto with = [&](std::initializer_list<std::pair<std::string, std::string>> changes, std::string text) {
        for (const auto& [from, to] : changes) {
            auto at = text.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos)
                text.replace(at, from.size(), to);
        }
        return text;
    };
    using Countdowns = TLRPromsCMS_New::RushBuyCountdowns;
    // Pairs a floor's index with its countdown in the kind it was sent: the number 3600 for floor
    // 0 and the text "60" for floor 2. Floor 1 has a delayTime of 9 but another templetCode, so it
    // is left out.
    const Countdowns shownCountdowns { { 0, 3600 }, { 2, "60" } };
    // One reply judged in two ways against the shown one. An empty ofText or ofParse, written {}
    // below, means "no repeat", which is not the same as a repeat with no countdowns. The text
    // check is the stricter of the two: in several cases it declines and the parsed reply is still
    // accepted.
    struct Case {
        const char* name;
        std::string text;
        std::optional<TLRPromsCMS_New::TextRepeat> ofText;
        std::optional<Countdowns> ofParse; // Of the text parsed.
        std::string shownText;
    };
    // Server time "07:00" occurs twice in the sample. Including the key that follows picks the
    // reply's own time and not the one inside floor 1.
    const std::string time = R"("serverTime":"07:00","templetList")";
    // The value is inserted as raw JSON, so the caller supplies the quotes: at("8") writes a
    // number and no text.
    auto at = [](const char* value) { return std::string(R"("serverTime":)") + value + R"(,"templetList")"; };
    // Some cases show where the two checks part. Turning 3600 into "3540" changes the kind of
    // value, so the text check declines while the parsed one accepts it. With 35.5 both decline.
    // With 0360 the text is no JSON at all. Extra space or an escape is declined as text although
    // the values are equal. The last two pass a shown text that does not belong to the shown
    // reply, which must also be declined.
    const Case cases[] = {
        { "a later time", with({ { time, at(R"("08:00")") } }, shownText),
            TLRPromsCMS_New::TextRepeat { "08:00", shownCountdowns }, shownCountdowns, shownText },
        { "the same reply", shownText, TLRPromsCMS_New::TextRepeat { "07:00", shownCountdowns }, shownCountdowns,
            shownText },
        { "an empty time", with({ { time, at(R"("")") } }, shownText),
            TLRPromsCMS_New::TextRepeat { "", shownCountdowns }, shownCountdowns, shownText },
        { "the countdowns moved",
            with({ { time, at(R"("08:00")") }, { "3600", "-1" }, { R"("delayTime":"60")", R"("delayTime":"0")" } },
                shownText),
            TLRPromsCMS_New::TextRepeat { "08:00", { { 0, -1 }, { 2, "0" } } }, Countdowns { { 0, -1 }, { 2, "0" } },
            shownText },
        { "a countdown of the other kind", with({ { "3600", R"("3540")" } }, shownText), {},
            Countdowns { { 0, "3540" }, { 2, "60" } }, shownText },
        { "a countdown that is no integer", with({ { "3600", "35.5" } }, shownText), {}, {}, shownText },
        { "a countdown that is no JSON number", with({ { "3600", "0360" } }, shownText), {}, {}, shownText },
        { "a goods' countdown moved", with({ { R"("delayTime":"5")", R"("delayTime":"4")" } }, shownText), {}, {},
            shownText },
        { "another floor's countdown moved", with({ { R"("delayTime":9)", R"("delayTime":8)" } }, shownText), {}, {},
            shownText },
        { "another floor's server time",
            with({ { R"("serverTime":"07:00","templetCode")", R"("serverTime":"08:00","templetCode")" } }, shownText),
            {}, {}, shownText },
        { "a rush-buy floor's goods", with({ { R"(,"goodsList":[{"delayTime":"5"}])", "" } }, shownText), {}, {},
            shownText },
        { "a floor's kind", with({ { R"("templetCode":"goods")", R"("templetCode":"x")" } }, shownText), {}, {},
            shownText },
        { "a floor fewer",
            with({ { R"(,{"rushBuyTemplet":{"delayTime":"60"},"templetCode":"rushBuyTemplet"})", "" } }, shownText), {},
            {}, shownText },
        { "a second floor list",
            with({ { R"("rushBuyTemplet"}]})", R"("rushBuyTemplet"}],"templetList":[]})" } }, shownText), {}, {},
            with({ { R"("rushBuyTemplet"}]})", R"("rushBuyTemplet"}],"templetList":[]})" } }, shownText) },
        { "a time that is no plain text", with({ { time, R"("serverTime":"08:00","x":"","templetList")" } }, shownText),
            {}, {}, shownText },
        { "an escaped time", with({ { time, at(R"("08\u003a00")") } }, shownText), {}, Countdowns { shownCountdowns },
            shownText },
        { "a number for a time", with({ { time, at("8") } }, shownText), {}, shownCountdowns, shownText },
        { "written otherwise", with({ { time, R"( "serverTime":"07:00","templetList")" } }, shownText), {},
            shownCountdowns, shownText },
        { "escapes in the shown text", shownText, {}, shownCountdowns,
            with({ { R"("goods")", R"("\u0067oods")" } }, shownText) },
        { "a text not of the shown reply", shownText, {}, shownCountdowns,
            with({ { time, at(R"("06:00")") } }, shownText) },
        { "a shown countdown not of the shown reply", shownText, {}, shownCountdowns,
            with({ { "3600", "3000" } }, shownText) },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(TLRPromsCMS_New::repeatOfText(testCase.text, testCase.shownText, shown), testCase.ofText);
        // With exceptions turned off, text that is no JSON gives a discarded value instead of
        // throwing. That case therefore still reaches countdownsOfRepeat(), which has to answer
        // "no repeat" for it.
        auto parsed = Json::parse(testCase.text, nullptr, false);
        EXPECT_EQ(TLRPromsCMS_New::countdownsOfRepeat(parsed, shown), testCase.ofParse);
        // Where the text check accepts, writing its time and countdowns into the shown reply must
        // give exactly what a full parse gives. This is the condition under which parsing can be
        // left out.
        if (testCase.ofText) {
            // A copy, because the next cases compare with the shown reply unchanged.
            Json set = shown;
            TLRPromsCMS_New::setRepeat(set, testCase.ofText->serverTime, testCase.ofText->countdowns);
            EXPECT_EQ(set, parsed) << "the repeat is the reply the text parses as";
        }
    }
}

// Four floors go in and two come out. The rush-buy floor is dropped for its version 2.0, and the
// tagged floor leaves the list too but sets didTagTemplateAppear, which is how a caller learns of
// it. The remaining floors carry the reply's server time, which they did not have when sent.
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
    // The version table is handed in by the caller, so the same request class can filter by
    // another table.
    request->dicVersionControl = TLFShouYeConfig::SYTempletVersionControlInfo();
    ASSERT_EQ(promsCMSSend(*request), "success");
    ASSERT_TRUE(request->modelCMS);
    EXPECT_EQ(promsCMSFloorIds(*request->modelCMS),
        (std::vector<std::string> { "focusPhotoListTemplet-\"1.1\"", "shopTemplet-\"1\"" }));
    EXPECT_TRUE(request->didTagTemplateAppear);
    for (auto& floor : request->modelCMS->templetList)
        EXPECT_EQ(floor->serverTime, "2026-12-17 08:00:00");
    // Comparing the whole list also proves that one request was sent. The extras stand beside
    // keyProms at the top level of the body, not in an object of their own.
    EXPECT_EQ(bodiesTo(cmsPagePath),
        (std::vector<Json> { { { "keyProms", "homeAp2HmunFW6New" }, { "provinceId", "11" }, { "cityId", "1101" } } }));
}

TEST_F(PromsCMSRequestTest, TheParametersAreThePageKeyAndOnlyADictionaryOfExtras)
{
    auto request = std::make_shared<TLRPromsCMS_New>();
    request->strKeyProms = "k";
    // Null, an empty object, a text and an array are all left out without an error, and the page
    // key goes alone.
    for (const auto& extras : { Json(), Json::object(), Json("x"), Json::array({ 1 }) }) {
        request->dicExtendParams = extras;
        EXPECT_EQ(request->getDicParam(), Json({ { "keyProms", "k" } })) << extras.dump();
    }
    // Extras are applied over the page key, so an extra named keyProms replaces it.
    request->dicExtendParams = { { "keyProms", "other" } };
    EXPECT_EQ(request->getDicParam(), Json({ { "keyProms", "other" } }));
    // With neither a key nor extras the result is an empty object and not null.
    request->strKeyProms.reset();
    request->dicExtendParams = Json();
    EXPECT_EQ(request->getDicParam(), Json::object());

    // The slice and the page request must differ in their address, as they ask for different
    // things from the same base.
    auto slice = std::make_shared<TLRPagePromsCMS_New>();
    EXPECT_EQ(slice->getStrRequestURL(), backEnd.baseURL() + "/mobile/promotion/promscms/pagePromscms.jsp");
    EXPECT_EQ(request->getStrRequestURL(), backEnd.baseURL() + "/mobile/promotion/promscms/promscms.jsp");
}

// The goods of a reply replace those of the one before. The second reply succeeds without a
// goodsList, and the list then goes from two entries to none, so old goods do not stay behind.
TEST_F(PromsCMSRequestTest, TheOlderSliceRequestReplacesItsGoodsOnEveryReply)
{
    const char* path = "/mobile/promotion/promscms/pagePromscms.jsp";
    auto request = std::make_shared<TLRPagePromsCMS>();
    request->strKeyProms = "k";
    request->strModuleId = "m";
    // The request keeps the callbacks of its first send for later ones.
    size_t successes = 0;
    auto send = [&] {
        // Compares with the count before this send instead of waiting for a flag. Since the
        // callbacks of the first send are the ones that run later as well, everything has to go
        // through the one shared counter.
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
    // The last body belongs to the second send: the same request object, used again, still sends
    // both its key and its module id.
    EXPECT_EQ(bodiesTo(path).back(), Json({ { "keyProms", "k" }, { "moduleId", "m" } }));
}
