// The group-buy search screen against the loopback back end: the keyword panel, the pages of matches, the
// load-more row, the view switch and the failure modes.

#include "src/promotions/groupbuy/TLGroupItemsBigViewCell.h"
#include "src/promotions/groupbuy/TLGroupItemsListCell.h"
#include "src/promotions/groupbuy/TLGroupSearchVC.h"
#include "src/promotions/groupbuy/TLTuanGouSearchModuleVC.h"
#include "tests/promotions/groupbuy/GroupBuyWindowTest.h"

#include "src/foundation/TLSqlite.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Text.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIWindow.h"

#include <set>

namespace {

// Used both to register the replies and to pick out the recorded requests, so the two cannot drift
// apart.
constexpr const char* searchPath = "/mobile/groupon/grouponSearch/todayGroupOn.jsp";

// Puts the search screen in a window and lets it talk to the loopback back end. A test calls
// serve() to set the replies, then search() or scrollToEnd() to cause requests, and checks the
// screen's goods against the bodies in sent(). The replies must be set before the request they are
// meant for.
class GroupBuySearch : public GroupBuyWindowTest {
protected:
    void SetUp() override
    {
        // The base goes first because it provides the navigation controller and the window used
        // below.
        GroupBuyWindowTest::SetUp();
        screen = std::make_shared<TLGroupSearchVC>();
        navigation->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
    }

    // A back end of `total` matches, pages of the asked size; a page listed in `empty` comes back without goods.
    void serve(int total, std::set<long long> empty = {})
    {
        // The total and the set of empty pages are captured by value, since the handler runs after
        // serve() has returned.
        backEnd.route("POST", searchPath, [total, empty](const RecordedRequest& request) {
            auto body = Json::parse(request.field("body").value_or("{}"), nullptr, false);
            long long page = body.value("currentPage", 1LL);
            Json list = Json::array();
            // Ten goods to a page: with 25 matches page 3 covers k from 20 to 24, five goods, and
            // page 4 has none. A page listed as empty stops the loop at once.
            for (long long k = (page - 1) * 10; k < page * 10 && k < total && !empty.count(page); ++k)
                list.push_back({ { "salePromoItemId", "TG" + std::to_string(k) },
                    { "skuName", "手机" + std::to_string(k) }, { "saleState", 1 }, { "boughtNum", 3 } });
            // The total is reported unchanged even for an empty page, so the screen still has
            // reason to expect more goods.
            return FakeReply { .body
                = Json { { "isSuccess", "Y" }, { "totalCount", total }, { "todayGrouponBuyList", list } }.dump() };
        });
    }
    void search(const std::string& keyword)
    {
        // Goes in through the panel, as a typed keyword does, so the history and the delegate call
        // are exercised along with the request. The layout at the end creates the rows that the
        // tests look up.
        screen->searchModule->searchTextFinish(*screen->searchModule->searchBar, keyword);
        settle([&] { return !screen->isLoading(); });
        drain();
        window->layoutIfNeeded();
    }
    // Scrolls to the end so the load-more row shows, and waits for what it asks.
    void scrollToEnd()
    {
        // The class name is needed: this method hides the base's helper of the same name.
        GroupBuyWindowTest::scrollToEnd(screen->tableView, [&] { return !screen->isLoading(); });
    }
    Ref<TLLoadMoreCell> loadMoreRow()
    {
        // The footer sits right after the goods, so its row index equals their number: with 25
        // goods in rows 0 to 24 it is row 25. The cast gives null when that row is not on screen
        // or holds another kind of cell.
        return std::dynamic_pointer_cast<TLLoadMoreCell>(screen->tableView->cellForRowAtIndexPath(
            NSIndexPath::indexPathForRow(static_cast<long>(screen->dataMArray.size()), 0)));
    }
    // What the footer row offers the person, with the table laid out as it stands.
    unsigned long footerState()
    {
        // The table is laid out first because only rows on screen can be looked up. A missing
        // footer reads as stateNone.
        screen->tableView->layoutIfNeeded();
        auto row = loadMoreRow();
        return row ? row->cellState() : TLLoadMoreCell::stateNone;
    }
    // The bodies add up over the whole test, so a count includes the requests of earlier searches.
    std::vector<Json> sent() { return bodiesTo(searchPath); }

    Ref<TLGroupSearchVC> screen;
};

}

TEST_F(GroupBuySearch, OpensOnThePanelAndLoadsEveryPageOfTheMatches)
{
    ASSERT_TRUE(screen->searchModule);
    EXPECT_FALSE(screen->searchModule->view()->isHidden());
    serve(25);
    search("手机");
    EXPECT_TRUE(screen->searchModule->view()->isHidden());
    EXPECT_EQ(
        TLSqlite::queryGroupSearchlInfo().value_or(std::vector<std::string>()), std::vector<std::string> { "手机" });
    EXPECT_EQ(std::get<std::string>(screen->superNavBarView->idNavTitle()), "手机 ( 25 )");
    EXPECT_FALSE(screen->switchButton->isHidden());
    // The bar gives up 100 points while the switch button shows, but only 55 when there are no
    // matches and the button is hidden.
    EXPECT_EQ(screen->xinRearchBar->frame().size.width, 320 - 100);
    // The search itself loaded page 1, and the remaining 15 goods fill two more pages. The third
    // scroll is there to show, with the body count below, that nothing is asked for past the last
    // page.
    scrollToEnd();
    scrollToEnd();
    scrollToEnd();
    EXPECT_EQ(screen->dataMArray.size(), 25u);
    auto bodies = sent();
    ASSERT_EQ(bodies.size(), 3u);
    // Whole objects are compared, so an extra field fails too. The first page carries the two sort
    // fields, and page 3 must come without them.
    EXPECT_EQ(bodies[0],
        (Json {
            { "currentPage", 1 }, { "pageSize", 10 }, { "question", "手机" }, { "sort", 0 }, { "sortByClause", 0 } }));
    EXPECT_EQ(bodies[2], (Json { { "currentPage", 3 }, { "pageSize", 10 }, { "question", "手机" } }));
    auto row = loadMoreRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->cellState(), TLLoadMoreCell::stateNoMore);
    EXPECT_EQ(row->textLabel()->text(), "无更多团购商品");

    // A keyword tapped in the history is tracked as such.
    screen->searchModuleFinish("手机", true);
    // The fourth tracked entry names the history as its source and starts again at page 1.
    settle([&] { return !screen->isLoading(); });
    EXPECT_EQ(trackedPages(),
        (std::vector<std::string> { "团购:搜索结果页:团购搜索:有结果:手机:1", "团购:搜索结果页:团购搜索:有结果:手机:2",
            "团购:搜索结果页:团购搜索:有结果:手机:3", "团购:搜索结果页:搜索历史:有结果:手机:1" }));
}

TEST_F(GroupBuySearch, AnEmptyOrFailedNextPageWaitsForATapOnTheSamePage)
{
    // Page 2 comes back empty although the total promises 25 goods. The page number must stay at
    // 1, so that the next attempt asks for page 2 again and skips nothing.
    serve(25, { 2 });
    search("手机");
    scrollToEnd();
    EXPECT_EQ(screen->_currentPage, 1);
    EXPECT_EQ(footerState(), TLLoadMoreCell::stateTapToLoad);
    scrollToEnd();
    // Still the two requests from before: the waiting footer does not load when it scrolls into
    // view.
    EXPECT_EQ(sent().size(), 2u);

    backEnd.route("POST", searchPath, FakeReply { .status = 500, .body = "{}" });
    // Calling loadMore directly does what a tap on the footer asks for. A failed reply has to
    // leave the same page number and waiting state as an empty one.
    screen->loadMore();
    settle([&] { return !screen->isLoading(); });
    drain();
    EXPECT_FALSE(screen->isLoading());
    EXPECT_EQ(screen->_currentPage, 1);
    EXPECT_EQ(footerState(), TLLoadMoreCell::stateTapToLoad);
    serve(25);
    screen->loadMore();
    settle([&] { return !screen->isLoading(); });
    auto bodies = sent();
    // The retry asks for page 2, and its ten goods join the ten of page 1.
    EXPECT_EQ(bodies.back().value("currentPage", 0), 2);
    EXPECT_EQ(screen->dataMArray.size(), 20u);

    // The waiting state outlives a new search: its row waits for a tap instead of loading by itself.
    serve(25, { 3 });
    screen->loadMore();
    settle([&] { return !screen->isLoading(); });
    scrollToEnd();
    EXPECT_EQ(footerState(), TLLoadMoreCell::stateTapToLoad);
    serve(25);
    search("手机");
    // The new search replaces the 20 goods held before with its own first ten.
    EXPECT_EQ(screen->dataMArray.size(), 10u);
    scrollToEnd();
    EXPECT_EQ(footerState(), TLLoadMoreCell::stateTapToLoad);
    // The last request is still the search's page 1, so scrolling to the footer asked for nothing.
    EXPECT_EQ(sent().back().value("currentPage", 0), 1);
}

TEST_F(GroupBuySearch, NoMatchesShowTheEmptyViewAndNoSwitch)
{
    serve(0);
    search("xyz");
    EXPECT_EQ(std::get<std::string>(screen->superNavBarView->idNavTitle()), "xyz ( 0 )");
    EXPECT_TRUE(screen->switchButton->isHidden());
    EXPECT_EQ(screen->xinRearchBar->frame().size.width, 320 - 55);
    UIControl sender;
    // With no goods to show, pressing the switch must leave the list mode as it is.
    screen->imageSwitcherButtonPressed(sender);
    EXPECT_TRUE(screen->isListMode);

    // An apostrophe and blanks are kept and asked for as typed.
    for (const std::string keyword : { "O'Neil", "  " }) {
        // The blank keyword must come through untrimmed, both in the stored history and in the
        // request.
        search(keyword);
        EXPECT_EQ(TLSqlite::queryGroupSearchlInfo()->front(), keyword);
        EXPECT_EQ(sent().back().value("question", std::string()), keyword);
    }

    // An empty keyword closes the panel and sends nothing; offline sends nothing but keeps the keyword.
    screen->searchModuleFinish("", false);
    // The three are xyz, O'Neil and the blanks. This count stays the same after the offline search
    // below.
    EXPECT_EQ(sent().size(), 3u);
    TLCNetworkManager::shareManager()->networkStatus = TLNetworkStatus::NotReachable;
    screen->searchModuleFinish("耳机", true);
    EXPECT_EQ(sent().size(), 3u);
    // The keyword is at the front of the history although no request went out, so storing it
    // cannot depend on a reply.
    EXPECT_EQ(TLSqlite::queryGroupSearchlInfo()->front(), "耳机");
    auto texts = UIDriver::visibleTexts(screen->view());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "网络被拐跑啦！"), texts.end());
}

TEST_F(GroupBuySearch, AFailedFirstPageEndsTheLoading)
{
    backEnd.route("POST", searchPath, FakeReply { .status = 500, .body = "{}" });
    // Calls the panel directly instead of search(), so that the result of the wait can be checked.
    // A screen stuck in loading fails here, and the count of one shows that the failed page is not
    // asked for again by itself.
    screen->searchModule->searchTextFinish(*screen->searchModule->searchBar, "手机");
    EXPECT_TRUE(settle([&] { return !screen->isLoading(); }));
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(GroupBuySearch, TheSwitchKeepsTheFirstVisibleGoodsOnTop)
{
    serve(25);
    search("手机");
    auto table = screen->tableView;
    // Row 3 is the first visible one, with 40 points of it scrolled off. After the switch its top
    // must sit exactly at the table's top, at three big rows, so the 40 points are not carried
    // over.
    table->setContentOffset(CGPointMake(0, 3 * TLGroupItemsListCell::rowHeight + 40), false);
    table->layoutIfNeeded();
    UIControl sender;
    screen->imageSwitcherButtonPressed(sender);
    table->layoutIfNeeded();
    EXPECT_EQ(table->contentOffset().y, 3 * TLGroupItemsBigViewCell::rowHeight);
}

TEST_F(GroupBuySearch, TheSwitchShowsBigCardsAndANewSearchReturnsToRows)
{
    serve(25);
    search("手机");
    UIControl sender;
    screen->imageSwitcherButtonPressed(sender);
    EXPECT_FALSE(screen->isListMode);
    EXPECT_TRUE(screen->switchButton->isSelected());
    screen->tableView->layoutIfNeeded();
    // The class of the first row proves which layout the table really built; the flags alone would
    // not show that the rows were rebuilt.
    EXPECT_TRUE(std::dynamic_pointer_cast<TLGroupItemsBigViewCell>(
        screen->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0))));
    // The same keyword is enough: any finished search puts the screen back into list mode and
    // clears the button's selection.
    search("手机");
    EXPECT_TRUE(screen->isListMode);
    EXPECT_FALSE(screen->switchButton->isSelected());
    screen->tableView->layoutIfNeeded();
    EXPECT_TRUE(std::dynamic_pointer_cast<TLGroupItemsListCell>(
        screen->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0))));
}
