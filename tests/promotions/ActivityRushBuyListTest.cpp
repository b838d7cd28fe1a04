// The activity rush-buy goods list and the limited-time buy against the loopback back end.

#include "src/promotions/activity/TLActivityRushBuyListVC1407.h"
#include "src/promotions/activity/TLHomepageFlashSaleVC.h"
#include "src/promotions/activity/TLQGLoadMoreCell.h"
#include "src/promotions/activity/TLRushBuyGoodsCell.h"
#include "src/ui/controls/TLBButton.h"
#include "tests/home/HomeTestSupport.h"

#include "src/analytics/tables/TLActivityMaiMa.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Text.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>
#include <atomic>

namespace {

// Serves twice: openList appends it to the loopback base address as the screen's requestString,
// and the tests register and count requests under the same path.
constexpr const char* listPath = "/mobile/activities/rushbuyActivityGoods.jsp";
// Used only to register and count requests. No test sets an address on TLHomepageFlashSaleVC, so
// the screen has to arrive at this path by itself.
constexpr const char* limitBuyPath = "/mobile/promotion/homepagelimitbuy/homePageLimitbuy.jsp";

// Builds one goods entry whose id, name and delayTime all follow from index, so a test can tell
// rows apart by any of them: entry 3 is R3, 好货3 and starts 103 seconds from its opening. remainNum
// equals limitNum, which means a full stock bar unless a test changes it.
Json entry(int index, int state = 0)
{
    // The two prices differ in type, one a string and one a number, so the rows have to format
    // both.
    return { { "rushBuyItemId", "R" + std::to_string(index) }, { "skuName", "好货" + std::to_string(index) },
        { "rushBuyState", state }, { "limitNum", 20 }, { "remainNum", 20 }, { "delayTime", 100 + index },
        { "delayEndTime", 500 }, { "skuRushBuyPrice", "99" }, { "skuOriginalPrice", 120.5 }, { "discountRate", 8 } };
}

// Covers the indexes from up to from + count - 1, so page(10, 10) holds R10 to R19. Consecutive
// pages therefore hold no equal entries, which matters because the list shares one countdown
// between equal entries.
Json page(int from, int count)
{
    Json list = Json::array();
    for (int index = from; index < from + count; ++index)
        list.push_back(entry(index));
    return { { "isSuccess", "Y" }, { "activityInfo", { { "activityName", "限时抢购" } } },
        { "rushBuyGoodsList", list } };
}

// Each test gets a fresh window with a navigation stack and an empty root screen, so that popping
// the screen under test has somewhere to land.
class RushBuyActivityListTest : public HomeBackEndTest {
protected:
    void SetUp() override
    {
        HomeBackEndTest::SetUp();
        ScreenStandIns::replaceScreen("TLFQGDetailVC", { "strRushBuyId", "prop27", "activityName" });
        ScreenStandIns::reset();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        root = std::make_shared<SBViewController>();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(root);
        window->setRootViewController(navigation);
    }
    void TearDown() override
    {
        // Transitions end while the window and the back end still exist; only then is the window
        // hidden and the base class torn down.
        UIViewController::finishTransitionsInFlight();
        window->setHidden(true);
        ScreenStandIns::reset();
        HomeBackEndTest::TearDown();
    }

    // Pushes a list and waits until it shows either its table or its empty label. The result of
    // settle is not checked, so the list can come back with neither, as after a dropped
    // connection; a test that needs _tableView has to be sure of it first.
    Ref<TLActivityRushBuyListVC1407> openList(bool isPush, const Json& paramDict)
    {
        auto list = std::make_shared<TLActivityRushBuyListVC1407>();
        // All properties are set before the push, because the push makes the screen load and the
        // first request is built from them.
        list->requestString = backEnd.baseURL() + listPath;
        list->paramDict = paramDict;
        list->isPushNotification = isPush;
        list->activityName = "活动";
        list->prop27 = "主页";
        navigation->pushViewController(list, false);
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
        settle([&] { return list->_tableView != nullptr || list->noDataLabel != nullptr; });
        return list;
    }

    // Scrolls to the last row and reads its text. The call is not passive: bringing the footer
    // into view makes the list ask for the next page when it can, and the paging test uses it for
    // that. The table must exist and have at least one row, otherwise the path would name row -1.
    static std::string footerText(TLActivityRushBuyListVC1407& list)
    {
        auto table = list._tableView;
        long rows = table->numberOfRowsInSection(0);
        auto path = NSIndexPath::indexPathForRow(rows - 1, 0);
        table->scrollToRowAtIndexPath(path, UITableViewScrollPosition::Bottom, false);
        table->layoutIfNeeded();
        auto cell = std::dynamic_pointer_cast<TLQGLoadMoreCell>(table->cellForRowAtIndexPath(path));
        return cell ? cell->textLabel()->text() : "no footer";
    }

    Ref<UIWindow> window;
    Ref<SBViewController> root;
    Ref<SBNavigationController> navigation;
};

}

TEST_F(RushBuyActivityListTest, BodiesPerOpener)
{
    Json activity = { { "activityId", "A1" }, { "activityType", "1" }, { "activityHtmlUrl", "http://x/r.html" } };
    reply(listPath, page(0, 3));
    auto list = openList(false, activity);
    auto pushed = openList(true, activity);
    // Both lists are on the stack now, with the pushed one on top. Two openings and a single
    // refresh make three requests; a refresh by the covered list as well would add another.
    NSNotificationCenter::defaultCenter().postNotificationName("applicationDidBecomeActive");
    settle([&] { return bodiesTo(listPath).size() >= 3; });
    auto bodies = bodiesTo(listPath);
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[0],
        (Json { { "currentPage", "1" }, { "pageSize", 10 }, { "activityId", "A1" }, { "activityType", "1" },
            { "activityHtmlUrl", "http://x/r.html" } }));
    EXPECT_EQ(bodies[1],
        (Json { { "currentPage", "1" }, { "pageSize", 10 }, { "activityId", "A1" }, { "activityType", "1" } }))
        << "a push never sends the rules address";
    EXPECT_EQ(bodies[2], (Json { { "currentPage", "1" }, { "pageSize", 10 }, { "activityId", "A1" } }))
        << "only the list on top refreshes, and a push's refresh names no type";
}

TEST_F(RushBuyActivityListTest, PagingAndItsFooter)
{
    std::atomic<int> served { 0 }; // Counted on a server thread.
    std::vector<std::string> bodies;
    // One reply per request: ten goods, ten more, an array where a dictionary is expected, then
    // seven. Seven is less than the page size of 10, which is how the list learns that the goods
    // have run out.
    std::vector<Json> replies = { page(0, 10), page(10, 10), Json::array(), page(20, 7) };
    backEnd.route("POST", listPath, [&](const RecordedRequest&) {
        // The reply is chosen before the count goes up, so the first request takes index 0. The
        // clamp to 3 keeps any further request on the last reply instead of running past the
        // vector.
        auto body = replies[static_cast<size_t>(std::min(served.load(), 3))].dump();
        ++served;
        return FakeReply { .body = body };
    });
    auto list = openList(false, { { "activityId", "A1" }, { "activityType", "1" } });
    ASSERT_TRUE(list->_tableView);
    // Ten goods and the footer row.
    EXPECT_EQ(list->_tableView->numberOfRowsInSection(0), 11);
    EXPECT_EQ(footerText(*list), "加载中...");
    // The count rises on the server before the list has dealt with the reply, so waiting for it
    // alone would be too early; isLoading going back to false marks the end of the handling.
    settle([&] { return served >= 2 && !list->isLoading; });
    EXPECT_EQ(list->dataArray->size(), 20u);
    EXPECT_EQ(list->pageIndex, 2);
    // A reply that is no dictionary: the footer offers the same page again.
    footerText(*list);
    settle([&] { return served >= 3 && !list->isLoading; });
    // The failed third request leaves pageIndex at 2, so the retry asks for page three and not
    // page four.
    EXPECT_EQ(list->pageIndex, 2);
    EXPECT_EQ(footerText(*list), "加载更多...");
    // Twenty goods fill rows 0 to 19, which puts the footer at row 20.
    auto footer = std::dynamic_pointer_cast<TLQGLoadMoreCell>(
        list->_tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(20, 0)));
    ASSERT_TRUE(footer);
    // After a failure, scrolling to the footer no longer loads by itself, as the text checked
    // above shows. The tap is what sends the fourth request.
    UIDriver::tap(footer);
    settle([&] { return served >= 4 && !list->isLoading; });
    EXPECT_EQ(list->pageIndex, 3);
    EXPECT_EQ(list->dataArray->size(), 27u);
    EXPECT_EQ(footerText(*list), "没有更多商品了");
}

TEST_F(RushBuyActivityListTest, RowsShowQuantityPriceAndDiscountAndOpenTheGoodsPage)
{
    // Entry 0 has not started (state 0) and entries 1 and 2 are on sale (state 1). Entry 1 has
    // only 3 of 20 left, while entry 2 loses its id and its discount to show how a row copes with
    // missing fields.
    Json goods = Json::array({ entry(0, 0), entry(1, 1), entry(2, 1) });
    goods[1]["remainNum"] = 3;
    goods[2].erase("rushBuyItemId");
    goods[2].erase("discountRate");
    reply(listPath,
        { { "isSuccess", "Y" }, { "activityInfo", { { "activityName", "限时抢购" } } },
            { "rushBuyGoodsList", goods } });
    auto list = openList(false, { { "activityId", "A1" } });
    auto table = list->_tableView;
    auto cellAt = [&](long row) {
        return std::dynamic_pointer_cast<TLRushBuyGoodsCell>(
            table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0)));
    };
    ASSERT_TRUE(cellAt(0) && cellAt(1) && cellAt(2));
    // The state picks the number: state 0 shows limitNum, 20, and state 1 shows remainNum, 3.
    EXPECT_EQ(cellAt(0)->labQuantity->text(), "限量 : 20 件");
    EXPECT_EQ(cellAt(1)->labQuantity->text(), "仅剩 : 3 件");
    EXPECT_EQ(cellAt(0)->labPrice->text(), "￥99.00");
    EXPECT_EQ(cellAt(0)->labListPrice->text(), "￥120.50");
    EXPECT_EQ(cellAt(0)->labDiscount->text(), " 8折");
    // Without a discountRate the label keeps its unit and leaves the number out.
    EXPECT_EQ(cellAt(2)->labDiscount->text(), " 折");
    // The name in the reply replaces the "活动" that openList passed in.
    EXPECT_EQ(list->title, "限时抢购");

    UIDriver::tap(cellAt(2)->btnPicture);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), list) << "an entry without id opens nothing";
    UIDriver::tap(cellAt(1)->btnPicture);
    UIViewController::finishTransitionsInFlight();
    auto log = ScreenStandIns::log();
    EXPECT_NE(std::find(log.begin(), log.end(), "TLFQGDetailVC.strRushBuyId=R1"), log.end());
    ASSERT_TRUE(list->activityMaiMa);
    EXPECT_NE(std::find(log.begin(), log.end(), "TLFQGDetailVC.prop27=" + list->activityMaiMa->pageName), log.end())
        << "the referrer is the page name of the list's last page view";
}

TEST_F(RushBuyActivityListTest, TheBigRowsStockBar)
{
    Json goods = Json::array({ entry(0, 1), entry(1, 1), entry(2, 1) });
    // Together with the untouched entry 0 this gives the stock ratios 20/20, 0/20 and 1/1000. On a
    // bar of 62 points the last would be 0.062 points wide, and the expected 0 shows that such a
    // fraction is dropped.
    goods[1]["remainNum"] = 0;
    goods[2]["remainNum"] = 1;
    goods[2]["limitNum"] = 1000;
    reply(listPath, { { "isSuccess", "Y" }, { "rushBuyGoodsList", goods } });
    auto list = openList(false, { { "activityId", "A1" } });
    // Calls the handler of the navigation bar's right button directly, which switches the table
    // from small rows to big ones.
    list->rightBtnClick(*list->superNavBarView->btnRight());
    auto table = list->_tableView;
    std::vector<double> widths;
    for (long row = 0; row < 3; ++row) {
        // The table hands out cells only for rows on screen, and big rows may not all fit, so each
        // one is scrolled into view before it is measured.
        table->scrollToRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0), UITableViewScrollPosition::Top, false);
        table->layoutIfNeeded();
        auto cell = std::dynamic_pointer_cast<TLRushBuyGoodsCell>(
            table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0)));
        ASSERT_TRUE(cell && cell->isBig);
        widths.push_back(cell->viewStockBar->frame().size.width);
    }
    EXPECT_EQ(widths, (std::vector<double> { 62, 0, 0 }));
}

// In both row styles the price's frame ends at its last digit and the discount follows 12 points after it.
TEST_F(RushBuyActivityListTest, TheDiscountFollowsThePriceAsDrawn)
{
    Json goods = Json::array({ entry(0, 1) });
    goods[0]["skuRushBuyPrice"] = "1299.5";
    reply(listPath, { { "isSuccess", "Y" }, { "rushBuyGoodsList", goods } });
    auto list = openList(false, { { "activityId", "A1" } });
    // The order matters: a list opens with small rows and the button toggles, so the small style
    // has to be measured before the single press that brings the big one.
    for (bool isBig : { false, true }) {
        SCOPED_TRACE(isBig ? "big" : "small");
        if (isBig)
            list->rightBtnClick(*list->superNavBarView->btnRight());
        list->_tableView->layoutIfNeeded();
        auto cell = std::dynamic_pointer_cast<TLRushBuyGoodsCell>(
            list->_tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
        ASSERT_TRUE(cell && cell->isBig == isBig);
        EXPECT_EQ(cell->labPrice->text(), "￥1299.50");
        auto price = cell->labPrice->frame();
        // A frame exactly as wide as the text needs means that its right edge is the end of the
        // last digit; the next check measures the 12 point gap from that edge.
        EXPECT_NEAR(price.size.width, cell->labPrice->intrinsicContentSize().width, 0.01);
        EXPECT_NEAR(cell->labDiscount->frame().origin.x, CGRectGetMaxX(price) + 12, 0.01);
    }
}

// Each of a big row's six countdown tiles lies under a digit of the countdown, in order, whatever the font's widths.
// Which of the label's characters lies under each of a big row's six tiles: a digit's index, else the text's length.
std::vector<size_t> activityRushBuyDigitsUnderTiles(UITableViewCell& cell)
{
    // The countdown view carries tag 1 within a row. If the cell has none the result is empty,
    // which fails the caller's check for six tiles.
    auto countdown = std::dynamic_pointer_cast<TLNewRushBuyTimeView>(UIDriver::findByTag(cell.self<UIView>(), 1));
    if (!countdown)
        return {};
    cell.layoutIfNeeded();
    // The label counts characters, so the text is turned into UTF-16 units before it is indexed.
    // In UTF-8 the four characters of 距离开抢 alone would take twelve positions instead of four.
    auto text = Text::toUtf16(countdown->label->text());
    std::vector<size_t> under;
    for (auto& view : cell.contentView()->subviews()) {
        // The tiles are recognised by their size alone, 12 by 14 points. If that size changes in
        // the row, this filter and the centre point (6, 7) below have to change with it.
        if (view->frame().size.width != 12 || view->frame().size.height != 14)
            continue;
        auto centre = view->convertPointToView(CGPointMake(6, 7), countdown->label);
        // The caret index under the point: the digit's own index in its left half, the one after it in its right.
        auto index = countdown->label->characterIndexAtPoint(centre);
        auto isDigit = [&](size_t at) { return at < text.size() && text[at] >= u'0' && text[at] <= u'9'; };
        // In "距离开抢  0  0 : 0  1 : 4  1" the first digit is at index 6. A point on its left half
        // gives 6; one on its right half gives 7, a space, so the digit before it is taken and the
        // answer is 6 again. The digits over the tiles are set apart by spaces, so stepping back
        // cannot land on a neighbour. For this text the full result is 6, 9, 13, 16, 20, 23.
        under.push_back(isDigit(index) ? index : index > 0 && isDigit(index - 1) ? index - 1 : text.size());
    }
    return under;
}

TEST_F(RushBuyActivityListTest, TheBigRowsCountdownDigitsSitOnTheirTilesWithOrWithoutDays)
{
    // The seconds become delayTime, and the text is what the big row must show. 500000 seconds are
    // 5 days (432000) and 68000 more: 18 hours (64800), 53 minutes (3180) and 20 seconds. The last
    // case starts above one day and is read after the clock has moved.
    struct Case {
        long long seconds;
        const char* text;
    };
    const Case cases[] = {
        { 101, "距离开抢  0  0 : 0  1 : 4  1" },
        { 500000, "距离开抢 5天 1  8 : 5  3 : 2  0" },
        { 12 * 86400 + 3661, "距离开抢 12天 0  1 : 0  1 : 0  1" },
        // A day and a second: the days go while the row is shown, and the tiles go back with the digits.
        { 86401, "距离开抢  2  3 : 5  9 : 5  9" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.text);
        auto goods = entry(0);
        goods["delayTime"] = row.seconds;
        reply(listPath, { { "isSuccess", "Y" }, { "rushBuyGoodsList", Json::array({ goods }) } });
        auto list = openList(false, { { "activityId", "A1" } });
        list->rightBtnClick(*list->superNavBarView->btnRight());
        // The row is laid out before the clock moves, so in the last case the tiles are first
        // placed for a text with days and then have to follow the shorter one.
        list->_tableView->layoutIfNeeded();
        auto cell = list->_tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0));
        ASSERT_TRUE(cell);
        if (row.seconds == 86401)
            Clock::advance(3);
        auto countdown = std::dynamic_pointer_cast<TLNewRushBuyTimeView>(UIDriver::findByTag(cell, 1));
        ASSERT_TRUE(countdown);
        EXPECT_EQ(countdown->label->text(), row.text);
        auto text = Text::toUtf16(countdown->label->text());
        auto under = activityRushBuyDigitsUnderTiles(*cell);
        ASSERT_EQ(under.size(), 6u);
        EXPECT_TRUE(std::find(under.begin(), under.end(), text.size()) == under.end()) << "a tile under no digit";
        // Sorted and without equal neighbours means strictly rising: the tiles run from left to
        // right and no two of them share a digit.
        EXPECT_TRUE(std::is_sorted(under.begin(), under.end())
            && std::adjacent_find(under.begin(), under.end()) == under.end());
        // The whole text lies inside the countdown's frame, on the row's card.
        double width = TextMetrics::sizeWithFont(countdown->label->text(), countdown->label->font()).width;
        EXPECT_LE(width, countdown->label->frame().size.width);
        EXPECT_LE(CGRectGetMaxX(countdown->frame()), 310);
        // Back to the root, so that the next case's list does not open on top of this one.
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
}

TEST_F(RushBuyActivityListTest, LeavingStopsTheTimerAndFreesTheScreen)
{
    reply(listPath, page(0, 3));
    WeakRef<TLActivityRushBuyListVC1407> weak;
    // Weak references, so that the test itself does not keep alive the screen whose release it
    // checks. The strong one, list, ends with the inner block.
    WeakRef<NSTimer> timer;
    {
        auto list = openList(false, { { "activityId", "A1" } });
        weak = list;
        timer = list->pastTimer;
        ASSERT_TRUE(timer.lock());
        NSNotificationCenter::defaultCenter().postNotificationName("shouldPopToRootViewController");
        EXPECT_EQ(list->pastTimer, nullptr);
        // This is a method of the screen, called through the pointer; list itself still refers to
        // the screen afterwards.
        list->reset();
        navigation->popViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
        EXPECT_EQ(list->pastTimer, nullptr) << "a pop of any kind stops the counting";
    }
    // Work still queued and ticks still due could hold the screen, so both are run out before its
    // release is checked.
    drain();
    Clock::advance(2);
    EXPECT_TRUE(weak.expired());
}

namespace {

// Builds a limited-time reply in which group i has the id Gi and a single entry(i), so the goods
// name on screen tells which group is shown. current is the index of the group the server marks as
// running, and activityDesc holds the rules text.
Json groups(int count, int current)
{
    Json list = Json::array();
    for (int index = 0; index < count; ++index)
        list.push_back({ { "timeGroupName", std::to_string(index) + "点" },
            { "timeGroupID", "G" + std::to_string(index) }, { "isCurrTimeGroup", index == current ? "Y" : "N" },
            { "rushBuyGoodsList", Json::array({ entry(index) }) } });
    return { { "isSuccess", "Y" },
        { "activityInfo", { { "activityName", "限时抢购" }, { "activityDesc", "<p>规则</p>" } } },
        { "timeGroupList", list } };
}

}

TEST_F(RushBuyActivityListTest, LimitedTimeBuyTabs)
{
    // underline is the x position of the line below the current tab and offset how far the strip
    // is scrolled. Two or three tabs fit without scrolling. With six and the fourth current, the
    // line is at 317 and the strip at 210, so the tab appears 107 points from the left edge.
    // firstLoadFlag is true only where the first group is the current one.
    struct Case {
        int count;
        int current;
        double underline;
        double offset;
        bool firstLoadFlag;
    };
    const Case cases[] = { { 2, 1, 160, 0, false }, { 3, 2, 214, 0, false }, { 3, 0, 0, 0, true },
        { 6, 3, 317, 210, false }, { 6, 5, 527, 315, false } };
    for (auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.count) + " " + std::to_string(row.current));
        reply(limitBuyPath, groups(row.count, row.current));
        auto sale = std::make_shared<TLHomepageFlashSaleVC>();
        sale->activityId = "LB1";
        sale->activityName = "限时抢购";
        navigation->pushViewController(sale, false);
        UIViewController::finishTransitionsInFlight();
        // The tab strip is built from the reply, so its presence tells that the groups have
        // arrived.
        ASSERT_TRUE(settle([&] { return sale->titleScrollView != nullptr; }));
        EXPECT_DOUBLE_EQ(sale->lineView->frame().origin.x, row.underline);
        EXPECT_DOUBLE_EQ(sale->titleScrollView->contentOffset().x, row.offset);
        EXPECT_EQ(sale->isFirstRequest, row.firstLoadFlag);
        EXPECT_EQ(sale->titleIndex, row.current);
        navigation->popViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
}

TEST_F(RushBuyActivityListTest, LimitedTimeBuyChoosingTabs)
{
    // The server marks group 0 in every reply of this test, so a choice of another tab can be told
    // apart from the server's mark.
    reply(limitBuyPath, groups(6, 0));
    auto sale = std::make_shared<TLHomepageFlashSaleVC>();
    sale->activityId = "LB1";
    navigation->pushViewController(sale, false);
    UIViewController::finishTransitionsInFlight();
    ASSERT_TRUE(settle([&] { return sale->titleScrollView != nullptr; }));
    auto tab = [&](long index) {
        // The tab buttons carry the tags 1000 and up, in the order of the groups.
        return std::dynamic_pointer_cast<UIButton>(UIDriver::findByTag(sale->titleScrollView, 1000 + index));
    };
    sale->titleBtnClick(*tab(4));
    // The strip and the line are read only after the clock has moved on, when their movement is
    // over.
    Clock::advance(1);
    EXPECT_DOUBLE_EQ(sale->titleScrollView->contentOffset().x, 317);
    EXPECT_DOUBLE_EQ(sale->lineView->frame().origin.x, 423);
    sale->titleBtnClick(*tab(5));
    Clock::advance(1);
    // The strip stays at 317 for the last tab as for the one before it, and only the line moves
    // on. These positions differ slightly from those after a load, where the sixth tab's line is
    // at 527 and the strip at 315, so the numbers of the two tests are not interchangeable.
    EXPECT_DOUBLE_EQ(sale->titleScrollView->contentOffset().x, 317);
    EXPECT_DOUBLE_EQ(sale->lineView->frame().origin.x, 530);
    // Each choice cancels the request in flight, so the fifth tab's may never have been sent; when it was, it went on
    // a connection of its own, and the server may read it after the sixth tab's.
    Json fifth = { { "activityId", "LB1" }, { "timeGroupID", "G4" } };
    Json sixth = { { "activityId", "LB1" }, { "timeGroupID", "G5" } };
    settle([&] { return std::ranges::count(bodiesTo(limitBuyPath), sixth) > 0; });
    auto bodies = bodiesTo(limitBuyPath);
    ASSERT_GE(bodies.size(), 2u);
    // The request made on opening names no group and leaves the choice to the server.
    EXPECT_EQ(bodies.front(), (Json { { "activityId", "LB1" } }));
    std::vector<Json> chosen(bodies.begin() + 1, bodies.end());
    EXPECT_EQ(std::ranges::count(chosen, sixth), 1);
    // Holds in both outcomes: with the fifth tab's request missing it reads 0 + 1 == 1, and with
    // it present 1 + 1 == 2. A request for any other group would make the right side larger.
    EXPECT_EQ(std::ranges::count(chosen, fifth) + 1, std::ssize(chosen)) << "only the two tabs chosen were asked for";
    drain();
    EXPECT_EQ(sale->titleIndex, 5) << "a reply for a chosen group does not move the choice to the server's mark";
    // The third subview of the row holds the goods name. The reply marks group 0, so 好货5 can only
    // come from the group of the chosen tab.
    EXPECT_EQ(
        UIDriver::textOf(
            sale->tView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0))->contentView()->subviews().at(2)),
        "好货5");
}

TEST_F(RushBuyActivityListTest, TheModeToggleKeepsTheFirstRowAndCountdownsLiveAcrossReloads)
{
    reply(listPath, page(0, 10));
    auto list = openList(false, { { "activityId", "A1" } });
    auto table = list->_tableView;
    auto countdownIn = [&](long row) {
        auto cell = table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0));
        return cell ? std::dynamic_pointer_cast<TLNewRushBuyTimeView>(UIDriver::findByTag(cell, 1)) : nullptr;
    };
    auto first = countdownIn(0);
    ASSERT_TRUE(first);
    table->reloadData();
    table->layoutIfNeeded();
    // Compares the view objects, not their texts: the same countdown has to be put back into the
    // row.
    EXPECT_EQ(countdownIn(0), first) << "a reload within the mode keeps the countdown";

    // A row first shown five seconds after the reply counts from then.
    Clock::advance(5);
    table->scrollToRowAtIndexPath(NSIndexPath::indexPathForRow(8, 0), UITableViewScrollPosition::Top, false);
    table->layoutIfNeeded();
    ASSERT_TRUE(countdownIn(8));
    // Entry 8 starts with 108 seconds; five have passed although the row was not on screen,
    // leaving 103, which is 1 minute 43.
    EXPECT_EQ(countdownIn(8)->label->text(), "距离开抢: 00 时 01 分 43 秒 ");

    table->scrollToRowAtIndexPath(NSIndexPath::indexPathForRow(3, 0), UITableViewScrollPosition::Top, false);
    table->layoutIfNeeded();
    list->rightBtnClick(*list->superNavBarView->btnRight());
    table->layoutIfNeeded();
    EXPECT_EQ(table->indexPathsForVisibleRows().front().row(), 3);
    auto big = countdownIn(3);
    ASSERT_TRUE(big);
    // The flag tells the countdown's style: 2 in a big row, 3 in a small one.
    EXPECT_EQ(big->flag, 2);
    // Entry 3 had 103 seconds, and five have gone by, so the new view shows 98, or 1 minute 38,
    // and does not start again from the reply's value.
    EXPECT_EQ(big->label->text(), "距离开抢  0  0 : 0  1 : 3  8");
    long smallOfThree = 0;
    // Adds 1 for each countdown kept for entry 3 in the small style. Entries are compared by
    // content, the same way the list tells its countdowns apart.
    for (auto& view : list->itemViewArray)
        smallOfThree += *view->dataDict == *(*list->dataArray)[3] && view->flag == 3;
    EXPECT_EQ(smallOfThree, 0) << "the other style's countdown of a shown entry is dropped";
}

TEST_F(RushBuyActivityListTest, AFailedForegroundRefreshClosesTheListAndAsksTheOpener)
{
    reply(listPath, page(0, 3));
    auto opener = openList(false, { { "activityId", "A1" } });
    auto list = std::make_shared<TLActivityRushBuyListVC1407>();
    list->requestString = backEnd.baseURL() + listPath;
    list->paramDict = { { "activityId", "A2" } };
    // Set through its key, this tells the second list who opened it, and so whom to ask for a
    // reload when it closes.
    list->setValueForKey("superViewController", Value(std::static_pointer_cast<NSObject>(opener)));
    navigation->pushViewController(list, false);
    UIViewController::finishTransitionsInFlight();
    ASSERT_TRUE(settle([&] { return list->_tableView != nullptr; }));
    // Replaced only after both lists have loaded, so that the refresh is the first request to
    // fail.
    backEnd.route("POST", listPath, FakeReply { .status = 500 });
    size_t before = requestsTo(listPath).size();
    NSNotificationCenter::defaultCenter().postNotificationName("applicationDidBecomeActive");
    // Two more requests are expected: the refresh of the top list, which fails, and then the
    // opener's own. That one is answered with 500 as well, so what is checked is that the opener
    // asks, not what it shows.
    settle([&] { return requestsTo(listPath).size() >= before + 2; });
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), opener);
    auto bodies = bodiesTo(listPath);
    ASSERT_EQ(bodies.size(), before + 2);
    EXPECT_EQ(bodies[before]["activityId"], "A2");
    EXPECT_EQ(bodies[before + 1]["activityId"], "A1") << "the opener reloads";
}

TEST_F(RushBuyActivityListTest, AFirstPageThatGotNothingOffersAReloadNotNoGoods)
{
    backEnd.route("POST", listPath, FakeReply { .dropsConnection = true });
    auto list = openList(false, { { "activityId", "A1" } });
    // openList waits for a table or an empty label, and a dropped connection brings neither, so
    // the warning view needs its own wait.
    settle([&] { return list->superViewWarning != nullptr; });
    ASSERT_TRUE(list->superViewWarning);
    EXPECT_TRUE(UIDriver::findByText(list->superViewWarning, "网络请求失败,请检查你的网络"));
    // The label for an empty list must stay away, because nothing is known about the goods when no
    // reply came.
    EXPECT_FALSE(UIDriver::findByText(list->view(), "暂无商品信息"));

    // The reload asks for the first page again and shows its goods.
    reply(listPath, page(0, 3));
    auto reload = UIDriver::findByText(list->superViewWarning, "重新加载");
    ASSERT_TRUE(reload);
    ASSERT_TRUE(UIDriver::tap(reload));
    EXPECT_TRUE(settle([&] { return list->_tableView && list->_tableView->numberOfRowsInSection(0) > 0; }));
}

TEST_F(RushBuyActivityListTest, WithoutNetworkNothingIsAsked)
{
    // Empty flags mean that no network is reachable. The manager is reset after they are set, so
    // that it starts from them.
    DeviceProfile::shared().setReachability(ReachabilityFlags {});
    TLCNetworkManager::resetForTesting();
    auto list = std::make_shared<TLActivityRushBuyListVC1407>();
    list->requestString = backEnd.baseURL() + listPath;
    navigation->pushViewController(list, false);
    auto sale = std::make_shared<TLHomepageFlashSaleVC>();
    navigation->pushViewController(sale, false);
    UIViewController::finishTransitionsInFlight();
    drain();
    EXPECT_TRUE(backEnd.requests().empty());
    EXPECT_TRUE(list->superViewWarning);
    EXPECT_TRUE(UIDriver::findByText(list->view(), "网络被拐跑啦！"));
    // The two screens differ here: the list puts up a warning with its own text, while the
    // limited-time page shows neither a warning nor a table.
    EXPECT_FALSE(sale->superViewWarning);
    EXPECT_FALSE(sale->tView);
    // Both objects are shared with the tests that follow, so the defaults are put back, the device
    // before the manager that depends on it. The checks above are all EXPECTs, which go on after a
    // failure, so these lines are reached either way.
    DeviceProfile::resetForTesting();
    TLCNetworkManager::resetForTesting();
}

TEST_F(RushBuyActivityListTest, LimitedTimeBuyRulesFailureRowsAndActivation)
{
    // The reply for later requests differs from the first in two ways: two groups instead of
    // three, which lets the test see when it has arrived, and no rules text.
    auto reply2 = groups(2, 1);
    reply2["activityInfo"].erase("activityDesc");
    bool fails = false;
    std::atomic<int> served { 0 }; // Counted on a server thread.
    backEnd.route("POST", limitBuyPath, [&](const RecordedRequest&) {
        ++served;
        if (fails)
            return FakeReply { .body = Json({ { "isSuccess", "N" }, { "failReason", "活动太火爆" } }).dump() };
        // The count has already gone up here, so 1 means the first request.
        return FakeReply { .body = (served == 1 ? groups(3, 1) : reply2).dump() };
    });
    auto sale = std::make_shared<TLHomepageFlashSaleVC>();
    sale->activityId = "LB1";
    sale->activityName = "限时抢购";
    sale->prop27 = "推送消息";
    navigation->pushViewController(sale, false);
    UIViewController::finishTransitionsInFlight();
    ASSERT_TRUE(settle([&] { return sale->tView != nullptr; }));
    auto rules = sale->superNavBarView->btnRight();
    EXPECT_TRUE(rules->isHidden());
    Clock::advance(0.5);
    drain();
    EXPECT_FALSE(rules->isHidden()) << "shown half a second after a reply with rules";
    EXPECT_EQ(sale->titleIndex, 1);
    EXPECT_FALSE(sale->isFirstRequest);

    // Row and picture open the same goods page.
    auto cell = std::dynamic_pointer_cast<TLRushBuyGoodsCell>(
        sale->tView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(cell);
    // Group 1 is current and holds only entry 1, so row 0 stands for R1.
    UIDriver::tap(cell->btnPicture);
    UIViewController::finishTransitionsInFlight();
    auto byPicture = ScreenStandIns::log();
    navigation->popToViewController(sale, false);
    UIViewController::finishTransitionsInFlight();
    ScreenStandIns::reset();
    UIDriver::selectRow(sale->tView, NSIndexPath::indexPathForRow(0, 0));
    UIViewController::finishTransitionsInFlight();
    // Compares the whole log, so both ways in must pass on the same properties with the same
    // values in the same order.
    EXPECT_EQ(ScreenStandIns::log(), byPicture);
    EXPECT_NE(std::find(byPicture.begin(), byPicture.end(), "TLFQGDetailVC.strRushBuyId=R1"), byPicture.end());
    navigation->popToViewController(sale, false);
    UIViewController::finishTransitionsInFlight();

    // Activation asks again; the flag no longer follows the server's mark.
    NSNotificationCenter::defaultCenter().postNotificationName("applicationDidBecomeActive");
    // The first reply had three groups, so a size of two proves that the second one has been taken
    // over.
    ASSERT_TRUE(settle([&] { return sale->titleMArray.size() == 2; }));
    EXPECT_EQ(sale->titleIndex, 1);

    // A failure shows its reason for two seconds and changes nothing.
    fails = true;
    NSNotificationCenter::defaultCenter().postNotificationName("applicationDidBecomeActive");
    ASSERT_TRUE(settle([&] { return UIDriver::findByText(sale->view(), "活动太火爆") != nullptr; }));
    Clock::advance(1.9);
    drain();
    EXPECT_TRUE(UIDriver::findByText(sale->view(), "活动太火爆"));
    // Adds up to 3.4 seconds since the message was seen, well past its two seconds.
    Clock::advance(1.5);
    drain();
    EXPECT_FALSE(UIDriver::findByText(sale->view(), "活动太火爆"));
    EXPECT_EQ(sale->titleMArray.size(), 2u);
}

// A failure without the store's words (no reply, a refusal without a reason, a 502) still says what failed: the toast
// is never an empty dark box.
TEST_F(RushBuyActivityListTest, LimitedTimeBuyFailuresWithoutWordsSayWhatFailed)
{
    // Pairs a kind of failure with the text it must show. A connection that drops blames the
    // network; any answer that gives no usable reason, whether a refusal or a 502 with a body that
    // is no JSON, blames the server.
    struct Case {
        FakeReply reply;
        const char* shown;
    } cases[] = {
        { FakeReply { .dropsConnection = true }, "网络请求失败,请检查你的网络" },
        { FakeReply { .body = R"({"isSuccess":"N"})" }, "服务器开小差儿了，请稍后再试" },
        { FakeReply { .status = 502, .body = "bad gateway" }, "服务器开小差儿了，请稍后再试" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.shown);
        backEnd.route("POST", limitBuyPath, row.reply);
        auto sale = std::make_shared<TLHomepageFlashSaleVC>();
        sale->activityId = "LB1";
        navigation->pushViewController(sale, false);
        UIViewController::finishTransitionsInFlight();
        EXPECT_TRUE(settle([&] { return UIDriver::findByText(sale->view(), row.shown) != nullptr; }));
        // With no groups to show, the page offers to load again rather than an empty box.
        ASSERT_TRUE(sale->superViewWarning);
        EXPECT_TRUE(UIDriver::findByText(sale->superViewWarning, "重新加载"));
        navigation->popViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
        // Longer than a message stays up, so that nothing of this case is still pending when the
        // next one opens its page.
        Clock::advance(3);
        drain();
    }
}

// Countdowns are kept by the content of an entry and not by its row. Two equal entries therefore
// find the same view, and as a view has a single superview, filling row 1 takes it away from row
// 0.
TEST_F(RushBuyActivityListTest, EqualEntriesShareOneCountdownInTheRowFilledLast)
{
    reply(listPath, { { "isSuccess", "Y" }, { "rushBuyGoodsList", Json::array({ entry(0), entry(0) }) } });
    auto list = openList(false, { { "activityId", "A1" } });
    list->_tableView->layoutIfNeeded();
    ASSERT_EQ(list->itemViewArray.size(), 1u);
    auto shared = list->itemViewArray.front();
    auto second = list->_tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0));
    ASSERT_TRUE(second);
    EXPECT_EQ(shared->superview(), second->contentView());
}
