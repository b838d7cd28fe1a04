/*
 * Drives the exclusive channel's screen against a fake back end, from the page request to the
 * goods under its tags. Each test prepares replies, calls open to push the screen and wait for a
 * result, then selects tags or pulls up and reads the screen's state back through shownGoods and
 * pullTexts. The first tag's goods come with the page, while those of later tags are fetched by
 * module id and kept in mdicTags under the tag's index as text. Network state, analytics calls,
 * the device profile and the clock are shared by the process, so the fixture resets the first
 * three around the tests.
 */
#include "src/home/content/TLMGoodsBean.h"
#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/exclusive/TLFZSZXGoodsFloors.h"
#include "src/home/exclusive/TLFZSZXMainVC.h"
#include "src/home/exclusive/TLFZSZXPictureFloors.h"
#include "tests/home/HomeTestSupport.h"

#include "src/network/TLCNetworkManager.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIWindow.h"

namespace {

constexpr const char* exclusiveTagPath = "/mobile/promotion/promscms/pagePromscms.jsp";

// The sku is derived from the product id, so one short id identifies the goods: "c0" gives the sku
// "c0-sku".
Json exclusiveGoods(const std::string& id)
{
    return { { "goodsBean",
        { { "productID", id }, { "skuID", id + "-sku" }, { "skuName", "货" + id },
            { "priceBean", { { "skuPrice", "87.00" }, { "skuSalePrice", "99.00" } } } } } };
}

// Ids are the prefix followed by a position from 0, so a test can tell from an id which list the
// goods came from. A count of 0 gives an empty array.
Json exclusiveGoodsList(const std::string& prefix, int count)
{
    Json list = Json::array();
    for (int index = 0; index < count; ++index)
        list.push_back(exclusiveGoods(prefix + std::to_string(index)));
    return list;
}

// The code is used twice, as the value of templetCode and as the key that holds the content. The
// id is also built from it, which is why a tag request is later expected to carry
// "Z-tagGoodsListTemplet".
Json exclusiveFloor(const std::string& code, Json content)
{
    return { { "templetCode", code }, { "templetId", "Z-" + code }, { "templetVerson", "1.0" },
        { code, std::move(content) } };
}

// Only the first tag brings goods, with ids such as "t0-0". The others have a module id, M1, M2
// and so on, and an empty list, so showing them takes a request.
Json tagFloor(int tagCount, int firstGoods)
{
    Json tags = Json::array();
    for (int index = 0; index < tagCount; ++index)
        tags.push_back({ { "tagName", "场次" + std::to_string(index) }, { "moduleId", "M" + std::to_string(index) },
            { "goodsList", index == 0 ? exclusiveGoodsList("t0-", firstGoods) : Json::array() } });
    return exclusiveFloor("tagGoodsListTemplet", { { "tagGoodsList", tags } });
}

Json exclusivePage(Json floors) { return { { "isSuccess", "Y" }, { "templetList", std::move(floors) } }; }

class ExclusiveChannelTest : public HomeBackEndTest {
protected:
    // The base class prepares the back end first. The window is made key and visible before the
    // navigation controller goes in, so that pushed screens are laid out in a real window.
    void SetUp() override
    {
        HomeBackEndTest::SetUp();
        TLCNetworkManager::shareManager()->isNetConnected = true;
        RecordingAnalyticsKit::shared().resetForTesting();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(navigation);
    }

    void TearDown() override
    {
        // Transitions still running are finished before the controllers and the window are
        // released. The base class is torn down last, mirroring SetUp.
        UIViewController::finishTransitionsInFlight();
        navigation.reset();
        screen.reset();
        window->setHidden(true);
        window.reset();
        TLCNetworkManager::resetForTesting();
        RecordingAnalyticsKit::shared().resetForTesting();
        DeviceProfile::resetForTesting();
        HomeBackEndTest::TearDown();
    }

    void open(const Json& page)
    {
        // The reply has to be in place before the push, since showing the screen is what starts
        // the page request.
        reply(cmsPagePath, page);
        screen = std::make_shared<TLFZSZXMainVC>();
        screen->prop27 = "主页";
        navigation->pushViewController(screen, false);
        window->layoutIfNeeded();
        // A failed page ends the wait as well: either the loaded flag or the warning view is
        // enough. Tests therefore check for themselves which of the two they got.
        ASSERT_TRUE(settle([&] { return screen->isLoadingSucc || screen->superViewWarning; }));
        window->layoutIfNeeded();
    }

    // Pulls up at the bottom and lets the tag's reply, if any, arrive.
    void pullUp()
    {
        // Dereferences pullUpView, so the page must have one, which means a page with a tag floor
        // in these tests.
        screen->didBeginLoadData(*screen->sbTableView->pullUpView);
        window->layoutIfNeeded();
        TestSupport::waitForQuietNetwork();
        drain();
        // Moves the clock past the delay that ends a pull, so that the next pull does not start
        // while this one is still finishing.
        Clock::advance(TLFZSZXMainVC::pullUpEndDelay);
    }

    std::vector<std::string> shownGoods() const
    {
        // Laying out first lets the table make or refresh the tag cell, so the ids belong to the
        // current tag. Without a tag cell the result is empty, and goods without a bean appear as
        // "?".
        window->layoutIfNeeded();
        std::vector<std::string> ids;
        if (screen->tagCell)
            for (auto& goods : screen->tagCell->aryTag)
                ids.push_back(goods->goodsBean ? goods->goodsBean->productID : "?");
        return ids;
    }

    std::string pullTexts() const
    {
        auto view = screen->sbTableView->pullUpView;
        return view ? UIDriver::textOf(view->titleLabel) : std::string("no pull-up");
    }

    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
    Ref<TLFZSZXMainVC> screen;
};

}

TEST_F(ExclusiveChannelTest, ThePageIsAskedOnceForTheCityAndShowsItsFloorsWithGaps)
{
    open(exclusivePage(Json::array({ exclusiveFloor("focusPhotoListTemplet", Json::array()),
        exclusiveFloor("goodsCarouselTemplet", { { "goodsList", exclusiveGoodsList("c", 3) } }), tagFloor(3, 5) })));
    // Comparing the whole list of bodies also fixes their number: a second page request would fail
    // here.
    EXPECT_EQ(
        bodiesTo(cmsPagePath), (std::vector<Json> { { { "keyProms", "channelVz8G5sR025z" }, { "cityId", "1101" } } }));
    auto& table = *screen->sbTableView;
    ASSERT_EQ(table.numberOfSections(), 3);
    std::vector<double> footers, headers;
    for (long section = 0; section < 3; ++section) {
        footers.push_back(*screen->tableViewHeightForFooterInSection(table, section));
        headers.push_back(*screen->tableViewHeightForHeaderInSection(table, section));
    }
    // The gap is the footer of a floor, 10 points below each one but the last. Only the tag floor
    // has a header, 45 points high.
    EXPECT_EQ(footers, (std::vector<double> { 10, 10, 0 }));
    EXPECT_EQ(headers, (std::vector<double> { 0, 0, 45 }));
    EXPECT_EQ(shownGoods(), (std::vector<std::string> { "t0-0", "t0-1", "t0-2", "t0-3", "t0-4" }));
    EXPECT_EQ(pullTexts(), "继续上拉跳转到下一场次");
    EXPECT_FALSE(screen->sbTableView->pullDownView);
}

TEST_F(ExclusiveChannelTest, PullingUpWalksTheTagsFetchingEachOnce)
{
    backEnd.route("POST", exclusiveTagPath, [](const RecordedRequest& request) {
        auto body = Json::parse(request.field("body").value_or("{}"), nullptr, false);
        auto module = body.value("moduleId", std::string());
        // The reply's ids are built from the requested module, so M1 yields "M1-0" and "M1-1" and
        // the goods on show reveal which request supplied them.
        return FakeReply { .body
            = Json { { "isSuccess", "Y" }, { "goodsList", exclusiveGoodsList(module + "-", 2) } }.dump() };
    });
    open(exclusivePage(Json::array({ tagFloor(3, 1) })));
    std::vector<std::string> walk;
    auto note = [&] {
        // Each entry reads: selected index, pull-up text, number of tag requests so far, first
        // goods shown. "1 … 1 M1-0" means the second tag is selected after one request.
        walk.push_back(std::to_string(screen->intIndexClicked) + " " + pullTexts() + " "
            + std::to_string(requestsTo(exclusiveTagPath).size()) + " "
            + (shownGoods().empty() ? "-" : shownGoods()[0]));
    };
    note();
    for (int pull = 0; pull < 3; ++pull) {
        pullUp();
        note();
    }
    screen->selectTag(1);
    note();
    // Two pulls reach tags 1 and 2 with one request each. The third pull finds no further tag, so
    // index and count stay at 2. Going back to tag 1 shows M1-0 with the count still 2, so its
    // goods came from the stored list.
    EXPECT_EQ(walk,
        (std::vector<std::string> { "0 继续上拉跳转到下一场次 0 t0-0", "1 继续上拉跳转到下一场次 1 M1-0",
            "2 继续上拉回到顶部 2 M2-0", "2 继续上拉回到顶部 2 M2-0", "1 继续上拉跳转到下一场次 2 M1-0" }));
    auto body = bodiesTo(exclusiveTagPath)[0];
    EXPECT_EQ(body,
        (Json { { "keyProms", "channelVz8G5sR025z" }, { "templetId", "Z-tagGoodsListTemplet" }, { "moduleId", "M1" },
            { "pageSize", "36" }, { "cityId", "1101" } }));
}

TEST_F(ExclusiveChannelTest, TheTagRowFillsTheScreenBelowItsHeaderUntilTheGoodsAreTaller)
{
    struct Case {
        double screenHeight;
        size_t goods;
        double rowHeight;
    };
    // Two formulas are pinned here. With few goods the row is the screen height less 109, as in
    // 480 - 109 = 371. From 3, 4 and 5 goods on the three screens it is 124 per goods, as in 3 *
    // 124 = 372. The change follows the number of goods and is not a plain maximum: 4 goods on 667
    // give 496, although 667 - 109 is 558.
    const Case cases[]
        = { { 480, 2, 371 }, { 480, 3, 372 }, { 667, 3, 558 }, { 667, 4, 496 }, { 736, 4, 627 }, { 736, 5, 620 } };
    open(exclusivePage(Json::array({ tagFloor(1, 1) })));
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.screenHeight) + " " + std::to_string(row.goods));
        DeviceProfile::shared().screenHeight = row.screenHeight;
        // Replaces the first tag's stored goods, the selected tag after open. All elements point
        // to the same blank item, which is enough because only their number differs between the
        // cases.
        screen->mdicTags["0"] = std::vector<Ref<TLMGoodsListItem>>(row.goods, std::make_shared<TLMGoodsListItem>());
        EXPECT_DOUBLE_EQ(screen->tagRowHeight(), row.rowHeight);
    }
    DeviceProfile::shared().screenHeight = 736;
    EXPECT_DOUBLE_EQ(TLFZSZXBaoKuanFengCell::getCellHeight(), 165);
    DeviceProfile::shared().screenHeight = 667;
    EXPECT_DOUBLE_EQ(TLFZSZXBaoKuanFengCell::getCellHeight(), 145);
}

TEST_F(ExclusiveChannelTest, AFailedPageShowsTheStoresWordsInTheWarningAndNoToast)
{
    open({ { "isSuccess", "N" }, { "failReason", "忙" } });
    ASSERT_TRUE(screen->superViewWarning);
    auto texts = UIDriver::visibleTexts(screen->superViewWarning);
    EXPECT_NE(std::find(texts.begin(), texts.end(), std::string("忙")), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), std::string("网络被拐跑啦！")), texts.end()) << "an answer came";
    // Gives a toast time to appear before the window's texts are counted. A count of one then
    // leaves the warning as the only place with these words.
    Clock::advance(0.5);
    auto allTexts = UIDriver::visibleTexts(window);
    EXPECT_EQ(std::count(allTexts.begin(), allTexts.end(), std::string("忙")), 1) << "no toast";
    EXPECT_EQ(screen->sbTableView->numberOfSections(), 0);
}

TEST_F(ExclusiveChannelTest, ATagsReplyIsFiledUnderTheTagItWasAskedFor)
{
    backEnd.route("POST", exclusiveTagPath,
        FakeReply { .body = Json { { "isSuccess", "Y" }, { "goodsList", exclusiveGoodsList("late-", 2) } }.dump(),
            .delayMilliseconds = 200 });
    open(exclusivePage(Json::array({ tagFloor(3, 2) })));
    screen->selectTag(1);
    window->layoutIfNeeded();
    // The switch back must happen after the request has gone out and before its reply, which the
    // delay of 200 ms holds back. Otherwise no reply would be under way when the selection
    // changes.
    ASSERT_TRUE(TestSupport::runUntil([&] { return !requestsTo(exclusiveTagPath).empty(); }));
    screen->selectTag(0);
    window->layoutIfNeeded();
    ASSERT_TRUE(settle([&] { return screen->mdicTags.count("1") == 1; }));
    EXPECT_EQ(screen->mdicTags["1"].size(), 2u);
    EXPECT_EQ(shownGoods(), (std::vector<std::string> { "t0-0", "t0-1" })) << "the first tag keeps its own goods";
}

TEST_F(ExclusiveChannelTest, APullUpWhileATagsGoodsAreOnTheirWayMovesNoFurther)
{
    backEnd.route("POST", exclusiveTagPath, [](const RecordedRequest& request) {
        auto body = Json::parse(request.field("body").value_or("{}"), nullptr, false);
        auto module = body.value("moduleId", std::string());
        return FakeReply { .body
            = Json { { "isSuccess", "Y" }, { "goodsList", exclusiveGoodsList(module + "-", 2) } }.dump(),
            .delayMilliseconds = 200 };
    });
    open(exclusivePage(Json::array({ tagFloor(4, 1) })));
    // Called directly and not through pullUp, which would wait for the network and so miss the
    // moment under test.
    screen->didBeginLoadData(*screen->sbTableView->pullUpView);
    window->layoutIfNeeded();
    ASSERT_TRUE(TestSupport::runUntil([&] { return !requestsTo(exclusiveTagPath).empty(); }));
    // The second tag's goods are on their way: moving on would call them off.
    screen->didBeginLoadData(*screen->sbTableView->pullUpView);
    window->layoutIfNeeded();
    ASSERT_TRUE(settle([&] { return screen->mdicTags.count("1") == 1; }));
    Clock::advance(TLFZSZXMainVC::pullUpEndDelay);
    pullUp();
    std::vector<std::string> modules;
    for (const auto& body : bodiesTo(exclusiveTagPath))
        modules.push_back(body.value("moduleId", std::string()));
    // Three pulls give two steps, as the one made during loading is ignored. The floor has four
    // tags, so a wrongly counted pull would have had an M3 to ask for.
    EXPECT_EQ(modules, (std::vector<std::string> { "M1", "M2" }));
    EXPECT_EQ(screen->intIndexClicked, 2);
    EXPECT_EQ(shownGoods(), (std::vector<std::string> { "M2-0", "M2-1" }));
}

TEST_F(ExclusiveChannelTest, ShortListsGiveEmptySlotsAndUnknownFloorsNoHeight)
{
    Json oneImage = Json::array({ { { "imageUrl", "http://127.0.0.1:9/a.png" }, { "promsType", 1 } } });
    Json tagWithoutModules = exclusiveFloor("tagGoodsListTemplet",
        { { "tagGoodsList",
            Json::array({ { { "tagName", "甲" }, { "goodsList", Json::array() } }, { { "tagName", "乙" } } }) } });
    tagWithoutModules["tagGoodsListTemplet"]["tagGoodsList"][1].erase("moduleId");
    open(exclusivePage(
        Json::array({ exclusiveFloor("floorPhotoTemplet", { { "imgRowNum", 2 }, { "imgList", oneImage } }),
            exclusiveFloor("bigSmallTemplet", { { "imgNum", 3 }, { "seqType", 1 }, { "bigImgList", oneImage } }),
            exclusiveFloor("floorPhotoTemplet", { { "imgRowNum", 3 }, { "imgList", oneImage } }),
            exclusiveFloor("bigSmallTemplet", { { "imgNum", 5 }, { "seqType", 1 } }),
            { { "templetCode", "someNewTemplet" }, { "templetId", "x" } }, tagWithoutModules })));
    auto& table = *screen->sbTableView;
    ASSERT_EQ(table.numberOfSections(), 6);
    std::vector<double> heights;
    for (long section = 0; section < 6; ++section) {
        // A cell is required for every section, including those of no height, because a table view
        // must be given a cell for each row it asks about.
        auto cell = screen->tableViewCellForRowAtIndexPath(table, NSIndexPath(section, 0));
        ASSERT_TRUE(cell);
        heights.push_back(*screen->tableViewHeightForRowAtIndexPath(table, NSIndexPath(section, 0)));
    }
    auto width = UIScreen::mainScreen()->bounds().size.width;
    // Two pictures share the width and each keeps a shape of 160 by 88, so a width of 320 gives
    // 160 * 88 / 160 = 88.
    EXPECT_DOUBLE_EQ(heights[0], width * 0.5 * 88 / 160);
    EXPECT_DOUBLE_EQ(heights[1], TLFZSZXZhuTiHuiCell::getCellHeight());
    // Sections 2 to 4 are three pictures in a photo row, five in a big-and-small floor and an
    // unknown code. None has a layout here, so they take no space instead of breaking the page.
    EXPECT_EQ((std::vector<double> { heights[2], heights[3], heights[4] }), (std::vector<double> { 0, 0, 0 }));
    auto photo = std::dynamic_pointer_cast<TLFZSZXZhuTiHuiCell1>(
        screen->tableViewCellForRowAtIndexPath(table, NSIndexPath(0, 0)));
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->images.size(), 2u);
    EXPECT_EQ(photo->images[1], nullptr) << "a picture the list lacks is an empty slot";

    // The second tag has no module to fetch: nothing is asked.
    backEnd.clearRequests();
    screen->selectTag(1);
    TestSupport::waitForQuietNetwork();
    EXPECT_TRUE(requestsTo(exclusiveTagPath).empty());
}
