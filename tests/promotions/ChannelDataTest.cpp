/*
 * Checks the channel's data layer against a scripted back end: which requests go out, how replies
 * are stamped, cached and merged, and how slot times become states. The fixture turns both of the
 * view model's blocks into short text lines in one log, so a test can compare calls, their order
 * and the goods they carried at once. Tests that go over the network set a reply, call the model
 * and wait for the log to grow, while the time and stamping tests work on their input directly.
 */
#include "src/home/content/TLMCommonTabTagItem.h"
#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/content/TLMGoodsTemplet.h"
#include "src/home/content/TLMPromsCMS.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/content/TLRPagePromsCMS_New.h"
#include "src/home/content/TLRPromsCMS_New.h"
#include "src/promotions/channel/TLFQGSYViewModel.h"
#include "src/promotions/channel/TLFQGTools.h"
#include "tests/home/HomeTestSupport.h"

namespace {

// Further goods are asked for here, while content pages and a slot's first goods page go to
// cmsPagePath; a test tells the two kinds of request apart by path.
constexpr const char* slicePath = "/mobile/promotion/promscms/pagePromscms.jsp";

Json channelGoods(const std::string& id)
{
    return { { "goodsId", id }, { "goodsBean", { { "skuID", id + "-sku" } } } };
}

// The number of goods per row and the format version both decide how far addServiceTimeToTemplate
// stamps the floor and its goods.
Json goodsFloor(
    const std::string& id, long long rows, const std::vector<std::string>& goods, const std::string& version = "1.0")
{
    Json list = Json::array();
    for (auto& item : goods)
        list.push_back(channelGoods(item));
    return { { "templetCode", "productTemplet" }, { "templetId", id }, { "templetVerson", version },
        { "goodsTemplet", { { "prodRowNum", rows }, { "goodsList", list } } } };
}

Json pictureFloor()
{
    return { { "templetCode", "floorPhotoTemplet" }, { "templetId", "pic" }, { "templetVerson", "1" },
        { "floorPhotoTemplet", { { "imgRowNum", 1 }, { "imgList", Json::array({ { { "imageUrl", "p.png" } } }) } } } };
}

// A null page gives "nothing" and a page without goods gives an empty text, so a failed load and
// an empty one read differently in the log. Floors without goods are skipped: a picture floor,
// then X, then A and B gives "X,A,B".
std::string goodsIds(const Ref<TLMPromsCMS>& page)
{
    if (!page)
        return "nothing";
    std::string ids;
    for (auto& floor : page->templetList) {
        if (!floor || !floor->goodsTemplet)
            continue;
        for (auto& goods : floor->goodsTemplet->goodsList)
            ids += (ids.empty() ? "" : ",") + goods->goodsId;
    }
    return ids;
}

// Puts the slots in the second floor, after a banner floor, which is why a test below reads
// templetList[1]. The states are not set here; setModelTimeStateAndBlock works them out from
// serverTime.
Ref<TLMPromsCMS> slotPage(const std::string& serverTime, const std::vector<std::pair<std::string, std::string>>& slots)
{
    Json list = Json::array();
    for (auto& [start, end] : slots)
        list.push_back({ { "rushBuyStartDate", start }, { "rushBuyEndDate", end } });
    auto page = std::make_shared<TLMPromsCMS>();
    page->toSelf({ { "serverTime", serverTime },
        { "templetList",
            Json::array({ { { "templetCode", "focusPhotoListTemplet" } },
                { { "templetCode", "commonTabTagTemplet" }, { "commonTabTagTemplet", list } } }) } });
    return page;
}

class ChannelDataTest : public HomeBackEndTest {
protected:
    void SetUp() override
    {
        HomeBackEndTest::SetUp();
        model = std::make_shared<TLFQGSYViewModel>();
        model->blockReqCMSFinished = [this](const Ref<TLMPromsCMS>& page) { log.push_back("cms " + goodsIds(page)); };
        // A trailing " +" means the page says more can be loaded. A further page with goods X and
        // A logs as "more X,A +".
        model->blockReqPageCMSFinished = [this](const Ref<TLMPromsCMS>& page, bool isLoadMore) {
            log.push_back(std::string(isLoadMore ? "more " : "page ") + goodsIds(page)
                + (page && page->haveMorePage ? " +" : ""));
        };
    }
    void TearDown() override
    {
        TLFQGSYViewModel::resetForTesting();
        HomeBackEndTest::TearDown();
    }

    bool waitForLog(size_t count)
    {
        return settle([&] { return log.size() >= count; });
    }

    Ref<TLFQGSYViewModel> model;
    std::vector<std::string> log;
};

}

TEST_F(ChannelDataTest, TheAreaGoesOnlyAsAPairAndEachRequestKeepsItsFloorVersions)
{
    reply(cmsPagePath, { { "isSuccess", "Y" }, { "templetList", Json::array() } });
    struct Case {
        const char* name;
        Json area;
        Json expected;
    };
    Json provinceOnly = beijingArea();
    // The province code stays filled while the city code is empty, so the row fails if the
    // province is sent alone.
    provinceOnly["cityDict"]["divisionCode"] = "";
    const Case cases[] = {
        { "both", beijingArea(),
            { { "keyProms", "channelrushLbuyBN89" }, { "provinceId", "11" }, { "cityId", "1101" } } },
        { "no area", Json(), { { "keyProms", "channelrushLbuyBN89" } } },
        { "no city code", provinceOnly, { { "keyProms", "channelrushLbuyBN89" } } },
        { "not a dictionary", "北京", { { "keyProms", "channelrushLbuyBN89" } } },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Requests and log lines pile up over the rows; without clearing both, waitForLog(1) would
        // return at once on the previous row's line and the bodies would hold more than one entry.
        backEnd.clearRequests();
        log.clear();
        storeArea(row.area);
        model->requestPromsCMS();
        ASSERT_TRUE(waitForLog(1));
        EXPECT_EQ(bodiesTo(cmsPagePath), (std::vector<Json> { row.expected }));
    }
    EXPECT_EQ(model->reqCMS->dicVersionControl,
        (Json {
            { "focusPhotoListTemplet", "1" }, { "commonTabTagTemplet", "1" }, { "commonBottomColumnTemplet", "1" } }));
    // The versions belong to the request object and can be read as soon as the call returns, so no
    // reply is awaited here.
    model->reqGoodsListWithIndex(0, "slot0");
    EXPECT_EQ(
        model->reqProductCMS->dicVersionControl, (Json { { "productTemplet", "1" }, { "floorPhotoTemplet", "1" } }));
}

TEST_F(ChannelDataTest, TimeStatesIncludeBothBounds)
{
    struct Case {
        const char* current;
        const char* expected;
    };
    const Case cases[] = { { "2026-12-17 09:59:59", "即将开始" }, { "2026-12-17 10:00:00", "进行中" },
        { "2026-12-17 11:00:00", "进行中" }, { "2026-12-17 12:00:00", "进行中" }, { "2026-12-17 12:00:01", "已结束" } };
    for (auto& row : cases) {
        SCOPED_TRACE(row.current);
        EXPECT_EQ(TLFQGSYViewModel::compareStartDate("2026-12-17 10:00:00", "2026-12-17 12:00:00", row.current),
            row.expected);
    }
    // An empty start counts as over, even though the current time lies before the end.
    EXPECT_EQ(TLFQGSYViewModel::compareStartDate("", "2026-12-17 12:00:00", "2026-12-17 11:00:00"), "已结束");
    EXPECT_EQ(TLFQGSYViewModel::getTagName("2026-12-17 08:05:00"), "08:05");
    EXPECT_EQ(TLFQGSYViewModel::getTagName("8点"), "");
}

TEST_F(ChannelDataTest, TheFirstSlotShownAndTheBlocksCalledFollowTheSlotsStates)
{
    struct Case {
        const char* name;
        const char* serverTime;
        std::vector<std::pair<std::string, std::string>> slots;
        long long chosen;
        std::string tagName;
        std::vector<std::string> calls;
    };
    const std::pair<std::string, std::string> ten { "2026-12-17 10:00:00", "2026-12-17 12:00:00" };
    const std::pair<std::string, std::string> twelve { "2026-12-17 12:00:00", "2026-12-17 14:00:00" };
    const std::pair<std::string, std::string> two { "2026-12-17 14:00:00", "2026-12-17 16:00:00" };
    // At 12:30 the first slot ended at 12:00 and the second runs until 14:00, so index 1 is
    // chosen. When none of three slots runs, the first is shown. The page block gets a null page
    // when the single slot is over or all are still to come, but not when three are over; a single
    // ended slot also leaves index and name as they were.
    const Case cases[] = {
        { "12:30 among three", "2026-12-17 12:30:00", { ten, twelve, two }, 1, "12:00", { "cms " } },
        { "all over, three", "2026-12-17 20:00:00", { ten, twelve, two }, 0, "10:00", { "cms " } },
        { "one over", "2026-12-17 20:00:00", { ten }, 7, "kept", { "cms ", "page nothing" } },
        { "all coming", "2026-12-17 08:00:00", { ten, twelve, two }, 0, "10:00", { "cms ", "page nothing" } },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        log.clear();
        // Values no slot can produce, so a case that must leave the choice alone is told from one
        // that picks the first slot.
        model->curTagIndex = 7;
        model->curTagName = "kept";
        model->modelCMS = slotPage(row.serverTime, row.slots);
        model->setModelTimeStateAndBlock();
        EXPECT_EQ(model->curTagIndex, row.chosen);
        EXPECT_EQ(model->curTagName, row.tagName);
        EXPECT_EQ(log, row.calls);
    }
    model->modelCMS = slotPage("2026-12-17 12:30:00", { ten, twelve, two });
    model->setModelTimeStateAndBlock();
    std::vector<std::string> states;
    for (auto& slot : model->modelCMS->templetList[1]->commonTabTagTemplet)
        states.push_back(slot->tagName + " " + slot->timeState);
    EXPECT_EQ(states, (std::vector<std::string> { "10:00 已结束", "12:00 进行中", "14:00 即将开始" }));
}

TEST_F(ChannelDataTest, TheServerTimeIsStampedIntoVersionOneGoodsFloors)
{
    // The floors vary one condition each: with one goods item a row the floor and its goods are
    // stamped, with three a row only the floor itself, and a version 2.0 floor or a picture floor
    // not at all.
    Json reply = { { "serverTime", "2026-12-17 12:00:00" },
        { "templetList",
            Json::array({ goodsFloor("one", 1, { "A" }), goodsFloor("three", 3, { "B" }),
                goodsFloor("newer", 1, { "C" }, "2.0"), pictureFloor() }) } };
    auto stamped = TLFQGSYViewModel::addServiceTimeToTemplate(reply);
    EXPECT_EQ(stamped["haveMorePage"], true);
    auto& floors = stamped["templetList"];
    EXPECT_EQ(floors[0]["serverTime"], "2026-12-17 12:00:00");
    EXPECT_EQ(floors[0]["goodsTemplet"]["goodsList"][0]["serverTime"], "2026-12-17 12:00:00");
    EXPECT_EQ(floors[1]["serverTime"], "2026-12-17 12:00:00");
    EXPECT_FALSE(floors[1]["goodsTemplet"]["goodsList"][0].contains("serverTime")) << "three a row";
    EXPECT_FALSE(floors[2].contains("serverTime")) << "another format";
    EXPECT_FALSE(floors[3].contains("serverTime"));

    // A further page carries goodsList at the top level instead of floors, and there each goods
    // entry gets the time directly.
    auto more = TLFQGSYViewModel::addServiceTimeToTemplate(
        { { "serverTime", "t" }, { "goodsList", Json::array({ channelGoods("D") }) } });
    EXPECT_EQ(more,
        (Json { { "serverTime", "t" }, { "haveMorePage", true },
            { "goodsList",
                Json::array(
                    { { { "goodsId", "D" }, { "goodsBean", { { "skuID", "D-sku" } } }, { "serverTime", "t" } } }) } }));
    // An empty list turns haveMorePage off; the flag is added by the call and is not part of the
    // reply.
    auto none = TLFQGSYViewModel::addServiceTimeToTemplate({ { "serverTime", "t" }, { "goodsList", Json::array() } });
    EXPECT_EQ(none["haveMorePage"], false);
}

TEST_F(ChannelDataTest, AGoodsPageIsCachedAndLoadingMoreMergesIntoItsLastFloor)
{
    reply(cmsPagePath,
        { { "isSuccess", "Y" }, { "serverTime", "2026-12-17 12:00:00" },
            { "templetList",
                Json::array({ { { "templetCode", "focusPhotoListTemplet" }, { "templetVerson", "1" } }, pictureFloor(),
                    goodsFloor("three", 3, { "X" }), goodsFloor("single", 1, { "A", "B" }) }) } });
    model->reqGoodsListWithIndex(2, "slot2");
    ASSERT_TRUE(waitForLog(1));
    EXPECT_EQ(log, (std::vector<std::string> { "page X,A,B +" }));
    EXPECT_EQ(bodiesTo(cmsPagePath)[0]["keyProms"], "slot2");
    auto entry = TLFQGTools::getCacheDataWithPageIndex("2");
    ASSERT_TRUE(entry);
    std::vector<std::string> codes;
    for (auto& floor : (*entry)["templetList"])
        codes.push_back(floor["templetCode"]);
    EXPECT_EQ(codes, (std::vector<std::string> { "floorPhotoTemplet", "productTemplet", "productTemplet" }));
    EXPECT_EQ((*entry)["serverTime"], "2026-12-17 12:00:00");
    EXPECT_EQ((*entry)["haveMorePage"], true);
    // The anchors point at the last goods of the last floor, and the next request for more sends
    // both.
    EXPECT_EQ(model->strTempletId, "single");
    EXPECT_EQ(model->strGoodsId, "B");

    reply(slicePath,
        { { "isSuccess", "Y" }, { "serverTime", "2026-12-17 12:01:00" },
            { "goodsList", Json::array({ channelGoods("C"), channelGoods("D") }) } });
    model->loadMoreData();
    ASSERT_TRUE(waitForLog(2));
    // C and D join the last floor, and the block gets the whole merged page, not just the new
    // goods. The next anchor is then D.
    EXPECT_EQ(log.back(), "more X,A,B,C,D +");
    EXPECT_TRUE(model->hasMore);
    EXPECT_EQ(bodiesTo(slicePath)[0],
        (Json { { "keyProms", "slot2" }, { "templetId", "single" }, { "goodsId", "B" }, { "provinceId", "11" },
            { "cityId", "1101" } }));
    EXPECT_EQ(model->reqPageCMS->dicVersionControl, (Json { { "productTemplet", "1" } }));

    reply(slicePath, { { "isSuccess", "Y" }, { "serverTime", "2026-12-17 12:02:00" }, { "goodsList", Json::array() } });
    model->loadMoreData();
    ASSERT_TRUE(waitForLog(3));
    EXPECT_EQ(log.back(), "more X,A,B,C,D") << "the cached goods stay, and no more are promised";
    EXPECT_FALSE(model->hasMore);
    EXPECT_EQ(bodiesTo(slicePath)[1]["goodsId"], "D");
}

TEST_F(ChannelDataTest, AnotherPagesAnchorsAreNeverContinued)
{
    reply(cmsPagePath,
        { { "isSuccess", "Y" }, { "templetList", Json::array({ goodsFloor("single", 1, { "A", "B" }) }) } });
    model->reqGoodsListWithIndex(0, "slot0");
    ASSERT_TRUE(waitForLog(1));
    ASSERT_EQ(model->strTempletId, "single");
    // Page 1 is put in the cache with no goods at all. The server would still answer with A and B,
    // so a log line without goods shows that the cached page was used.
    TLFQGTools::saveQGSYListData({ { "templetList", Json::array({ pictureFloor() }) } }, 1);
    model->refreshQGPageDataWithIndex(1, "slot1", true);
    ASSERT_TRUE(waitForLog(2));
    EXPECT_EQ(log.back(), "page ");
    EXPECT_EQ(model->strTempletId, "");
    model->loadMoreData();
    drain();
    EXPECT_TRUE(requestsTo(slicePath).empty()) << "a page without an anchor asks for no more goods";
    EXPECT_FALSE(model->hasMore);
}

TEST_F(ChannelDataTest, OfTwoGoodsPageRequestsOnlyTheSecondIsCachedAndDelivered)
{
    backEnd.route("POST", cmsPagePath, [](const RecordedRequest& request) {
        auto body = Json::parse(request.field("body").value_or("{}"), nullptr, false);
        bool isFirst = body.value("keyProms", std::string()) == "first";
        Json page = { { "isSuccess", "Y" },
            { "templetList", Json::array({ goodsFloor(isFirst ? "f" : "s", 1, { isFirst ? "F" : "S" }) }) } };
        // The first answer takes 300 ms and the second none, so the older reply would arrive last,
        // when it could overwrite the newer page.
        return FakeReply { .body = page.dump(), .delayMilliseconds = isFirst ? 300 : 0 };
    });
    model->reqGoodsListWithIndex(0, "first");
    // Without this wait the second request could start before the first has reached the back end,
    // and nothing would be superseded.
    ASSERT_TRUE(TestSupport::runUntil([&] { return backEnd.requestCount() >= 1; }));
    model->reqGoodsListWithIndex(0, "second");
    ASSERT_TRUE(waitForLog(1));
    // Half a second outlasts the 300 ms delay, so a late first reply would have shown in the log
    // or the cache.
    TestSupport::waitForQuietNetwork(0.5);
    drain();
    EXPECT_EQ(log, (std::vector<std::string> { "page S +" }));
    auto entry = TLFQGTools::getCacheDataWithPageIndex("0");
    ASSERT_TRUE(entry);
    EXPECT_EQ((*entry)["templetList"][0]["templetId"], "s");
}

TEST_F(ChannelDataTest, AFailedContentPageReachesTheBlockAsNothing)
{
    reply(cmsPagePath, { { "isSuccess", "N" }, { "failReason", "忙" } });
    model->requestPromsCMS();
    ASSERT_TRUE(waitForLog(1));
    EXPECT_EQ(log, (std::vector<std::string> { "cms nothing" }));
}
