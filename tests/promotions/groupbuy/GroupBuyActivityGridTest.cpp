// The goods grid of one group-buy activity against the loopback back end: its pages, its rules header, its
// background and the goods page a tile opens.

#include "src/promotions/activity/TLQGLoadMoreCell.h"
#include "src/promotions/groupbuy/TLGroupDetailVC1405.h"
#include "src/promotions/groupbuy/TLGroupGridsListVC.h"
#include "src/promotions/groupbuy/TLGroupGridsListView.h"
#include "tests/promotions/groupbuy/GroupBuyWindowTest.h"

#include "src/network/TLCNetworkManager.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Clock.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIActivityIndicatorView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <chrono>
#include <future>
#include <map>

namespace {

constexpr const char* gridPath = "/mobile/promotion/homepageactivities/activitygoods/groupOnActivityGoods.jsp";

// Ids follow the position in the whole list, so goodsList(10, 10) holds G10 to G19 and continues
// the page before it without repeats.
Json goodsList(int from, int count)
{
    Json list = Json::array();
    for (int k = from; k < from + count; ++k)
        list.push_back({ { "salePromoItemId", "G" + std::to_string(k) }, { "skuName", "团购" + std::to_string(k) },
            { "skuGrouponBuyPrice", "99" }, { "skuOriginalPrice", "120" } });
    return list;
}

// A null extend leaves the key out of the reply altogether, which differs from sending an empty
// object.
Json activityReply(const Json& list, const Json& info = { { "activityName", "冬日团" } },
    const Json& extend = { { "bgColor", "336699" } })
{
    Json reply = { { "isSuccess", "Y" }, { "activityInfo", info }, { "grouponBuyList", list } };
    if (!extend.is_null())
        reply["activityExtendAttr"] = extend;
    return reply;
}

class GroupBuyActivityGrid : public GroupBuyWindowTest {
protected:
    void TearDown() override
    {
        ScreenStandIns::reset();
        GroupBuyWindowTest::TearDown();
    }

    // Pages by number; a page not listed comes back with an empty list.
    void serve(std::map<long long, Json> pages)
    {
        // The handler keeps its own copy of the pages, because it runs on requests that come after
        // serve() has returned. Calling serve() again gives the path a new set of pages, which is
        // how a test changes the answers midway.
        backEnd.route("POST", gridPath, [pages](const RecordedRequest& request) {
            auto body = Json::parse(request.field("body").value_or("{}"), nullptr, false);
            // The page number travels as text inside the form field "body", and a request without
            // one counts as page 1.
            long long page = std::stoll(body.value("currentPage", std::string("1")));
            auto found = pages.find(page);
            return FakeReply { .body = (found != pages.end() ? found->second : activityReply(Json::array())).dump() };
        });
    }
    Ref<TLGroupGridsListVC> open(const std::string& name = "冬日团")
    {
        screen = std::make_shared<TLGroupGridsListVC>();
        screen->activityId = "GB1";
        screen->activityType = 10;
        screen->activityName = name;
        screen->prop27 = "活动列表";
        navigation->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        // The table appears once the first request has ended, whether it succeeded or failed, so
        // its presence marks the end of loading. A screen that sends no request gets no table and
        // cannot be opened through this helper.
        settle([&] { return screen->tView != nullptr; });
        window->layoutIfNeeded();
        return screen;
    }
    void scrollToEnd()
    {
        // Returns only when the screen has stopped loading, so a test can check the pages asked
        // for right after it.
        GroupBuyWindowTest::scrollToEnd(screen->tView, [&] { return !screen->isLoading; });
    }
    // A row as the table would be given it, on screen or not.
    Ref<UITableViewCell> row(long index)
    {
        // Asks the screen's own data source, because the table's cellForRowAtIndexPath gives
        // nothing for a row that is off screen, as the footer often is.
        return screen->tableViewCellForRowAtIndexPath(*screen->tView, NSIndexPath::indexPathForRow(index, 0));
    }
    Ref<TLQGLoadMoreCell> footer()
    {
        // The footer is the last row. The cast gives null when that row is something else.
        return std::dynamic_pointer_cast<TLQGLoadMoreCell>(row(screen->tView->numberOfRowsInSection(0) - 1));
    }
    std::vector<std::string> pagesAsked()
    {
        std::vector<std::string> pages;
        // Keeps the order and the repeats, so a page asked for twice appears twice.
        for (auto& body : bodiesTo(gridPath))
            pages.push_back(body.value("currentPage", std::string()));
        return pages;
    }

    Ref<TLGroupGridsListVC> screen;
};

}

TEST_F(GroupBuyActivityGrid, FullPagesLoadAsTheLastRowShowsUntilAShortPage)
{
    serve({ { 1, activityReply(goodsList(0, 10)) }, { 2, activityReply(goodsList(10, 10)) },
        { 3, activityReply(goodsList(20, 3)) } });
    open();
    EXPECT_EQ(std::get<std::string>(screen->superNavBarView->idNavTitle()), "冬日团");
    // Two goods to a row: ten goods fill 5 rows, and the footer makes 6.
    EXPECT_EQ(screen->tView->numberOfRowsInSection(0), 6);
    // On a screen 320 points wide, two columns share what 30 points of spacing leave: 145 points
    // for the square picture, plus 60 below it, gives 205.
    EXPECT_EQ(*screen->tableViewHeightForRowAtIndexPath(*screen->tView, NSIndexPath::indexPathForRow(0, 0)),
        (320 - 30) / 2.0 + 60);
    ASSERT_TRUE(footer());
    // State 1 is the footer that loads the next page as soon as it shows; 2 waits for a tap and 3
    // is the end of the list.
    EXPECT_EQ(footer()->cellState(), 1u);
    // currentPage goes out as text but pageSize as a number, and the comparison tells the two
    // apart.
    EXPECT_EQ(bodiesTo(gridPath).front(),
        (Json { { "activityId", "GB1" }, { "activityType", 10 }, { "currentPage", "1" }, { "pageSize", 10 } }));

    // The first scroll brings page 2 and the second page 3. The third must send nothing, because
    // page 3 held only 3 goods and a short page ends the list.
    scrollToEnd();
    scrollToEnd();
    scrollToEnd();
    EXPECT_EQ(pagesAsked(), (std::vector<std::string> { "1", "2", "3" }));
    EXPECT_EQ(screen->listArray.size(), 23u);
    // 23 goods need 12 rows, the last one half filled, and the footer makes 13.
    EXPECT_EQ(screen->tView->numberOfRowsInSection(0), 13);
    EXPECT_EQ(footer()->cellState(), 3u);
    EXPECT_EQ(footer()->textLabel()->text(), "没有更多商品了");
    EXPECT_EQ(
        trackedPages(), (std::vector<std::string> { "促销专区:冬日团:1", "促销专区:冬日团:2", "促销专区:冬日团:3" }));
}

TEST_F(GroupBuyActivityGrid, AFirstPageOfOtherThanTenNeverPages)
{
    serve({ { 1, activityReply(goodsList(0, 9)) } });
    open();
    // Nine goods still take 5 rows and a footer, the same 6 as a full page, so the row count alone
    // does not show that the page was short.
    EXPECT_EQ(screen->tView->numberOfRowsInSection(0), 6);
    // Row 4 starts at the ninth goods, index 8. Tag 1 is the left tile and tag 2 the right one.
    auto lastRow = row(4);
    ASSERT_TRUE(lastRow);
    EXPECT_TRUE(lastRow->contentView()->viewWithTag(1));
    EXPECT_FALSE(lastRow->contentView()->viewWithTag(2)) << "the ninth goods has no right neighbour";
    scrollToEnd();
    EXPECT_EQ(pagesAsked(), std::vector<std::string> { "1" });
    EXPECT_EQ(footer()->textLabel()->text(), "没有更多商品了");
}

TEST_F(GroupBuyActivityGrid, AnEmptyLaterPageKeepsTheGoodsAndEndsThePaging)
{
    // Page 2 is not listed, so it comes back successful but empty. Ten goods on page 1 give no
    // sign that they were the last, so the extra request is expected.
    serve({ { 1, activityReply(goodsList(0, 10)) } });
    open();
    scrollToEnd();
    // Scrolls once more after the empty page to show that it ended the paging and is not asked for
    // again.
    scrollToEnd();
    EXPECT_EQ(pagesAsked(), (std::vector<std::string> { "1", "2" }));
    EXPECT_EQ(screen->listArray.size(), 10u);
    EXPECT_EQ(footer()->cellState(), 3u);
    EXPECT_EQ(footer()->textLabel()->text(), "没有更多商品了");
    EXPECT_EQ(trackedPages(), (std::vector<std::string> { "促销专区:冬日团:1", "促销专区:冬日团:1" }))
        << "the page view names the last page that brought goods";
}

TEST_F(GroupBuyActivityGrid, AFailedLoadMoreWaitsForATapOnTheSamePage)
{
    serve({ { 1, activityReply(goodsList(0, 10)) } });
    open();
    // Replaces the route after page 1 has loaded, so only the request for page 2 fails.
    backEnd.route("POST", gridPath, FakeReply { .status = 500, .body = "{}" });
    scrollToEnd();
    EXPECT_FALSE(screen->isLoading);
    // The page index moves on only with a page that arrived. Had it gone to 2 here, the tap below
    // would ask for page 3 and ten goods would be missing.
    EXPECT_EQ(screen->pageIndex, 1);
    EXPECT_EQ(footer()->cellState(), 2u);
    EXPECT_EQ(footer()->textLabel()->text(), "加载更多...");
    scrollToEnd();
    EXPECT_EQ(pagesAsked(), (std::vector<std::string> { "1", "2" })) << "a waiting footer does not load by itself";

    serve({ { 2, activityReply(goodsList(10, 4)) } });
    // Row 5 is the footer, after the 5 rows of ten goods. It is taken from the table and not
    // through row(), because the tap needs the cell that is really on screen.
    auto shown = screen->tView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(5, 0));
    ASSERT_TRUE(shown);
    UIDriver::tap(shown);
    settle([&] { return !screen->isLoading; });
    EXPECT_EQ(pagesAsked(), (std::vector<std::string> { "1", "2", "2" }));
    EXPECT_EQ(screen->listArray.size(), 14u);
}

TEST_F(GroupBuyActivityGrid, TheRulesHeaderFollowsTheLengthOfTheRules)
{
    // One line of 12-point rules is 14 points high; the label is 255 points wide.
    auto rules = [](int lines) {
        std::string text;
        // The line break goes between the lines and not after the last, so the text is exactly as
        // many lines high as asked for.
        for (int line = 0; line < lines; ++line)
            text += std::string(line ? "\n" : "") + "规则";
        return text;
    };
    struct Case {
        int lines;
        double headerHeight; // 0: no header.
        bool folds;
        bool showsButton;
    };
    // Up to two lines show in full, at 2 × 14 + 49 = 77 points. Three to five lines start folded
    // in a header of 80 points. From six lines on there is no header, and a button in the
    // navigation bar leads to the rules instead. The values sit on both sides of each change.
    for (const auto& row : { Case { 2, 28 + 49, false, false }, Case { 3, 80, true, false },
             Case { 5, 80, true, false }, Case { 6, 0, false, true } }) {
        SCOPED_TRACE(row.lines);
        RecordingAnalyticsKit::shared().resetForTesting();
        serve({ { 1,
            activityReply(goodsList(0, 2),
                { { "activityName", "冬日团" }, { "activityRuleTitle", "活动规则说明" },
                    { "activityTextDesc", rules(row.lines) } }) } });
        open();
        auto header = screen->tView->tableHeaderView();
        EXPECT_EQ(header != nullptr, row.headerHeight > 0);
        auto button = screen->superNavBarView->btnRight();
        ASSERT_TRUE(button);
        EXPECT_EQ(!button->isHidden(), row.showsButton);
        if (header) {
            EXPECT_EQ(header->frame().size.height, row.headerHeight);
            EXPECT_EQ(screen->huoDongTitle->text(), "活动规则说明");
            EXPECT_EQ(screen->zhanKaiBtn != nullptr, row.folds);
        }
        if (row.folds) {
            // Unfolding gives the label its full height and the header 49 points more: 42 and 91
            // for three lines, 70 and 119 for five. Folded, the label is 30 points high whatever
            // the length.
            double h = 14.0 * row.lines;
            EXPECT_EQ(screen->huoDongGuiZe->frame().size.height, 30);
            UIDriver::tap(screen->zhanKaiBtn);
            EXPECT_EQ(screen->tView->tableHeaderView()->frame().size.height, h + 49);
            EXPECT_EQ(screen->huoDongGuiZe->frame().size.height, h);
            EXPECT_TRUE(screen->zhanKaiBtn->isHidden());
            EXPECT_FALSE(screen->shouQiBtn->isHidden());
            // Folding again has to bring back both the height and the unfold button, or the rules
            // could be opened only once.
            UIDriver::tap(screen->shouQiBtn);
            EXPECT_EQ(screen->tView->tableHeaderView()->frame().size.height, 80);
            EXPECT_FALSE(screen->zhanKaiBtn->isHidden());
        }
        if (row.showsButton) {
            // The indicator runs for a limited time after the button appears and has stopped once
            // the clock has moved on by half a second.
            EXPECT_TRUE(screen->actiIndicator->isAnimating());
            Clock::advance(0.5);
            EXPECT_FALSE(screen->actiIndicator->isAnimating());
            ScreenStandIns::replaceScreen("TLActivityRuleViewController", { "activityDict" });
            ScreenStandIns::reset();
            UIDriver::tap(button);
            auto log = ScreenStandIns::log();
            // Looks for the rule title inside the logged dictionary, not for an exact line, so
            // other keys and their order do not matter.
            EXPECT_NE(std::find_if(log.begin(), log.end(),
                          [](const std::string& line) {
                              return line.starts_with("TLActivityRuleViewController.activityDict=")
                                  && line.find("活动规则说明") != std::string::npos;
                          }),
                log.end());
        }
        // Back to the root, so each case opens a new screen on the same stack.
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }

    // Without a rule title there is neither header nor button, however long the rules.
    serve(
        { { 1, activityReply(goodsList(0, 2), { { "activityName", "冬日团" }, { "activityTextDesc", rules(8) } }) } });
    open();
    EXPECT_FALSE(screen->tView->tableHeaderView());
    EXPECT_TRUE(screen->superNavBarView->btnRight()->isHidden());
}

TEST_F(GroupBuyActivityGrid, TheBackgroundTakesTheActivityColourThenItsPicture)
{
    // The picture goes out only once the colour has been read: a picture that came at once would replace it first.
    auto pictureMayGo = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = pictureMayGo->get_future().share();
    backEnd.route("GET", "/bg.png", [released](const RecordedRequest&) {
        // The wait is bounded, so the back end is not held up for good when the test ends early
        // and the picture is not released.
        released.wait_for(std::chrono::seconds(10));
        return FakeReply { .contentType = "image/png", .body = HomeTestSupport::onePixelPNG() };
    });
    // "blue" is a colour name and not hex digits, so it must count as unreadable.
    serve({ { 1,
        activityReply(goodsList(0, 2), { { "activityName", "冬日团" } },
            { { "bgColor", "blue" }, { "bgImgUrl", backEnd.baseURL() + "/bg.png" } }) } });
    open();
    ASSERT_TRUE(screen->backImageView);
    auto colour = screen->backImageView->backgroundColor();
    EXPECT_TRUE(colour && *colour == *ControlStyle::rgbColor(239, 48, 48))
        << "a colour that is no hex colour keeps the page's red, not black under the tiles";
    pictureMayGo->set_value();
    // The picture becomes the background as a pattern colour on the same view, so it replaces the
    // plain colour instead of lying over it.
    settle([&] { return screen->backImageView->backgroundColor()->patternImage() != nullptr; });
    EXPECT_TRUE(screen->backImageView->backgroundColor()->patternImage());

    // A failed first request: no title, the red page and the empty row.
    navigation->popToRootViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    backEnd.route("POST", gridPath, FakeReply { .status = 500, .body = "{}" });
    open();
    // open() gave the screen the name "冬日团", yet the title is empty: it is taken from the reply
    // and not from the name passed in.
    EXPECT_EQ(std::get<std::string>(screen->superNavBarView->idNavTitle()), "");
    EXPECT_TRUE(*screen->backImageView->backgroundColor() == *ControlStyle::rgbColor(239, 48, 48));
    // The one row is the notice that there are no goods; there is no footer, so nothing on the
    // page can ask for more.
    EXPECT_EQ(screen->tView->numberOfRowsInSection(0), 1);
    EXPECT_EQ(
        screen->tView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0))->textLabel()->text(), "暂无商品信息");
}

TEST_F(GroupBuyActivityGrid, ATileOpensItsGoodsWithTheActivityAndPageName)
{
    serve({ { 1, activityReply(goodsList(0, 3)) } });
    // The blank name checks that the page name is still built, as "促销专区:" with nothing after the
    // colon.
    for (const std::string name : { "冬日团", "" }) {
        SCOPED_TRACE(name);
        open(name);
        // Row 1 starts at index 2, so its left tile is G2, the third of the three goods. Using the
        // second row shows that the tile's position is worked out from the row and not just from
        // the column.
        auto row = screen->tView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0));
        ASSERT_TRUE(row);
        auto tile = std::dynamic_pointer_cast<TLGroupGridsListView>(row->contentView()->viewWithTag(1));
        ASSERT_TRUE(tile);
        auto picture = std::dynamic_pointer_cast<TLBImageView>(tile->viewWithTag(TLGroupGridsListView::pictureTag));
        // The tap goes to the button inside the picture, so a tile without one stops the test here
        // and not in the driver.
        ASSERT_TRUE(picture && picture->btn());
        UIDriver::tap(picture->btn());
        UIViewController::finishTransitionsInFlight();
        auto detail = std::dynamic_pointer_cast<TLGroupDetailVC1405>(navigation->topViewController());
        ASSERT_TRUE(detail);
        EXPECT_EQ(detail->salePromoItemId, std::optional<std::string>("G2"));
        EXPECT_EQ(detail->activityName, name);
        EXPECT_EQ(detail->prop27, "促销专区:" + name);
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
}

TEST_F(GroupBuyActivityGrid, OfflineAtStartSendsNothing)
{
    serve({ { 1, activityReply(goodsList(0, 10)) } });
    TLCNetworkManager::shareManager()->networkStatus = TLNetworkStatus::NotReachable;
    // Built by hand and not with open(), which would wait for a table that does not come when the
    // screen starts offline.
    screen = std::make_shared<TLGroupGridsListVC>();
    navigation->pushViewController(screen, false);
    UIViewController::finishTransitionsInFlight();
    // Gives a request sent late the time to arrive, so the empty list below means that nothing was
    // sent and not that it was read too early.
    TestSupport::settleNetwork();
    EXPECT_TRUE(backEnd.requests().empty());
    EXPECT_FALSE(screen->tView);
}
