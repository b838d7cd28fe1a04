// The finance pages' content loader: which page key it asks for, how it sorts a page's templets, and what a second
// load and a failed one do to the results.

#include "src/finance/centre/TLMJRADImgMod.h"
#include "src/finance/centre/TLMJRADMessageMod.h"
#include "src/finance/centre/TLMJRAdDB.h"
#include "src/finance/centre/TLMJRCMS.h"
#include "src/finance/centre/TLMJREntrance.h"
#include "src/finance/qianhe/TLMBigSmallImg.h"
#include "src/finance/qianhe/TLMFloorImg.h"

#include "platform/core/NSBundle.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ServerShared.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the finance loader on two levels. The first test hands built templets to praiseAdDate
// through sort, without a network, and compares what the callback receives. The fixture's tests go
// through reqJRAdInf against a fake back end that answers with the JSON held in reply, so a test
// sets reply first and loads afterwards. Small builders make the templet content for both levels.
Json pictures(const std::vector<std::string>& names)
{
    // Starting from an array keeps an empty name list as [] instead of null.
    Json list = Json::array();
    for (auto& name : names)
        list.push_back({ { "promsName", name }, { "promsType", 1 } });
    return list;
}

Json words(const std::vector<std::string>& lines)
{
    Json list = Json::array();
    for (auto& line : lines)
        list.push_back({ { "promoWord", line } });
    return list;
}

Json grid(int platformType, const std::vector<std::string>& codes)
{
    Json list = Json::array();
    // The extra pair of braces makes promoList an array holding one object; with one pair fewer
    // the library would build a bare object.
    for (auto& code : codes)
        list.push_back({ { "menuCode", code }, { "promoList", { { { "menuPromo", "新" } } } } });
    return { { "platformType", platformType }, { "shortcutList", list } };
}

// What one sorting gave, in one line per result.
struct Sorted {
    std::vector<std::string> banners;
    std::vector<std::string> messages;
    std::vector<std::string> entrances;
    // -1 says that the sorting gave no such picture, which keeps that case apart from a picture
    // with a count of 0.
    int bigSmallImgNum { -1 };
    int floorRowNum { -1 };
    std::string promoLine;
};

// Maps the templets through toSelf on a whole page, so the loader sorts model objects and not
// JSON. The callback fills a local by reference and nothing here waits, so it has to run before
// praiseAdDate returns.
Sorted sort(TLMJRAdDB& loader, const Json& templets)
{
    auto page = std::make_shared<TLMJRCMS>();
    page->toSelf({ { "templetList", templets } });
    Sorted sorted;
    loader.praiseAdDate(page->templetList,
        [&](const std::vector<Ref<TLMJRADImgMod>>& banners, const std::vector<Ref<TLMJRADMessageMod>>& messages,
            const Ref<TLMBigSmallImg>& bigSmall, const Ref<TLMFloorImg>& floor,
            const std::vector<Ref<TLMJREntrance>>& entrances) {
            for (auto& banner : banners)
                sorted.banners.push_back(banner->promsName);
            for (auto& message : messages)
                sorted.messages.push_back(message->promoWord);
            for (auto& entrance : entrances)
                sorted.entrances.push_back(entrance->menuCode);
            sorted.bigSmallImgNum = bigSmall ? bigSmall->imgNum : -1;
            sorted.floorRowNum = floor ? floor->rowNum : -1;
        });
    // The promotion line is not among the callback's arguments. The loader keeps it as a member,
    // so a value from before this sorting can still be there.
    sorted.promoLine = loader.strQHCXY;
    return sorted;
}

}

TEST(TLMJRAdDB, EachTempletAddsTheFirstKindItCarries)
{
    auto loader = std::make_shared<TLMJRAdDB>();
    // Two picture templets in page order; one carrying words too gives only its pictures.
    auto sorted = sort(*loader,
        { { { "focusPhotoListTemplet", pictures({ "a", "b" }) } },
            { { "focusPhotoListTemplet", pictures({ "c" }) }, { "promoWordListTemplet", words({ "x" }) } },
            { { "promoWordListTemplet", words({ "y", "z" }) } } });
    EXPECT_EQ(sorted.banners, (std::vector<std::string> { "a", "b", "c" }));
    EXPECT_EQ(sorted.messages, (std::vector<std::string> { "y", "z" }));

    // A grid for another platform adds no entrances; its templet code still counts.
    sorted = sort(*loader,
        { { { "tagShortcutTemplet", grid(1, { "13" }) }, { "templetCode", "bigSmallTemplet" },
              { "bigSmallTemplet", { { "imgNum", 3 } } }, { "templetPromo", "精品推荐" } },
            { { "tagShortcutTemplet", grid(2, { "21", "33" }) } },
            { { "templetCode", "floorPhotoTemplet" }, { "floorPhotoTemplet", { { "rowNum", 2 } } },
                { "templetPromo", nullptr } } });
    // 13 is absent because its grid has platformType 1; 21 and 33 come from the grid with
    // platformType 2.
    EXPECT_EQ(sorted.entrances, (std::vector<std::string> { "21", "33" }));
    EXPECT_EQ(sorted.bigSmallImgNum, 3);
    EXPECT_EQ(sorted.floorRowNum, 2);
    // The floor came last, and its promotion line is null.
    EXPECT_EQ(sorted.promoLine, "");

    // A page with neither floor keeps the line of the last one; no templets give empty results.
    loader->strQHCXY = "精品推荐";
    // No templet means nothing writes the promotion line, so the value set by hand stays, while
    // both pictures come back unset.
    sorted = sort(*loader, Json::array());
    EXPECT_TRUE(sorted.banners.empty() && sorted.messages.empty() && sorted.entrances.empty());
    EXPECT_EQ(sorted.bigSmallImgNum, -1);
    EXPECT_EQ(sorted.promoLine, "精品推荐");
}

namespace {

class FinanceContentTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A failed start ends the setup here, before the server's address is put into the
        // settings.
        ASSERT_TRUE(backEnd.start());
        NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.cms.production", backEnd.baseURL());
        // The reply is read anew for every request, so a test can change it between two loads of
        // the same loader.
        backEnd.routeOthers([this](const RecordedRequest&) { return FakeReply { .body = reply.get().dump() }; });
    }
    void TearDown() override { backEnd.stop(); }

    // Loads and waits until a block ran; answers which ran ("success" or "fail <reason>").
    std::vector<std::string> load(TLMJRAdDB& loader, int times = 1)
    {
        std::vector<std::string> heard;
        // The loads start back to back without waiting, so with times at 2 the second begins
        // before the first has been waited for. The number in each entry tells which one answered.
        for (int time = 0; time < times; ++time) {
            loader.reqJRAdInf([&heard, time] { heard.push_back("success " + std::to_string(time)); },
                [&heard, time](const std::optional<std::string>& reason) {
                    heard.push_back("fail " + std::to_string(time) + " " + reason.value_or("-"));
                });
        }
        TestSupport::runUntil([&] { return !heard.empty(); });
        // The wait above ends at the first outcome. Settling afterwards gives an overtaken load
        // the chance to report too, which would show as an extra entry.
        TestSupport::settleNetwork();
        return heard;
    }

    FakeBackEnd backEnd;
    ServerShared<Json> reply;
};

}

TEST_F(FinanceContentTest, EachPageTypeAsksForItsKey)
{
    reply = Json { { "isSuccess", "Y" } };
    struct Row {
        long long type;
        const char* key;
    };
    for (auto row : std::vector<Row> {
             { 0, "channelaUvNI6fYjIH" }, { 1, "homePhtSqFsPgaH" }, { 2, "channelDCYpES5pt9x" }, { 3, nullptr } }) {
        SCOPED_TRACE(row.type);
        auto loader = std::make_shared<TLMJRAdDB>();
        loader->setEnumJRType(row.type);
        // Drops the requests of earlier rows, so the count of 1 below covers this type alone.
        backEnd.clearRequests();
        EXPECT_EQ(load(*loader), (std::vector<std::string> { "success 0" }));
        ASSERT_EQ(backEnd.requests().size(), 1u);
        auto sent = backEnd.requests().front();
        EXPECT_EQ(sent.path, "/mobile/promotion/promscms/promscms.jsp");
        // A missing body field becomes JSON null, which fails the comparison with an object
        // instead of making the parser throw.
        auto body = Json::parse(sent.field("body").value_or("null"));
        // Type 3 has no key, so its body must be an empty object and not one with a null keyProms.
        Json expected = Json::object();
        if (row.key)
            expected["keyProms"] = row.key;
        EXPECT_EQ(body, expected);
        EXPECT_TRUE(loader->isSuccess);
    }
}

TEST_F(FinanceContentTest, ASecondLoadReplacesTheFirstAndAFailureKeepsTheResults)
{
    reply = Json { { "isSuccess", "Y" }, { "pageInfo", { { "promoName", "途洛金融" } } },
        { "templetList",
            { { { "focusPhotoListTemplet", pictures({ "a" }) } }, { { "tagShortcutTemplet", grid(2, { "13" }) } } } } };
    auto loader = std::make_shared<TLMJRAdDB>();
    // Of two overlapping loads just the second, number 1, reports.
    EXPECT_EQ(load(*loader, 2), (std::vector<std::string> { "success 1" }));
    EXPECT_EQ(loader->strPromoName, "途洛金融");
    // One banner after two loads shows that results are replaced and not added up.
    ASSERT_EQ(loader->aryAdImg.size(), 1u);
    ASSERT_EQ(loader->aryEntrance.size(), 1u);
    ASSERT_EQ(loader->aryEntrance[0]->promoList.size(), 1u);
    EXPECT_EQ(loader->aryEntrance[0]->promoList[0]->menuPromo, "新");

    reply = Json { { "isSuccess", "N" }, { "failReason", "活动已下线" } };
    EXPECT_EQ(load(*loader), (std::vector<std::string> { "fail 0 活动已下线" }));
    // The flag follows the latest load, while the lists and the name below still come from the
    // last good one.
    EXPECT_FALSE(loader->isSuccess);
    EXPECT_EQ(loader->aryAdImg.size(), 1u);
    EXPECT_EQ(loader->strPromoName, "途洛金融");

    // A page without templets is a good page with nothing on it.
    reply = Json { { "isSuccess", "Y" }, { "pageInfo", { { "promoName", nullptr } } } };
    EXPECT_EQ(load(*loader), (std::vector<std::string> { "success 0" }));
    EXPECT_TRUE(loader->aryAdImg.empty() && loader->aryEntrance.empty());
    // Unlike the failure before it, a good page with a null name clears the old name.
    EXPECT_EQ(loader->strPromoName, "");
}
