/*
 * Follows the home view model from the cached page to the fetched one and on to shops, keywords,
 * area and suggested goods, checking what its callbacks report and in which order. The fixture
 * turns four callbacks into lines of one log, and waitForLog() runs the loop until enough lines
 * are there. Tests that compare models or visits create view models of their own with their own
 * callbacks. Replies and cached data are set before the model is asked, because the cache is read
 * during the call itself.
 */
#include "src/home/content/TLFShouYeConfig.h"
#include "src/home/content/TLMPromsCMS.h"
#include "src/home/content/TLMPromsCMSFloatBall.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/content/TLMRushBuyTemplet.h"
#include "src/home/content/TLMShopTempletItem.h"
#include "src/home/content/TLRPromsCMS_New.h"
#include "src/home/screen/TLFSYViewModel.h"
#include "src/home/screen/TLFShouYeCache.h"
#include "src/home/screen/TLMSYCaiNiXiHuanGoods.h"
#include "src/home/screen/TLMSYDefaultKeyWordItem.h"
#include "src/home/screen/TLMSYGuessULikePageInfo.h"
#include "tests/home/HomeTestSupport.h"

#include "platform/testing/ReplyRoundTrip.h"

#include <atomic>

namespace {

// The version is passed as text and decides whether the floor passes the home table: here "1" and
// "1.0" stay and "2.0" is dropped.
Json viewModelFloor(const std::string& code, const std::string& version, const std::string& id)
{
    return { { "templetCode", code }, { "templetVerson", version }, { "templetId", id } };
}

Json viewModelPage(const std::string& serverTime, Json floors)
{
    return { { "isSuccess", "Y" }, { "serverTime", serverTime }, { "templetList", std::move(floors) } };
}

// The floor ids of a page, joined: "a,b".
std::string viewModelIds(const Ref<TLMPromsCMS>& page)
{
    // A missing page gives "nothing" and a page without floors gives an empty text, so the log
    // tells a failed fetch from an empty page.
    if (!page)
        return "nothing";
    std::string ids;
    for (auto& floor : page->templetList)
        ids += (ids.empty() ? "" : ",") + floor->templetId;
    return ids;
}

// Gives each test a view model whose callbacks write to the log, with replies for keywords and
// shops already in place. A test adds its own page reply, and the order of the lines is part of
// what is checked.
class SYViewModelTest : public HomeBackEndTest {
protected:
    void SetUp() override
    {
        HomeBackEndTest::SetUp();
        reply(keywordsPath, { { "isSuccess", "Y" }, { "keywordsList", Json::array({ { { "keyword", "保温杯" } } }) } });
        reply(shopPath,
            { { "isSuccess", "Y" },
                { "shopRecommendList", Json::array({ { { "shopId", "s1" } }, { { "shopId", "s2" } } }) } });
        model = std::make_shared<TLFSYViewModel>();
        WeakRef<TLFSYViewModel> weakModel = model;
        model->blockLoadCacheFinished
            = [this](const Ref<TLMPromsCMS>& page) { log.push_back("cache " + viewModelIds(page)); };
        // This line marks the moment at which the fetch begins, so a test can tell what was
        // reported before it.
        model->blockBeginRequestCMS = [this] { log.push_back("begin"); };
        // Can run twice for one fetch: once with the page and once more when the recommended shops
        // have been put into it.
        model->blockRequestCMSFinished
            = [this](const Ref<TLMPromsCMS>& page) { log.push_back("page " + viewModelIds(page)); };
        model->blockRequestKeywordsFinished = [this](const std::vector<Ref<TLMSYDefaultKeyWordItem>>& keywords) {
            std::string words;
            for (auto& item : keywords)
                words += " " + item->keyword;
            log.push_back("keywords" + words);
        };
    }

    // Waits for at least count lines. Tests then compare the entire log, so that a surplus line
    // already written also fails.
    bool waitForLog(size_t count)
    {
        return settle([&] { return log.size() >= count; });
    }

    Ref<TLFSYViewModel> model;
    std::vector<std::string> log;
};

}

TEST_F(SYViewModelTest, TheCachedPageComesFirstThenTheFetchedOneWithItsShops)
{
    // Two floors are saved but the log shows just "cached": the version filter works on the cached
    // page as well, and drops the rush-buy floor with 2.0.
    TLFShouYeCache::saveShouYeFloorsData(viewModelPage("old",
        Json::array(
            { viewModelFloor("shopTemplet", "1", "cached"), viewModelFloor("rushBuyTemplet", "2.0", "newer") })));
    TLFShouYeCache::saveShouYeShopRecommendData({ { "shopRecommendList", Json::array({ { { "shopId", "c1" } } }) } });
    Json fetched = viewModelPage("2026-12-17 08:00:00",
        Json::array(
            { viewModelFloor("focusPhotoListTemplet", "1.0", "banner"), viewModelFloor("shopTemplet", "1", "shops1"),
                viewModelFloor("shopTemplet", "1", "shops2"), viewModelFloor("rushBuyTemplet", "2.0", "dropped") }));
    reply(cmsPagePath, fetched);

    model->loadHomeFloorsData();
    // Checked without turning the loop, so the cached page and the start of the fetch must both be
    // reported inside loadHomeFloorsData().
    ASSERT_EQ(log, (std::vector<std::string> { "cache cached", "begin" }))
        << "the cache is shown before anything is sent";
    EXPECT_EQ(model->modelCMS->templetList[0]->shopTemplet.size(), 1u);
    EXPECT_EQ(model->modelCMS->templetList[0]->shopTemplet[0]->shopId, "c1");

    // Five lines are expected: the two from before, the keywords, the page as fetched and the page
    // again with its shops.
    ASSERT_TRUE(waitForLog(5));
    // Keywords and page come from separate requests and may arrive in either order. Sorting from
    // the third line on removes that chance, while the first two lines keep the order they were
    // reported in.
    std::sort(log.begin() + 2, log.end());
    EXPECT_EQ(log,
        (std::vector<std::string> {
            "cache cached", "begin", "keywords 保温杯", "page banner,shops1,shops2", "page banner,shops1,shops2" }));
    // Both shop floors are in the page, but s1 and s2 go to the first one; the second stays
    // without shops.
    auto shops = model->modelCMS->templetList;
    ASSERT_EQ(shops[1]->shopTemplet.size(), 2u);
    EXPECT_EQ(shops[1]->shopTemplet[1]->shopId, "s2");
    EXPECT_TRUE(shops[2]->shopTemplet.empty()) << "only the first shop floor gets the shops";
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey("ShouYeCMSRequestServerTime"), "2026-12-17 08:00:00");
    // The saved reply still holds the floor "dropped". Filtering happens when the cache is read,
    // so the cache can keep what the server sent.
    EXPECT_EQ(TLFShouYeCache::getShouYeFloorsData(), fetched) << "the whole reply, before filtering";
    EXPECT_EQ(bodiesTo(cmsPagePath),
        (std::vector<Json> { { { "keyProms", "homeAp2HmunFW6New" }, { "provinceId", "11" }, { "cityId", "1101" } } }));
}

// A fetched page is shown as the reply maps, whether or not it repeats the cached page (the cached page's models
// serve again only then): with the reply's server time and countdowns, every floor as the reply has it, the shop
// floor's own shops until the recommendation comes, and new models for the views that keep the model they were
// given (the rush-buy countdown, the floating ball).
TEST_F(SYViewModelTest, AFetchedPageIsShownAsItsReplyMapsAfterTheCachedOne)
{
    auto rushBuy = viewModelFloor("rushBuyTemplet", "1", "rush");
    rushBuy["backImgUrl"] = "https://img.example/rush.png";
    rushBuy["rushBuyTemplet"] = { { "rondaName", "10点场" }, { "delayTime", 3600 },
        { "goodsList",
            Json::array({ { { "goodsId", "g1" },
                { "goodsBean",
                    { { "skuThumbImgUrl", "https://img.example/g1.png" },
                        { "priceBean", { { "skuRushBuyPrice", "9.90" }, { "delayTime", "60" } } } } } } }) } };
    auto shops = viewModelFloor("shopTemplet", "1", "shops");
    shops["shopTemplet"] = Json::array({ { { "shopId", "own" } } });
    auto dynamic = viewModelFloor("dynamicFloorTemplet", "1", "dynamic");
    dynamic["displayName"] = "频道";
    // Second place in the raw list is a floor that the filter drops. The rush-buy floor is thus at
    // index 2 in the JSON but at index 1 in the mapped page, and both numbers are used below.
    auto cached = viewModelPage("2026-12-17 07:00:00",
        Json::array({ shops, viewModelFloor("floorPhotoTemplet", "2.0", "dropped"), rushBuy, dynamic }));
    cached["floatBall"] = { { "imageUrl", "https://img.example/ball.png" } };

    // A reply that follows the cached page. With isRepeat set, the page object from the cache must
    // be shown again. The indent of -1 writes compact text, and 1 writes the same values over
    // several lines, so the repeat has to be recognised by its values.
    struct Case {
        const char* name;
        bool isRepeat;
        int indent { -1 }; // The reply's text as Json::dump writes it.
        Json reply {};
    };
    // The edits below address these cases by position, so a case added or moved here shifts their
    // indexes. The cases 0 and 2 get no edit besides the later server time.
    std::vector<Case> cases { { "the same page later", true }, { "the countdown moved", true },
        { "the same page later, written otherwise", true, 1 }, { "the countdown moved, written otherwise", true, 1 },
        { "one floor changed", false }, { "the ball gone", false }, { "a floor more", false },
        { "a floor fewer", false }, { "a rush-buy price", false }, { "a rush-buy goods' countdown", false },
        { "a rush-buy picture", false }, { "a rush-buy goods' picture", false }, { "a rush-buy round", false } };
    for (auto& one : cases) {
        one.reply = cached;
        one.reply["serverTime"] = "2026-12-17 08:00:00";
    }
    auto rushBuyOf = [](Json& reply) -> Json& { return reply["templetList"][2]; };
    // The floor's own countdown goes from 3600 to 3540 and the reply remains a repeat. The
    // countdown inside the goods, changed from "60" to "59" further down, makes it a different
    // page.
    rushBuyOf(cases[1].reply)["rushBuyTemplet"]["delayTime"] = 3540;
    rushBuyOf(cases[3].reply)["rushBuyTemplet"]["delayTime"] = 3540;
    cases[4].reply["templetList"][3]["displayName"] = "新频道";
    cases[5].reply.erase("floatBall");
    cases[6].reply["templetList"].push_back(viewModelFloor("dynamicFloorTemplet", "1", "more"));
    cases[7].reply["templetList"].erase(3);
    auto goods = [&](Json& reply) -> Json& { return rushBuyOf(reply)["rushBuyTemplet"]["goodsList"][0]; };
    goods(cases[8].reply)["goodsBean"]["priceBean"]["skuRushBuyPrice"] = "8.90";
    goods(cases[9].reply)["goodsBean"]["priceBean"]["delayTime"] = "59";
    rushBuyOf(cases[10].reply)["backImgUrl"] = "https://img.example/rush2.png";
    goods(cases[11].reply)["goodsBean"]["skuThumbImgUrl"] = "https://img.example/g2.png";
    rushBuyOf(cases[12].reply)["rushBuyTemplet"]["rondaName"] = "12点场";

    for (auto& one : cases) {
        SCOPED_TRACE(one.name);
        // Saved anew for every case, as the fetch of the case before has put its own reply into
        // the cache.
        TLFShouYeCache::saveShouYeFloorsData(cached);
        TLFShouYeCache::saveShouYeShopRecommendData(
            { { "shopRecommendList", Json::array({ { { "shopId", "c1" } } }) } });
        backEnd.route("POST", cmsPagePath, FakeReply { .body = one.reply.dump(one.indent) });
        auto viewModel = std::make_shared<TLFSYViewModel>();
        Ref<TLMPromsCMS> cachedPage;
        viewModel->blockLoadCacheFinished = [&](const Ref<TLMPromsCMS>& page) { cachedPage = page; };
        std::optional<Json> shown;
        Ref<NSObject> shownPage, shownRushBuy, shownBall;
        int pages = 0;
        viewModel->blockRequestCMSFinished = [&](const Ref<TLMPromsCMS>& page) {
            // Keeps the first report of the page. The second one comes after the shops were filled
            // in and no longer shows the reply as it was mapped.
            if (pages++ > 0 || !page)
                return;
            // Taken as a copy of the values at this moment, because the page object is changed
            // later when the shops arrive.
            shown = ReplyRoundTrip::dictionaryOf(*page);
            shownPage = page;
            shownRushBuy = page->templetList.at(1);
            shownBall = page->floatBall;
        };
        viewModel->loadHomeFloorsData();
        ASSERT_TRUE(cachedPage);
        // Held before the fetch is answered. On a repeat the page object stays the same while its
        // rush-buy floor and ball are exchanged, so the old ones could not be read from it
        // afterwards. Holding them also keeps their addresses from being used again, which the
        // comparisons need.
        auto cachedRushBuy = cachedPage->templetList.at(1);
        auto cachedBall = cachedPage->floatBall;
        ASSERT_TRUE(settle([&] { return pages >= 2; })) << "the page, then the page with its shops";

        bool didTagTemplateAppear = false;
        // Maps the same reply without any cached page. What was shown must equal this, whichever
        // way the view model took.
        auto mapped = TLRPromsCMS_New::pageOfReply(
            one.reply, TLFShouYeConfig::SYTempletVersionControlInfo(), didTagTemplateAppear);
        EXPECT_EQ(shown, ReplyRoundTrip::dictionaryOf(*mapped));
        // Compares the objects, not their contents: the same page object is expected for a repeat
        // and a new one for any other reply.
        EXPECT_EQ(shownPage == cachedPage, one.isRepeat);
        // Must be new in the repeat cases as well, since a view that keeps its model would
        // otherwise not notice the new countdown.
        EXPECT_NE(shownRushBuy, cachedRushBuy);
        // One case removes the ball, and a missing one is accepted here.
        EXPECT_TRUE(!shownBall || shownBall != cachedBall);
        // Read after the second report: the shop from the cache, c1, and the floor's own shop have
        // both given way to the recommended s1.
        EXPECT_EQ(viewModel->modelCMS->templetList.at(0)->shopTemplet.at(0)->shopId, "s1");
        EXPECT_EQ(TLFShouYeCache::getShouYeFloorsData(), one.reply);
    }
}

// The cache keeps up with a page sent again and again but for its server time and countdown: each visit shows the
// time and countdown of the last reply and saves the reply's own text.
TEST_F(SYViewModelTest, APageSentAgainLeavesTheCacheAtItsLatestServerTimeAndCountdown)
{
    auto page = [](const std::string& time, long long countdown) {
        auto rushBuy = viewModelFloor("rushBuyTemplet", "1", "rush");
        rushBuy["rushBuyTemplet"] = { { "rondaName", "10点场" }, { "delayTime", countdown } };
        auto value = viewModelPage(
            time, Json::array({ viewModelFloor("dynamicFloorTemplet", "1", "dynamic"), std::move(rushBuy) }));
        value["floatBall"] = { { "imageUrl", "https://img.example/ball.png" } };
        return value;
    };
    TLFShouYeCache::saveShouYeFloorsData(page("07:00", 3600));
    // What the next visit should show from the cache. It begins as the saved page and is moved on
    // at the end of every round.
    std::string shown = "07:00 3600";
    // The middle step keeps 3000 and changes the time alone, the others change both. The cache is
    // not filled again between rounds, so each visit reads what the one before has written.
    for (auto [time, countdown] : { std::pair("08:00", 3000), std::pair("09:00", 3000), std::pair("10:00", 1200) }) {
        SCOPED_TRACE(time);
        backEnd.route("POST", cmsPagePath, FakeReply { .body = page(time, countdown).dump() });
        auto viewModel = std::make_shared<TLFSYViewModel>();
        std::vector<std::string> shownPages;
        // The rush-buy floor is at index 1, after the dynamic floor; both have versions that pass
        // the filter.
        auto describe = [](const Ref<TLMPromsCMS>& page) {
            return page ? page->serverTime + " " + std::to_string(page->templetList.at(1)->rushBuyTemplet->delayTime)
                        : "nothing";
        };
        viewModel->blockLoadCacheFinished = [&](const Ref<TLMPromsCMS>& page) { shownPages.push_back(describe(page)); };
        viewModel->blockRequestCMSFinished
            = [&](const Ref<TLMPromsCMS>& page) { shownPages.push_back(describe(page)); };
        viewModel->loadHomeFloorsData();
        ASSERT_TRUE(settle([&] { return shownPages.size() >= 2; }));
        auto now = std::string(time) + " " + std::to_string(countdown);
        // Both callbacks add to one list, so this checks the order too: first the page left by the
        // last visit, then the new reply. There is no shop floor and so no third report.
        EXPECT_EQ(shownPages, (std::vector<std::string> { shown, now }));
        EXPECT_EQ(TLFShouYeCache::getShouYeFloorsData(), page(time, countdown));
        // Parsed values could agree while the text had been written differently, so the saved text
        // is compared character by character.
        EXPECT_EQ(TLFShouYeCache::getShouYeFloorsText(), page(time, countdown).dump());
        shown = now;
    }
}

// The shops are asked for even when the page has no floor for them. Their reply then brings no
// second report of the page and is not saved either.
TEST_F(SYViewModelTest, APageWithoutShopFloorKeepsTheShopsOutOfTheCache)
{
    reply(cmsPagePath, viewModelPage("t", Json::array({ viewModelFloor("dynamicFloorTemplet", "1", "d") })));
    model->requestPromsCMS();
    ASSERT_TRUE(waitForLog(1));
    // Seeing the request go out first gives the checks below their meaning; without it, nothing
    // reported could also mean nothing asked. The drain then gives the reply a chance to come in.
    ASSERT_TRUE(settle([&] { return !requestsTo(shopPath).empty(); }));
    drain();
    EXPECT_EQ(log, std::vector<std::string> { "page d" });
    EXPECT_FALSE(TLFShouYeCache::getShouYeShopRecommendData());

    reply(cmsPagePath, { { "isSuccess", "N" }, { "failReason", "忙" } });
    model->requestPromsCMS();
    ASSERT_TRUE(waitForLog(2));
    // A refused reply is reported as no page, while the model keeps the page it had.
    EXPECT_EQ(log.back(), "page nothing");
    EXPECT_EQ(viewModelIds(model->modelCMS), "d") << "the last good page stays";
}

TEST_F(SYViewModelTest, AReloadCancelsTheRunningFetchWithoutAWord)
{
    // Atomic because the route's handler raises it while the test reads it, and the two may be on
    // different threads.
    std::atomic<int> calls { 0 };
    backEnd.route("POST", cmsPagePath, [&](const RecordedRequest&) {
        // The number is taken once into a local, so the floor's id and the delay belong to the
        // same call.
        int call = ++calls;
        auto page = viewModelPage(
            "t", Json::array({ viewModelFloor("dynamicFloorTemplet", "1", "call" + std::to_string(call)) }));
        return FakeReply { .body = page.dump(), .delayMilliseconds = call == 1 ? 600 : 0 };
    });
    model->requestPromsCMS();
    // The first request must have reached the server, or the reload would have no running fetch to
    // cancel.
    ASSERT_TRUE(settle([&] { return calls == 1; }));
    model->requestPromsCMS();
    ASSERT_TRUE(waitForLog(1));
    // Waits for a line that should not come. The limit of 1.2 outlasts the first reply's delay of
    // 600 milliseconds, so a fetch that was not cancelled would have time to show up.
    TestSupport::runUntil([&] { return log.size() > 1; }, 1.2);
    drain();
    EXPECT_EQ(log, std::vector<std::string> { "page call2" });
}

// The stored area has a province but an empty city, and that is enough to hold the page back until
// a position is known.
TEST_F(SYViewModelTest, WithoutACityTheAreaIsLookedUpBeforeThePageIsAsked)
{
    storeArea({ { "provinceDict", { { "divisionCode", "11" }, { "divisionName", "北京" } } },
        { "cityDict", { { "divisionCode", "" }, { "divisionName", "" } } } });
    reply(areaPath,
        { { "isSuccess", "Y" }, { "provinceId", "31" }, { "provinceName", "上海" }, { "cityId", "3101" },
            { "cityName", "上海市" }, { "districtId", "310104" }, { "districtName", "徐汇区" } });
    reply(cmsPagePath, viewModelPage("t", Json::array({ viewModelFloor("dynamicFloorTemplet", "1", "d") })));

    model->requestHomeData();
    // The keywords do not depend on the area. Their request proves that loading is under way, so
    // the missing page request means waiting and not a model that did nothing.
    ASSERT_TRUE(settle([&] { return !requestsTo(keywordsPath).empty(); }));
    EXPECT_TRUE(requestsTo(cmsPagePath).empty()) << "no page before the fix";

    CLLocationManager::deliverFix(31.2, 121.4);
    ASSERT_TRUE(settle([&] { return !requestsTo(cmsPagePath).empty(); }));
    // The ids are those of the area reply, 31 and 3101, and not the stored province 11.
    EXPECT_EQ(bodiesTo(cmsPagePath),
        (std::vector<Json> { { { "keyProms", "homeAp2HmunFW6New" }, { "provinceId", "31" }, { "cityId", "3101" } } }));
}

TEST_F(SYViewModelTest, GuessYouLikePagesReportTheirGoodsOrNothing)
{
    std::vector<std::string> pages;
    // A failed page arrives with the info or the goods missing, so both are tested before they are
    // read. A good one is written as total pages, a colon and the number of goods.
    model->blockRequestGoodsFinished = [&](const Ref<TLMSYGuessULikePageInfo>& info,
                                           const std::optional<std::vector<Ref<TLMSYCaiNiXiHuanGoods>>>& goods) {
        pages.push_back(
            info && goods ? std::to_string(info->totalPage) + ":" + std::to_string(goods->size()) : "nothing");
    };
    // Goods are nested: the outer lst holds one group, whose own lst holds two goods. With
    // totalPage 3 this gives "3:2".
    reply(recPath,
        { { "isSuccess", "Y" }, { "totalPage", 3 },
            { "lst", Json::array({ { { "lst", Json::array({ { { "pid", "1" } }, { { "pid", "2" } } }) } } }) } });
    model->requestGoodsListWithPageNo(2);
    ASSERT_TRUE(settle([&] { return !pages.empty(); }));
    // Replaces the route for the same path, so the next request meets a server error. It must
    // still be reported, or whoever waits for the page would go on waiting.
    backEnd.route("POST", recPath, FakeReply { .status = 500 });
    model->requestGoodsListWithPageNo(3);
    ASSERT_TRUE(settle([&] { return pages.size() > 1; }));
    EXPECT_EQ(pages, (std::vector<std::string> { "3:2", "nothing" }));
    // The page number is passed as a number and sent as text.
    EXPECT_EQ(bodiesTo(recPath).back()["currentpage"], "3");
}
