// The rush-buy channel's lists: the channel home's sections and re-evaluation, a time slot's goods list dropping a
// superseded load, and the brand goods list opening the goods its rows show.

#include "src/home/content/TLMCommonTabTagItem.h"
#include "src/home/content/TLMPromsCMS.h"
#include "src/promotions/channel/TLFQGBrandsGoodsListVC.h"
#include "src/promotions/channel/TLFQGBrandsVC.h"
#include "src/promotions/channel/TLFQGLoadMoreView.h"
#include "src/promotions/channel/TLFQGSYList.h"
#include "src/promotions/channel/TLFQGSYViewModel.h"
#include "src/promotions/channel/TLFQGShouYeVC.h"
#include "src/promotions/channel/TLFQGTools.h"
#include "tests/promotions/ChannelTestSupport.h"

#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/content/TLRPagePromsCMS_New.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/ui/UIImage.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The id goes in as goodsId, as rushBuyItemId and, with S in front, as skuID. The detail screen
// logs the id it was given, so a test can tell which goods a row opened.
Json listGoods(const std::string& id)
{
    return { { "goodsId", id },
        { "goodsBean",
            { { "skuID", "S" + id }, { "skuName", "名" + id },
                { "priceBean", { { "rushBuyItemId", id }, { "rushBuyState", 1 } } } } } };
}

Json listFloor(const std::string& id, Json goods)
{
    return { { "templetCode", "productTemplet" }, { "templetId", id }, { "templetVerson", "1.0" },
        { "goodsTemplet", { { "prodRowNum", 1 }, { "goodsList", std::move(goods) } } } };
}

std::string keyOf(const RecordedRequest& request)
{
    // A request without a body is read as null, and parsing with exceptions off turns broken text
    // into a discarded value. Neither is an object, so both give an empty key instead of ending
    // the test with an exception.
    auto body = Json::parse(request.field("body").value_or("null"), nullptr, false);
    return body.is_object() ? body.value("keyProms", std::string()) : std::string();
}

}

class ChannelListsTest : public ChannelScreenTest {
protected:
    void TearDown() override
    {
        TLFQGSYViewModel::resetForTesting();
        ChannelScreenTest::TearDown();
    }
};

TEST_F(ChannelListsTest, ARebindingDropsTheEarlierSlotsLateReply)
{
    backEnd.route("POST", cmsPagePath, [](const RecordedRequest& request) {
        auto key = keyOf(request);
        // The floor's id repeats the slot's key, so the floor that ends up in the list names the
        // request it came from.
        Json page { { "isSuccess", "Y" },
            { "templetList", Json::array({ listFloor(key, Json::array({ listGoods(key + "1") })) }) } };
        return FakeReply { .body = page.dump(), .delayMilliseconds = key == "slow" ? 400 : 0 };
    });
    auto list = std::make_shared<TLFQGSYList>();
    list->initWithFrame(CGRectMake(0, 0, 320, 460));
    root->view()->addSubview(list);
    auto slot = [](const std::string& key) {
        auto item = std::make_shared<TLMCommonTabTagItem>();
        item->keyProms = key;
        item->timeState = "进行中";
        return item;
    };
    list->refreshQGPageDataWithIndex(0, slot("slow"));
    list->refreshQGPageDataWithIndex(1, slot("fast"));
    ASSERT_TRUE(settle([&] { return !list->arrayTempletList.empty(); }));
    // Long enough for the slow reply to have come, had it not been dropped.
    settle([&] { return false; });
    ASSERT_EQ(list->arrayTempletList.size(), 1u);
    EXPECT_EQ(list->arrayTempletList[0]->templetId, "fast");
    list->removeFromSuperview();
}

// After one page with goods, three kinds of useless further page arrive in turn: an error status,
// a body that is not a dictionary and an empty goods list. None may remove the floor on screen or
// cover it with the empty view.
TEST_F(ChannelListsTest, AFurtherPageThatBringsNothingKeepsTheFloorsShown)
{
    reply(cmsPagePath,
        { { "isSuccess", "Y" }, { "templetList", Json::array({ listFloor("F", Json::array({ listGoods("F1") })) }) } });
    auto list = std::make_shared<TLFQGSYList>();
    list->initWithFrame(CGRectMake(0, 0, 320, 460));
    root->view()->addSubview(list);
    auto slot = std::make_shared<TLMCommonTabTagItem>();
    slot->keyProms = "key";
    slot->timeState = "进行中";
    list->refreshQGPageDataWithIndex(0, slot);
    ASSERT_TRUE(settle([&] { return !list->arrayTempletList.empty(); }));
    const std::string morePath = std::string("/mobile") + TLRPagePromsCMS_New::slicePath;
    const std::pair<const char*, FakeReply> further[] = {
        { "refused", FakeReply { .status = 500, .body = "{}" } },
        { "not a dictionary", FakeReply { .body = "[1]" } },
        { "empty", FakeReply { .body = Json { { "isSuccess", "Y" }, { "goodsList", Json::array() } }.dump() } },
    };
    for (const auto& [name, answer] : further) {
        SCOPED_TRACE(name);
        backEnd.route("POST", morePath, answer);
        // Counted before each ask because requests add up over the rows; the wait below then looks
        // for exactly one more.
        auto asked = requestsTo(morePath).size();
        // As a scroll near the bottom does.
        list->isLoadMore = true;
        list->viewModel->loadMoreData();
        ASSERT_TRUE(settle([&] { return requestsTo(morePath).size() == asked + 1; }));
        drain();
        ASSERT_EQ(list->arrayTempletList.size(), 1u) << "the floor shown stays";
        EXPECT_EQ(list->arrayTempletList[0]->goodsTemplet->goodsList.size(), 1u);
        EXPECT_TRUE(!list->warningView || list->warningView->isHidden()) << "no empty view over it";
    }
    // The empty page's reply is handled after the request is seen.
    EXPECT_TRUE(settle([&] { return !list->viewFooter->hasMore(); })) << "an empty further page ends the list";
    list->removeFromSuperview();
}

// A first page that came empty shows the empty view; a failed one says what came back, the no-network view only
// when nothing did, even while the phone has a network.
TEST_F(ChannelListsTest, AFirstPageThatBringsNoFloorsSaysWhy)
{
    // Empty and refused pages share an image but not the words: a refusal shows the server's own
    // failReason. A dropped connection alone gives the no-network image, and status 500 gets an
    // image of its own.
    struct Row {
        const char* kind;
        FakeReply reply;
        const char* image;
        const char* message;
    } rows[] = {
        { "empty", FakeReply { .body = R"({"isSuccess":"Y","templetList":[]})" }, "warning_noResult",
            "宝贝没找到 T_T" },
        { "a dropped connection", FakeReply { .body = "{}", .dropsConnection = true }, "icon_wuwangluo",
            "网络被拐跑啦！" },
        { "a refusal with words", FakeReply { .body = R"({"isSuccess":"N","failReason":"活动已结束"})" },
            "warning_noResult", "活动已结束" },
        { "HTTP 500", FakeReply { .status = 500, .body = "{}" }, "icon_jaizaishibai",
            "服务器开小差儿了，请稍后再试" },
    };
    auto list = std::make_shared<TLFQGSYList>();
    list->initWithFrame(CGRectMake(0, 0, 320, 460));
    root->view()->addSubview(list);
    int index = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        backEnd.route("POST", cmsPagePath, row.reply);
        auto slot = std::make_shared<TLMCommonTabTagItem>();
        // A fresh key and index per row, so no row asks for a page an earlier row has already
        // asked for.
        slot->keyProms = "key" + std::to_string(index);
        slot->timeState = "进行中";
        // Keeps the old view alive as well as remembered: while it is held, a new view cannot get
        // the same address, so comparing pointers tells that the row's own reply has been handled.
        // For the first row there may be no earlier view, hence the null check in the wait.
        auto before = list->warningView;
        list->refreshQGPageDataWithIndex(index++, slot);
        ASSERT_TRUE(settle([&] { return list->warningView && list->warningView != before; }));
        EXPECT_EQ(list->warningView->imgIcon()->name(), row.image);
        EXPECT_EQ(list->warningView->strSubHeading(), row.message);
    }
    list->removeFromSuperview();
}

TEST_F(ChannelListsTest, BrandGoodsRowsOpenTheGoodsTheyShow)
{
    Json page { { "isSuccess", "Y" },
        { "templetList",
            Json::array({ listFloor("X", Json::array({ listGoods("X1") })),
                listFloor("Y", Json::array({ listGoods("Y1"), listGoods("Y2") })) }) } };
    reply(cmsPagePath, page);
    auto list = std::make_shared<TLFQGBrandsGoodsListVC>();
    list->strKey = "brandKey";
    list->brandsType = 1;
    list->rootVC = root;
    navigation->pushViewController(list, false);
    UIViewController::finishTransitionsInFlight();
    ASSERT_TRUE(settle([&] { return list->sbTableView != nullptr; }));
    auto& table = *list->sbTableView;
    ASSERT_EQ(list->numberOfSectionsInTableView(table), 2);
    EXPECT_EQ(list->tableViewNumberOfRowsInSection(table, 0), 1);
    EXPECT_EQ(list->tableViewNumberOfRowsInSection(table, 1), 2);
    std::vector<std::string> opened;
    // Row 0 of section 0 is expected to open Y1 and row 1 of section 1 to open Y2, so both ids
    // come from the second floor.
    for (auto path : { NSIndexPath::indexPathForRow(0, 0), NSIndexPath::indexPathForRow(1, 1) }) {
        list->tableViewDidSelectRowAtIndexPath(table, path);
        UIViewController::finishTransitionsInFlight();
        // rfind with position 0 matches only at the start of the line, and the text after the
        // first equals sign is the id: "TLFQGDetailVC.strRushBuyId=Y1" gives Y1.
        for (auto& line : ScreenStandIns::log())
            if (line.rfind("TLFQGDetailVC.strRushBuyId=", 0) == 0)
                opened.push_back(line.substr(line.find('=') + 1));
        ScreenStandIns::reset();
    }
    EXPECT_EQ(opened, (std::vector<std::string> { "Y1", "Y2" }));
}

namespace {

// A channel page: a banner when asked, and slots with the given start and end times.
Ref<TLMPromsCMS> homePage(bool banner, const std::vector<std::pair<std::string, std::string>>& slots)
{
    Json floors = Json::array();
    if (banner)
        floors.push_back({ { "templetCode", "focusPhotoListTemplet" }, { "templetVerson", "1.0" },
            { "focusPhotoListTemplet", Json::array({ { { "imageUrl", "b.png" } } }) } });
    Json tags = Json::array();
    // Keys are k0, k1 and so on. Each slot starts as still to come, whatever its times, so a
    // re-evaluation that finds a slot already running counts as a change.
    for (size_t index = 0; index < slots.size(); ++index)
        tags.push_back({ { "keyProms", "k" + std::to_string(index) }, { "rushBuyStartDate", slots[index].first },
            { "rushBuyEndDate", slots[index].second }, { "timeState", "即将开始" } });
    // This floor is added even with no slots, so the page of an empty channel still has one floor,
    // with an empty list.
    floors.push_back(
        { { "templetCode", "commonTabTagTemplet" }, { "templetVerson", "1.0" }, { "commonTabTagTemplet", tags } });
    auto page = std::make_shared<TLMPromsCMS>();
    page->toSelf(Json { { "templetList", floors } });
    return page;
}

}

TEST_F(ChannelListsTest, TheHomeSizesItsSectionsAndOnActivationDropsOnlyTheChangedSlotsPage)
{
    reply(cmsPagePath, { { "isSuccess", "Y" }, { "templetList", Json::array() } });
    auto home = std::make_shared<TLFQGShouYeVC>();
    // The years are far enough apart that the outcome does not hang on today's date: the first
    // slot has long started and the second is far off.
    home->modelCMS = homePage(
        true, { { "2000-01-01 10:00:00", "2099-01-01 10:00:00" }, { "2098-01-01 10:00:00", "2099-01-01 10:00:00" } });
    navigation->pushViewController(home, false);
    UIViewController::finishTransitionsInFlight();
    window->layoutIfNeeded();
    auto& table = *home->tableView;
    double width = UIScreen::mainScreen()->bounds().size.width;
    double height = UIScreen::mainScreen()->bounds().size.height;
    EXPECT_EQ(home->numberOfSectionsInTableView(table), 2);
    // On a screen 320 wide the banner row is 320 * 0.28125 = 90 high. The slot section takes what
    // is left of the screen, and the 44 taken off equals the height of its header checked below.
    EXPECT_DOUBLE_EQ(
        *home->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 0)), width * 0.28125);
    EXPECT_DOUBLE_EQ(
        *home->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 1)), height - 64 - 44);
    EXPECT_DOUBLE_EQ(*home->tableViewHeightForHeaderInSection(table, 1), 44);
    EXPECT_DOUBLE_EQ(*home->tableViewHeightForHeaderInSection(table, 0), 0);

    Json cached { { "templetList", Json::array({ listFloor("f", Json::array({ listGoods("g1") })) }) } };
    TLFQGTools::saveQGSYListData(cached, 0);
    TLFQGTools::saveQGSYListData(cached, 1);
    // Slot 0 goes from still to come to running, so its cached page is dropped. Slot 1 keeps its
    // state and its page. A second activation finds the states already right and clears the
    // refresh flag.
    NSNotificationCenter::defaultCenter().postNotificationName("applicationDidBecomeActive");
    EXPECT_TRUE(home->isNeedRefreshCurPage);
    EXPECT_EQ(home->commonTabTagTemplet[0]->timeState, "进行中");
    EXPECT_FALSE(TLFQGTools::getCacheDataWithPageIndex("0")) << "the slot that has started";
    EXPECT_TRUE(TLFQGTools::getCacheDataWithPageIndex("1")) << "the slot still to come";
    NSNotificationCenter::defaultCenter().postNotificationName("applicationDidBecomeActive");
    EXPECT_FALSE(home->isNeedRefreshCurPage) << "nothing changed";
    EXPECT_TRUE(TLFQGTools::getCacheDataWithPageIndex("1"));
}

TEST_F(ChannelListsTest, AHomeWithoutSlotsOrBannerShowsTheEmptyView)
{
    auto home = std::make_shared<TLFQGShouYeVC>();
    home->modelCMS = homePage(false, {});
    navigation->pushViewController(home, false);
    UIViewController::finishTransitionsInFlight();
    // The table is not built at all in this case, so code that uses home->tableView must expect
    // null.
    EXPECT_EQ(home->tableView, nullptr);
    EXPECT_NE(home->superViewWarning, nullptr);
}

// Walks the scroll handover step by step. The outer table is held at 0 until ScrollHorizon allows
// it to move. Once past the banner it is pinned there, posts goTop and refuses to move until
// leaveTop hands scrolling back.
TEST_F(ChannelListsTest, TheOuterTablePinsTheBarOnceThenWaitsForAListToGiveTheScrollingBack)
{
    reply(cmsPagePath, { { "isSuccess", "Y" }, { "templetList", Json::array() } });
    auto home = std::make_shared<TLFQGShouYeVC>();
    home->modelCMS = homePage(true, { { "2000-01-01 10:00:00", "2099-01-01 10:00:00" } });
    navigation->pushViewController(home, false);
    UIViewController::finishTransitionsInFlight();
    window->layoutIfNeeded();
    int goTop = 0;
    auto counter = std::make_shared<NSObject>();
    // counter serves only as the observer's identity. The handler writes to a local by reference,
    // so the observer has to be removed before the test returns.
    NSNotificationCenter::defaultCenter().addObserver(
        counter, "goTop", nullptr, [&](const NSNotification&) { ++goTop; });
    auto& table = *home->tableView;
    double top = home->bannerRowHeight;
    // With a banner height of 0, being held at 0 and being pinned under the banner could not be
    // told apart.
    ASSERT_GT(top, 0);

    table.setContentOffset(CGPointMake(0, 40));
    EXPECT_DOUBLE_EQ(table.contentOffset().y, 0) << "frozen until a list reports";
    NSNotificationCenter::defaultCenter().postNotificationName("ScrollHorizon", nullptr, { { "canScroll", "1" } });
    table.setContentOffset(CGPointMake(0, top + 50));
    EXPECT_DOUBLE_EQ(table.contentOffset().y, top);
    EXPECT_EQ(goTop, 1) << "once on arrival";
    EXPECT_FALSE(home->canScroll);
    table.setContentOffset(CGPointMake(0, 10));
    EXPECT_DOUBLE_EQ(table.contentOffset().y, top) << "the goods list scrolls now";

    NSNotificationCenter::defaultCenter().postNotificationName("leaveTop", nullptr, { { "canScroll", "1" } });
    table.setContentOffset(CGPointMake(0, 10));
    EXPECT_DOUBLE_EQ(table.contentOffset().y, 10);
    EXPECT_EQ(goTop, 1);
    NSNotificationCenter::defaultCenter().removeObserver(counter.get());
}

TEST_F(ChannelListsTest, BrandPagesLoadUntilTheLastAndAFailureClearsOnlyTheFirstPage)
{
    // The route looks into this set at every request, so changing it between requests decides
    // which page fails next.
    std::set<long long> failing;
    backEnd.route(
        "POST", std::string("/mobile") + TLFQGBrandsListVC::brandListPath, [&](const RecordedRequest& request) {
            auto body = Json::parse(request.field("body").value_or("null"), nullptr, false);
            long long page = body.is_object() ? body.value("pageNo", 0LL) : 0;
            if (failing.contains(page))
                return FakeReply { .status = 500 };
            // One brand per page, so the length of the list equals the number of pages loaded.
            Json brand { { "promMsg", "品牌" + std::to_string(page) }, { "remainingTime", "95" }, { "key", "k" } };
            Json reply { { "isSuccess", "Y" }, { "totalPage", 3 }, { "brandList", Json::array({ brand }) } };
            return FakeReply { .body = reply.dump() };
        });
    auto list = std::make_shared<TLFQGBrandsListVC>();
    list->brandsType = 1;
    navigation->pushViewController(list, false);
    UIViewController::finishTransitionsInFlight();
    // The first page is loaded by opening the screen; only later pages are asked for by hand.
    ASSERT_TRUE(settle([&] { return list->aryBrandsList.size() == 1; }));
    EXPECT_TRUE(list->viewFooter->hasMore());
    list->requestBrandsList(1);
    ASSERT_TRUE(settle([&] { return list->aryBrandsList.size() == 2; }));
    failing = { 3 };
    list->requestBrandsList(1);
    // Pages 1 and 2 succeeded, so the third request is the failing one. A failure here leaves no
    // mark in the list to wait for, hence the request count and the drain.
    ASSERT_TRUE(
        settle([&] { return requestsTo(std::string("/mobile") + TLFQGBrandsListVC::brandListPath).size() == 3; }));
    drain();
    EXPECT_EQ(list->aryBrandsList.size(), 2u) << "a later page's failure keeps the list";
    EXPECT_EQ(list->page, 3) << "and does not advance";
    EXPECT_EQ(list->superViewWarning, nullptr);
    failing.clear();
    // page stayed at 3, so this asks for the same page again; with totalPage 3 it is also the
    // last.
    list->requestBrandsList(1);
    ASSERT_TRUE(settle([&] { return list->aryBrandsList.size() == 3; }));
    EXPECT_FALSE(list->viewFooter->hasMore()) << "the last page";

    failing = { 1 };
    // Setting the page back to 1 makes the next failure a first-page failure, which empties the
    // three brands and puts up the warning view instead of keeping the list.
    list->page = 1;
    list->requestBrandsList(1);
    ASSERT_TRUE(settle([&] { return list->aryBrandsList.empty(); }));
    EXPECT_NE(list->superViewWarning, nullptr) << "a retry is offered";
}
