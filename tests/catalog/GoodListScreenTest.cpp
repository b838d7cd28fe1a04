/*
 * Drives a goods list screen by taps, scrolls, notifications and delegate calls, then checks what
 * it asks of a fake search service and what it shows. A test sets the service's answer with
 * setSearch, opens a list, acts on it, waits in settle and reads the recorded bodies through
 * searchBodies. The answer has to be set before the action that sends the request, because the
 * back end reads it when it replies. The query lives in a shared parameter model, so some tests
 * look for values that leak from one list or search into the next. Bar movements run on a test
 * clock that is advanced by hand.
 */
#include "tests/catalog/GoodListScreenFixture.h"

#include "src/catalog/filter/TLMFilterCon.h"
#include "src/catalog/goodslist/TLFGLHeaderView.h"
#include "src/catalog/goodslist/TLGLParameterModel.h"
#include "src/catalog/goodslist/TLGoodListRequest.h"
#include "src/catalog/search/TLSearchModuleVC.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLCommonSearchBar.h"
#include "src/ui/controls/TLPageIndicatorView.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITextField.h"

namespace {

// A body without "currentPage" shows up as page 0, so a missing key fails the comparison instead
// of being skipped.
std::vector<int> pagesOf(const std::vector<Json>& bodies)
{
    std::vector<int> pages;
    for (const auto& body : bodies)
        pages.push_back(body.value("currentPage", 0));
    return pages;
}

// Scrolls so that the visible bottom lies `beyond` points past the content's end (negative: before it).
void scrollToBottom(const Ref<UITableView>& table, double beyond)
{
    // With content 2000 high, a table 568 high and `beyond` 1, the offset is 1433 and the visible
    // bottom lies at 2001. The content height is read on each call, so the target moves as pages
    // are added.
    double offset = table->contentSize().height - table->frame().size.height + beyond;
    UIDriver::scrollTo(table, CGPointMake(0, offset));
}

}

// Each opener maps its arguments to different request keys. Opened by category, the keyword
// travels as "extraWord" and the sort is 7; opened by search it is "keyWord" with sort 6. The
// scanner's category "c1" is left out of the expected keys, so the loop over absent keys also
// proves that it is not sent.
TEST_F(GoodListScreenTest, OpenersPutTheirQueryIntoTheFirstRequest)
{
    struct Row {
        const char* name;
        std::function<void(TLGoodListVC&)> open;
        Json expected;
    } rows[] = {
        { "category with a keyword",
            [](TLGoodListVC& list) { list.initWithCatId(std::string("c1"), std::string("手机"), false); },
            { { "catId", "c1" }, { "extraWord", "手机" }, { "sortBy", 7 }, { "market", "20" } } },
        { "search", [](TLGoodListVC& list) { list.initWithCatId(std::nullopt, std::string("手机"), true); },
            { { "keyWord", "手机" }, { "sortBy", 6 }, { "market", "20" } } },
        { "overseas search",
            [](TLGoodListVC& list) { list.initWithCatId(std::nullopt, std::string("奶粉"), true, true); },
            { { "keyWord", "奶粉" }, { "sortBy", 6 }, { "market", "21" } } },
        { "scanner with a keyword and a category",
            [](TLGoodListVC& list) { list.initWithWithKeyword("手机", "c1", "brand", "b1", 1); },
            { { "keyWord", "手机" }, { "sortBy", 6 }, { "market", "20" }, { "stockState", 1 },
                { "filterConList",
                    Json::array({ { { "filterConId", "brand" }, { "filterConName", "" },
                        { "filterValList",
                            Json::array({ { { "filterVal", "b1" }, { "filterValName", "" } } }) } } }) } } },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Without this the bodies of earlier rows would still be counted and the check for exactly
        // one request would fail from the second row on.
        backEnd.clearRequests();
        // A coupon list's promotion, set before opening: the first two openers keep it.
        TLGLParameterModel::shared()->blueActivityId = "coupon-9";
        auto list = std::make_shared<TLGoodListVC>();
        row.open(*list);
        // The first page is asked for while the screen is built, before anyone shows it.
        EXPECT_NE(list->requestGoodsList, nullptr);
        pushList(list);
        auto bodies = searchBodies();
        ASSERT_EQ(bodies.size(), 1u);
        Json expected = row.expected;
        // The row is recognised by its name, so the two texts must stay equal. For the scanner row
        // nothing is checked about the promotion.
        if (std::string(row.name) != "scanner with a keyword and a category")
            expected["blueActivityId"] = "coupon-9";
        // Only the listed keys are compared; a key the body lacks reads as null and is reported as
        // a mismatch under its own name.
        for (const auto& [key, value] : expected.items())
            EXPECT_EQ(bodies[0].value(key, Json()), value) << key;
        for (const char* absent : { "keyWord", "extraWord", "catId" }) {
            if (!expected.contains(absent)) {
                EXPECT_FALSE(bodies[0].contains(absent)) << absent;
            }
        }
        // Takes the list off the stack, so the next row's list is again pushed straight onto the
        // root.
        navigation->popToRootViewControllerAnimated(false);
    }
}

// The default service has 45 goods. At 20 a page that makes three pages, and the list grows from
// 20 to 40 to 45 goods.
TEST_F(GoodListScreenTest, NextPageOnlyPastTheEndOneAtATimeAndAgainAfterAFailure)
{
    auto list = openList(std::nullopt, std::string("手机"));
    ASSERT_EQ(list->totalPage, 3);
    ASSERT_EQ(list->goodsList.size(), 20u);

    // The visible bottom one point before the end, and then exactly on it, must both leave the
    // list with page 1 alone. The limit is strict: only a positive overshoot asks for more.
    scrollToBottom(list->tableView, -1);
    scrollToBottom(list->tableView, 0);
    EXPECT_EQ(pagesOf(searchBodies()), (std::vector<int> { 1 })) << "not before the content's end";

    // There is no settle between these two scrolls, so the second arrives while page 2 is still
    // running and must not ask for it again or for page 3.
    scrollToBottom(list->tableView, 1);
    scrollToBottom(list->tableView, 2);
    settle(list);
    EXPECT_EQ(pagesOf(searchBodies()), (std::vector<int> { 1, 2 })) << "one page at a time";
    EXPECT_EQ(list->goodsList.size(), 40u);

    // setSearch replaces the whole service, not just the named field, so the other settings fall
    // back to their defaults.
    setSearch({ .refuses = true });
    scrollToBottom(list->tableView, 1);
    settle(list);
    EXPECT_EQ(list->goodsList.size(), 40u);
    // The failed page is asked for again, not skipped.
    setSearch({});
    scrollToBottom(list->tableView, 3);
    settle(list);
    // Page 3 appears twice: once refused, once answered. A page number raised before the reply and
    // not taken back would give 4 here.
    EXPECT_EQ(pagesOf(searchBodies()), (std::vector<int> { 1, 2, 3, 3 }));
    EXPECT_EQ(list->goodsList.size(), 45u);

    // All three pages are loaded, so even a scroll past the end leaves the count at the four
    // requests made so far.
    scrollToBottom(list->tableView, 4);
    settle(list);
    EXPECT_EQ(searchBodies().size(), 4u) << "no page past the last";
}

// Two requests overlap. The cart reply takes 200 ms and is started first; page 2 takes 600 ms.
// That leaves roughly 400 ms in which the loading flag is already clear but the page is still
// coming, and the scroll inside that gap is the one under test.
TEST_F(GoodListScreenTest, AnotherReplyWhileAPageIsOnItsWayLetsNoFurtherPageBeAsked)
{
    // The route must be in place before the cart request goes out, and its delay must stay well
    // below the page's for the gap to exist.
    backEnd.route("POST", "/mobile/order/cart/cartAdd.jsp",
        FakeReply { .body = R"({"isSuccess":"Y","totalCount":7})", .delayMilliseconds = 200 });
    auto list = openList(std::nullopt, std::string("手机"));
    ASSERT_EQ(list->totalPage, 3);
    // A goods is put in the cart; its reply comes only once the second page is on its way.
    Ref<TLGoodListCell> cell;
    // Takes the first visible goods cell. Rows of another cell type cast to null and are passed
    // over.
    for (const auto& visible : list->tableView->visibleCells())
        if (!cell)
            cell = std::dynamic_pointer_cast<TLGoodListCell>(visible);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(tapped(cell->moreBtn));
    ASSERT_NE(list->viewMore, nullptr);
    list->moreView(*list->viewMore, 3);
    // Set after page 1 has loaded, so the delay slows page 2 and not the opening of the list.
    setSearch({ .delayMilliseconds = 600 });
    scrollToBottom(list->tableView, 1);
    // Waits for the request to be recorded, not answered, so that the page is known to be under
    // way before the cart reply is awaited.
    ASSERT_TRUE(TestSupport::runUntil([&] { return searchBodies().size() == 2; }));
    // The cart's reply clears the loading flag while the page is still coming.
    ASSERT_TRUE(TestSupport::runUntil([&] { return !list->isLoading; }));
    scrollToBottom(list->tableView, 2);
    // The goods count is the signal here because the loading flag was cleared early and no longer
    // tells when the page has come.
    ASSERT_TRUE(TestSupport::runUntil([&] { return list->goodsList.size() == 40; }));
    settle(list);
    EXPECT_EQ(pagesOf(searchBodies()), (std::vector<int> { 1, 2 }));
    // Once page 2 has arrived the block must be lifted: the same kind of scroll now asks for page
    // 3.
    setSearch({});
    scrollToBottom(list->tableView, 3);
    settle(list);
    EXPECT_EQ(pagesOf(searchBodies()), (std::vector<int> { 1, 2, 3 }));
}

// Switching the mode regroups the loaded goods: in grid mode goodsList holds rows of up to two
// entries, in list mode the entries themselves. Five goods become rows of 2, 2 and 1, and go back
// to five single entries in their first order.
TEST_F(GoodListScreenTest, GridRowsAndTheClampedPageIndicator)
{
    setSearch({ .totalGoods = 5 });
    auto list = openList(std::nullopt, std::string("手机"));
    auto button = list->listModeBtn;
    ASSERT_TRUE(tapped(button));
    ASSERT_EQ(list->goodsList.size(), 3u);
    EXPECT_EQ(list->goodsList[0].size(), 2u);
    EXPECT_EQ(list->goodsList[1].size(), 2u);
    EXPECT_EQ(list->goodsList[2], Json::array({ GoodListScreenTest::goodsEntry(4) }));

    // The last grid row holds one goods: the indicator stops at the total.
    scrollToBottom(list->tableView, 0);
    // Three rows of two would count as 6, so the indicator has to be limited to the total of 5.
    EXPECT_EQ(list->numView->curNumLabel->text(), "5/5");

    // The scroll may have moved the bars. They are put back to fully shown, with clock time before
    // and after so that both movements end, and only then is the mode button tapped again.
    Clock::advance(0.5);
    list->showNavAndFliterView(TLGoodListVC::allShownPosition);
    Clock::advance(0.5);
    ASSERT_TRUE(tapped(button));
    ASSERT_EQ(list->goodsList.size(), 5u);
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(list->goodsList[static_cast<size_t>(index)]["goodsNo"], "G" + std::to_string(index));
}

// The promotion row works as a switch. The first tap adds the first promotion's id to the query
// and changes the row's text; the second tap removes the key from the request altogether instead
// of sending it empty.
TEST_F(GoodListScreenTest, PromotionRowNarrowsToTheFirstPromotionAndBack)
{
    setSearch({ .extras = { { "promoInfo",
                    Json::array({ { { "id", "p1" }, { "text", "满199减20" } },
                        { { "id", "p2" }, { "text", "第二件半价" } } }) } } });
    auto list = openList(std::nullopt, std::string("手机"));
    ASSERT_NE(UIDriver::findByText(window(), "查看参与“满199减20”活动商品"), nullptr);

    // Only row 0 reacts.
    ASSERT_TRUE(UIDriver::selectRow(list->tableView, NSIndexPath(0, 1)));
    settle(list);
    // Still the single request from opening, so the tap on the other row loaded nothing.
    EXPECT_EQ(searchBodies().size(), 1u);

    ASSERT_TRUE(UIDriver::selectRow(list->tableView, NSIndexPath(0, 0)));
    settle(list);
    EXPECT_EQ(searchBodies().back().value("bigPromo", ""), "p1");
    EXPECT_NE(UIDriver::findByText(window(), "返回查看全部商品"), nullptr);

    ASSERT_TRUE(UIDriver::selectRow(list->tableView, NSIndexPath(0, 0)));
    settle(list);
    EXPECT_FALSE(searchBodies().back().contains("bigPromo"));
    EXPECT_FALSE(list->isBigPromo);
}

// The direction is judged against where the drag began. Scrolling down hides the bars, scrolling
// part of the way up brings them back under the navigation bar, and reaching the top shows
// everything. The steps run on one list, so each starts from the bar position the previous one
// left.
TEST_F(GoodListScreenTest, BarsFollowTheScrollDirection)
{
    auto list = openList(std::nullopt, std::string("手机"));
    auto table = list->tableView;
    struct Step {
        double from;
        double to;
        long position;
    } steps[] = {
        { 0, 0.5, TLGoodListVC::allShownPosition }, // Less than a point changes nothing.
        { 0, 200, TLGoodListVC::barsHiddenPosition },
        { 200, 150, TLGoodListVC::barsUnderNavigationPosition },
        { 150, 0, TLGoodListVC::allShownPosition },
    };
    for (auto& step : steps) {
        SCOPED_TRACE(step.to);
        // The table is moved to the start first and the drag announced after that, so this
        // positioning move comes before the drag whose direction is tested.
        UIDriver::scrollTo(table, CGPointMake(0, step.from));
        list->scrollViewWillBeginDragging(*table);
        UIDriver::scrollTo(table, CGPointMake(0, step.to));
        EXPECT_EQ(list->enumShowPosintionType, step.position);
        // Lets the bars finish moving, so that the next step does not meet a movement still in
        // progress.
        Clock::advance(0.5);
    }
    UIDriver::scrollTo(table, CGPointMake(0, 0));
    list->scrollViewWillBeginDragging(*table);
    UIDriver::scrollTo(table, CGPointMake(0, 200));
    Clock::advance(0.5);
    // When hidden, the header lies at 20 - 45 = -25 and the navigation bar 64 above it, at -89:
    // the two move together and keep their distance.
    EXPECT_EQ(list->superNavBarView->frame().origin.y, list->viewHeader->frame().origin.y - 64);
    EXPECT_EQ(list->viewHeader->frame().origin.y, 20 - 45);
}

// Back at its top, however it came there, the list shows its bars and its back arrow.
TEST_F(GoodListScreenTest, AListBackAtItsTopShowsItsBars)
{
    auto list = openList(std::nullopt, std::string("手机"));
    auto table = list->tableView;
    // Moved by a program, in steps down and back up, the clock running between them.
    for (double offset : { 300.0, 600.0, 400.0, 200.0, 0.0 }) {
        // No drag is announced here, unlike in the test above, so the bars must follow plain
        // offset changes as well.
        UIDriver::scrollTo(table, CGPointMake(0, offset));
        Clock::advance(0.5);
    }
    EXPECT_EQ(list->enumShowPosintionType, TLGoodListVC::allShownPosition);
    EXPECT_EQ(list->superNavBarView->frame().origin.y, 0);
    // Reaching the top while the bars are still moving away: they come back once they have moved.
    UIDriver::scrollTo(table, CGPointMake(0, 300));
    // No clock time passes between the two scrolls, so the top is reached while the hiding
    // movement is still running.
    UIDriver::scrollTo(table, CGPointMake(0, 0));
    Clock::advance(0.5);
    EXPECT_EQ(list->superNavBarView->frame().origin.y, 0);
    EXPECT_TRUE(UIDriver::isVisible(list->superNavBarView->btnLeft()));
}

// The same refusal has two outcomes. With no goods loaded, the warning view appears and the mode
// button is disabled; with 20 goods on screen, they stay usable and the refusal appears just as a
// message.
TEST_F(GoodListScreenTest, AFailedPageShowsTheNoNetworkViewOnlyWithoutGoods)
{
    setSearch({ .refuses = true });
    auto empty = openList(std::nullopt, std::string("手机"));
    EXPECT_NE(empty->superViewWarning, nullptr);
    EXPECT_FALSE(empty->listModeBtn->isEnabled());
    navigation->popToRootViewControllerAnimated(false);

    setSearch({});
    auto list = openList(std::nullopt, std::string("手机"));
    setSearch({ .refuses = true });
    scrollToBottom(list->tableView, 1);
    settle(list);
    // The message is looked for only after some clock time and a run of the main queue.
    Clock::advance(0.1);
    drain();
    EXPECT_EQ(list->superViewWarning, nullptr);
    EXPECT_NE(UIDriver::findByText(window(), "搜索暂不可用"), nullptr);
    EXPECT_TRUE(list->listModeBtn->isEnabled());
}

// The filters of the new reply replace the old ones. One filter followed by a reply with two gives
// 2; appending would give 3.
TEST_F(GoodListScreenTest, AddressChangeAsksAgainAndRebuildsTheQuickFilters)
{
    setSearch({ .extras = { { "specialFilterConList",
                    Json::array({ { { "text", "自营" }, { "isOuter", 1 }, { "key", "deliveryType" } } }) } } });
    auto list = openList(std::nullopt, std::string("手机"));
    EXPECT_EQ(list->maryFilterConList.size(), 1u);

    setSearch({ .extras = { { "specialFilterConList",
                    Json::array({ { { "text", "自营" }, { "isOuter", 1 }, { "key", "deliveryType" } },
                        { { "text", "有货" }, { "isOuter", 1 }, { "key", "stockState" } } }) } } });
    NSNotificationCenter::defaultCenter().postNotificationName("goodsDetailAddressChange");
    settle(list);
    EXPECT_EQ(searchBodies().size(), 2u);
    EXPECT_EQ(list->maryFilterConList.size(), 2u);
}

// Both lists use the shared query, so the first must get its own values back when it returns to
// the top: category "c1" and sort 7, without the second list's keyword.
TEST_F(GoodListScreenTest, AListStackedAboveLeavesTheFirstQueryIntact)
{
    auto first = openList(std::string("c1"), std::nullopt, false);
    auto second = openList(std::nullopt, std::string("耳机"));
    EXPECT_EQ(searchBodies().back().value("keyWord", ""), "耳机");

    // An address change while the second list shows reloads the first only once it is back, with its own query.
    NSNotificationCenter::defaultCenter().postNotificationName("goodsDetailAddressChange");
    settle(second);
    // Counted after the second list has settled, so any reload of its own is already included and
    // the difference below belongs to the first list.
    auto asked = searchBodies().size();
    ASSERT_TRUE(tapped(second->superNavBarView->btnLeft()));
    UIViewController::finishTransitionsInFlight();
    settle(first);
    ASSERT_EQ(navigation->topViewController(), first);
    ASSERT_EQ(searchBodies().size(), asked + 1);
    EXPECT_EQ(searchBodies().back().value("catId", ""), "c1");
    // Paging is checked too, since a query restored for the reload alone could still be wrong for
    // page 2.
    scrollToBottom(first->tableView, 1);
    settle(first);
    auto body = searchBodies().back();
    EXPECT_EQ(body.value("catId", ""), "c1");
    EXPECT_EQ(body.value("currentPage", 0), 2);
    EXPECT_EQ(body.value("sortBy", 0), 7);
    EXPECT_FALSE(body.contains("keyWord"));
}

// The extra controller makes the stack three deep. An ordinary step back would leave two
// controllers; a list marked as coming from a voice search must leave just the root.
TEST_F(GoodListScreenTest, BackFromAVoiceSearchReturnsToTheRoot)
{
    auto middle = std::make_shared<SBViewController>();
    navigation->pushViewController(middle, false);
    auto list = std::make_shared<TLGoodListVC>();
    list->initWithCatId(std::nullopt, std::string("手机"), true);
    list->isFrom = TLGoodListVC::voiceSearchOrigin;
    pushList(list);
    ASSERT_TRUE(tapped(list->superNavBarView->btnLeft()));
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(GoodListScreenTest, ANewSearchFromTheSearchFieldStartsFromAFreshQuery)
{
    auto list = openList(std::string("c1"), std::string("手机"), false);
    // Values a filter could have left behind. They are set after opening, so that the checks at
    // the end can tell a fresh query from one merely given a new keyword.
    query()->price = "1x2";
    query()->priceTag = 1;
    query()->market = "21";
    ASSERT_TRUE(tapped(list->searchBtn));
    auto presented = std::dynamic_pointer_cast<UINavigationController>(list->presentedViewController());
    ASSERT_NE(presented, nullptr);
    auto search = std::dynamic_pointer_cast<TLSearchModuleVC>(presented->topViewController());
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->delegate.lock(), list);
    // The search screen starts with the list's current keyword, although the list was opened by
    // category and sent it as "extraWord".
    EXPECT_EQ(search->strChangeSearchBarText, "手机");
    EXPECT_EQ(search->searchGoodsType, 0u);

    // The delegate method is called by its selector name, with an empty value in place of a
    // category.
    list->performSelector("searchModuleFinish:keyword:withCatId:", { Value(search), Value("耳机"), Value() });
    UIViewController::finishTransitionsInFlight();
    settle(list);
    EXPECT_EQ(list->presentedViewController(), nullptr);
    EXPECT_EQ(list->searchView->searchTextField->text(), "耳机");
    auto body = searchBodies().back();
    EXPECT_EQ(body.value("keyWord", ""), "耳机");
    // Sort goes from 7 to 6 and market from "21" to "20", which shows that the list now counts as
    // a plain search.
    EXPECT_EQ(body.value("sortBy", 0), 6);
    EXPECT_EQ(body.value("market", ""), "20");
    for (const char* absent : { "catId", "extraWord", "price", "priceTag" })
        EXPECT_FALSE(body.contains(absent)) << absent;
}
