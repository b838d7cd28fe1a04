/*
 * Checks the returns host with its three pages, and then the paging that its lists share. The host
 * tests follow which page asks for what and when: at opening, at a first showing and at a repeated
 * one. The paging tests run the same steps over a table describing the three lists, so a change in
 * the shared base class is tried against all of them. Each round routes replies, opens a list,
 * pulls it up or down, waits for the requests and compares the pages asked for with the rows kept.
 * Rounds end back at the root screen, and the next one clears the recorded requests.
 */
#include "src/orders/returns/TLFWdtlTHHMainVC.h"

#include "src/hybrid/web/TLWebViewController.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/orders/returns/TLFWdtlTHHApplyListVC.h"
#include "src/orders/returns/TLFWdtlTHHProgressListVC.h"
#include "src/orders/returns/TLFWdtlTHHRefundListVC.h"
#include "src/orders/returns/TLMWdtlTHHApplyOrder.h"
#include "src/orders/returns/TLMWdtlTHHRefundList.h"
#include "src/orders/returns/TLMWdtlTHHReturnRecord.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"
#include "tests/orders/returns/ReturnsListFixture.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Text.h"
#include "platform/ui/CAAnimation.h"
#include "platform/ui/CALayer.h"

#include <functional>

namespace {

// Without a total the key is left out of the reply, which is not the same as sending "": paging
// tests below use both forms.
Json reply(const char* key, Json records, std::optional<std::string> totalPage = std::nullopt)
{
    Json made { { "isSuccess", "Y" }, { key, std::move(records) } };
    if (totalPage)
        made["totalPage"] = *totalPage;
    return made;
}

class ReturnsHostTest : public ReturnsListTest { };

TEST_F(ReturnsHostTest, OpeningAsksOnlyForTheApplicationsAndEachOtherListOnItsFirstShowing)
{
    routePages(applyPath, { { 1, reply("returnOrderList", Json::array({ { { "returnOrderId", "O1" } } }), "1") } });
    routePages(progressPath, { { 1, reply("returnRequestList", Json::array({ { { "returnRequestId", "R1" } } })) } });
    routePages(refundPath, { { 1, reply("refundOrderResult", Json::array({ { { "associatedOrderId", "O9" } } })) } });
    auto host = openHost();
    EXPECT_EQ(UIDriver::visibleTexts(host->superNavBarView).front(), "退款/售后");
    EXPECT_EQ(host->aryCategoryBarTitle, (std::vector<std::string> { "申请售后", "进度查询", "退款记录" }));
    for (auto& list : host->maryListVC)
        EXPECT_EQ(dynamicCast<THHPagedListVC>(list)->prop27, "我的途洛:首页");
    // Three list objects exist by now, but only the first has sent a request. The other two wait
    // until they are shown.
    EXPECT_EQ(backEnd.requestCount(), 1u);
    EXPECT_EQ(bodies(applyPath), (std::vector<Json> { { { "currentPage", "1" }, { "duration", "0" } } }));
    // isViewLoaded only looks. Asking for the view itself would load it and spoil the check.
    EXPECT_FALSE(host->maryListVC[1]->isViewLoaded());
    EXPECT_FALSE(host->maryListVC[2]->isViewLoaded());

    showPage(host, 1);
    // Each list sends its own filters beside the page number, so the whole body is compared and an
    // extra or missing key fails.
    EXPECT_EQ(bodies(progressPath),
        (std::vector<Json> { { { "currentPage", "1" }, { "duration", "0" }, { "returnRequestState", "0" } } }));
    showPage(host, 2);
    EXPECT_EQ(bodies(refundPath),
        (std::vector<Json> {
            { { "applyDate", "0" }, { "currentPage", "1" }, { "refundStatus", "0" }, { "refundType", "0" } } }));
    // One request per list: showing a page for the first time loads it once, not once for the view
    // and again for the page change.
    EXPECT_EQ(backEnd.requestCount(), 3u);
    EXPECT_TRUE(tracked("我的途洛:退换货:退款/售后:申请售后列表"));
    EXPECT_TRUE(tracked("我的途洛:退换货:退款/售后:进度查询列表"));
    EXPECT_TRUE(tracked("我的途洛:退换货:退款/售后:退款记录列表"));
}

TEST_F(ReturnsHostTest, ShowingAPageAgainReloadsItsFirstPageAtTheTopAtOnce)
{
    // Twelve rows make the content tall enough to be scrolled down by 900.
    Json many = Json::array();
    for (int index = 0; index < 12; ++index)
        many.push_back({ { "returnRequestId", "R" + std::to_string(index) } });
    routePages(applyPath, { { 1, reply("returnOrderList", Json::array()) } });
    // The total promises a second page that has no route, so the pull-up below fails.
    routePages(progressPath, { { 1, reply("returnRequestList", many, "2") } });
    auto host = openHost();
    showPage(host, 1);
    auto progress = listOf<TLFWdtlTHHProgressListVC>(host, 1);
    // Calls the refresh delegate directly with the pull-up view, in place of a drag.
    progress->didBeginLoadData(*progress->sbTableView->pullUpView);
    settleMore(1);
    EXPECT_EQ(progress->intCurrentPage, 1) << "page 2 failed and the counter stays on page 1";
    progress->sbTableView->setContentOffset(CGPointMake(0, 900));

    showPage(host, 0);
    showPage(host, 1);
    // The reload asks for page 1, and the twelve rows that come back replace the old ones instead
    // of being added to them, so the count stays 12.
    EXPECT_EQ(bodies(progressPath).back().value("currentPage", ""), "1");
    EXPECT_EQ(progress->sbTableView->contentOffset().y, 0);
    EXPECT_EQ(progress->maryRecordList.size(), 12u);

    // The jump to the top is all but instant.
    progress->sbTableView->setContentOffset(CGPointMake(0, 900));
    // Calls the list's own handler for a page change, which leaves the scroll animation on the
    // layer for the checks that follow.
    progress->categaryScrollBarDelegateScrollVCWithIndex(*host->categaryBar, 1);
    EXPECT_EQ(progress->sbTableView->contentOffset().y, 0);
    // Scrolling changes the bounds of the table's layer, so the animation is found under that key.
    // The offset already reads 0 while it runs.
    auto scroll = progress->sbTableView->layer()->animationForKey("bounds");
    ASSERT_TRUE(scroll);
    EXPECT_DOUBLE_EQ(scroll->duration, THHPagedListVC::backToTopAtOnceSeconds);
    // The direct call started another reload; waiting for it keeps the request from running on
    // past the test.
    settleMore(1);
}

TEST_F(ReturnsHostTest, TheHelpPageOpensOnTheMobileWebSiteWithItsTitleAndRecord)
{
    routePages(applyPath, { { 1, reply("returnOrderList", Json::array()) } });
    auto host = openHost();
    ASSERT_TRUE(UIDriver::tapText(host->superNavBarView, "售后帮助"));
    UIViewController::finishTransitionsInFlight();
    auto web = dynamicCast<TLWebViewController>(navigation->topViewController());
    ASSERT_TRUE(web);
    auto site = TLComUtilReqURL::wapDefaultUrl();
    // rfind with position 0 can only match at the very start, so a result of 0 means that the
    // address begins with the site.
    EXPECT_EQ(TLFWdtlTHHMainVC::helpURL().rfind(site, 0), 0u);
    EXPECT_TRUE(Text::hasSuffix(TLFWdtlTHHMainVC::helpURL(), "/show_help-3.html"));
    // The address held by the web screen goes through getUrlAddress before it is compared, so this
    // check covers what that function returns and not the raw string.
    EXPECT_EQ(TLComUtilReqURL::getUrlAddress(web->strCurUrl), TLFWdtlTHHMainVC::helpURL());
    EXPECT_EQ(web->prop27, "退款/售后");
    EXPECT_TRUE(tracked("我的途洛:退换货:售后帮助"));
}

// The class and the setter are found by their text names at run time. Renaming either one would
// still compile and would fail only here and in the screens that open it this way.
TEST_F(ReturnsHostTest, TheOpenersReachItByNameWithTheirPageName)
{
    auto screen = ClassRegistry::shared().create("TLFWdtlTHHMainVC");
    ASSERT_TRUE(screen);
    screen->performSelector("setProp27:", { Value("更多服务") });
    EXPECT_EQ(dynamicCast<TLFWdtlTHHMainVC>(screen)->prop27, "更多服务");
}

// The paging all three lists share, table by table.
struct PagedList {
    const char* name;
    // Takes the base fixture because PagedListTest is declared further down.
    std::function<Ref<THHPagedListVC>(ReturnsListTest&)> open;
    const char* path;
    const char* key;
    // The JSON key of a record's identifier. The function in ids reads the same value back from
    // the parsed model, so a comparison covers the parsing too.
    const char* idKey;
    const char* emptyText;
    std::function<std::vector<std::string>(THHPagedListVC&)> ids;
};

// Takes the list's record vector and the model's identifier as pointers to members, so one
// function serves three unrelated model types. They are captured by value, which lets the result
// outlive this call. The dynamic_cast to a reference throws if it is given a list of another type.
template <class List, class Model>
std::function<std::vector<std::string>(THHPagedListVC&)> idsOf(
    std::vector<Ref<Model>> List::*records, std::string Model::*field)
{
    return [records, field](THHPagedListVC& list) {
        std::vector<std::string> ids;
        for (auto& record : dynamic_cast<List&>(list).*records)
            ids.push_back((*record).*field);
        return ids;
    };
}

class PagedListTest : public ReturnsListTest {
protected:
    template <class List> Ref<THHPagedListVC> open() { return openList<List>(); }

    // One row per list. The lambdas can call the protected open() because they stand inside this
    // class, and their cast holds because the tests pass a PagedListTest as the argument.
    static std::vector<PagedList> lists()
    {
        return {
            { "apply",
                [](ReturnsListTest& test) { return static_cast<PagedListTest&>(test).open<TLFWdtlTHHApplyListVC>(); },
                applyPath, "returnOrderList", "returnOrderId", "您还没有相关订单",
                idsOf(&TLFWdtlTHHApplyListVC::maryApplyList, &TLMWdtlTHHApplyOrder::returnOrderId) },
            { "progress",
                [](ReturnsListTest& test) {
                    return static_cast<PagedListTest&>(test).open<TLFWdtlTHHProgressListVC>();
                },
                progressPath, "returnRequestList", "returnRequestId", "您还没有售后记录",
                idsOf(&TLFWdtlTHHProgressListVC::maryRecordList, &TLMWdtlTHHReturnRecord::returnRequestId) },
            { "refund",
                [](ReturnsListTest& test) { return static_cast<PagedListTest&>(test).open<TLFWdtlTHHRefundListVC>(); },
                refundPath, "refundOrderResult", "associatedOrderId", "您还没有退款记录",
                idsOf(&TLFWdtlTHHRefundListVC::maryRefundList, &TLMWdtlTHHRefundList::associatedOrderId) },
        };
    }

    // Records carry nothing but their identifier. The total may be a number, "" or left out, and
    // the lists treat these differently.
    static Json page(const PagedList& list, std::vector<std::string> ids, std::optional<std::string> total)
    {
        Json records = Json::array();
        for (auto& id : ids)
            records.push_back({ { list.idKey, id } });
        return reply(list.key, records, total);
    }

    // Lists the page numbers in the order they were asked for, repeats included, so a request too
    // many shows as clearly as one missing.
    std::vector<std::string> pagesAsked(const PagedList& list) const
    {
        std::vector<std::string> pages;
        for (auto& body : bodies(list.path))
            pages.push_back(body.value("currentPage", ""));
        return pages;
    }

    // The list tells a next page from a refresh by which of its two views it is handed.
    static void pull(THHPagedListVC& list, bool up)
    {
        list.didBeginLoadData(up ? *list.sbTableView->pullUpView : *list.sbTableView->pullDownView);
    }
};

TEST_F(PagedListTest, PagesFollowThePageTotalAndAFailedPageIsAskedForAgain)
{
    for (auto& list : lists()) {
        SCOPED_TRACE(list.name);
        backEnd.clearRequests();
        // Page 1 without a total keeps the total at 0, so more is offered; page 2 gives the total 3; page 3 fails.
        routePages(list.path, { { 1, page(list, { "A", "B" }, std::nullopt) }, { 2, page(list, { "C" }, "3") } });
        auto screen = list.open(*this);
        // A total of 0 means not known yet, so a further page has to be offered.
        EXPECT_EQ(screen->intTotalPage, 0);
        EXPECT_TRUE(screen->sbTableView->pullUpView->hasMore());
        pull(*screen, true);
        settleMore(1);
        EXPECT_EQ(list.ids(*screen), (std::vector<std::string> { "A", "B", "C" }));
        EXPECT_EQ(screen->intTotalPage, 3);
        EXPECT_TRUE(screen->sbTableView->pullUpView->hasMore());
        pull(*screen, true);
        settleMore(1);
        // The failed page keeps the rows shown, with no view over them, and the next pull asks for it again.
        EXPECT_EQ(screen->intCurrentPage, 2);
        EXPECT_FALSE(screen->superViewWarning);
        EXPECT_EQ(list.ids(*screen).size(), 3u);
        pull(*screen, true);
        settleMore(1);
        EXPECT_EQ(pagesAsked(list), (std::vector<std::string> { "1", "2", "3", "3" }));
        // A failed refresh keeps the rows and the pages they came in.
        routePages(list.path, {});
        pull(*screen, false);
        settleMore(1);
        // The refresh asked for page 1 and failed, so the counter must still match the two pages
        // on screen. Going back to 1 would make the next pull-up fetch page 2 again and repeat
        // "C".
        EXPECT_EQ(screen->intCurrentPage, 2);
        EXPECT_EQ(list.ids(*screen), (std::vector<std::string> { "A", "B", "C" }));
        EXPECT_FALSE(screen->superViewWarning);
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
}

// The pull-up comes while the refresh is still out and must be ignored. The pages asked for are 1
// from opening, 1 from the refresh, and 2 from the pull-up made once the refresh had landed.
TEST_F(PagedListTest, APullUpWhileAFirstPageIsOnItsWayAsksForNothing)
{
    for (auto& list : lists()) {
        SCOPED_TRACE(list.name);
        backEnd.clearRequests();
        routePages(list.path, { { 1, page(list, { "A" }, "3") }, { 2, page(list, { "B" }, "3") } });
        auto screen = list.open(*this);
        pull(*screen, false);
        pull(*screen, true);
        settleMore(1);
        pull(*screen, true);
        settleMore(1);
        EXPECT_EQ(pagesAsked(list), (std::vector<std::string> { "1", "1", "2" }));
        EXPECT_EQ(list.ids(*screen), (std::vector<std::string> { "A", "B" }));
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
}

TEST_F(PagedListTest, TheLastPageStopsMoreAndAPullDownStartsAgain)
{
    for (auto& list : lists()) {
        SCOPED_TRACE(list.name);
        backEnd.clearRequests();
        routePages(list.path, { { 1, page(list, { "A" }, "1") } });
        auto screen = list.open(*this);
        // Page 1 of 1 is the last page, so nothing more is offered.
        EXPECT_FALSE(screen->sbTableView->pullUpView->hasMore());
        // A page total of "" leaves the total as it was.
        routePages(list.path, { { 1, page(list, { "B" }, "") } });
        pull(*screen, false);
        EXPECT_TRUE(screen->sbTableView->pullUpView->hasMore()) << "a first page switches more on as it goes out";
        settleMore(1);
        // The total of 1 from the earlier reply still holds, so once the page lands the offer of
        // more is taken back.
        EXPECT_EQ(screen->intTotalPage, 1);
        EXPECT_FALSE(screen->sbTableView->pullUpView->hasMore());
        // A first page replaces the rows: only "B" is left, not "A" and "B".
        EXPECT_EQ(list.ids(*screen), (std::vector<std::string> { "B" }));
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
}

TEST_F(PagedListTest, AnEmptyFirstPageShowsTheCompactEmptyViewAndEmptyPagesKeepTheRows)
{
    for (auto& list : lists()) {
        SCOPED_TRACE(list.name);
        backEnd.clearRequests();
        routePages(list.path, { { 1, page(list, {}, "0") } });
        auto screen = list.open(*this);
        // With no rows to show, an empty first page puts a view with the list's own message over
        // the table.
        ASSERT_TRUE(screen->superViewWarning);
        EXPECT_EQ(screen->superViewWarning->warningViewType(), 1u);
        EXPECT_TRUE(UIDriver::findByText(screen->superViewWarning, list.emptyText));
        EXPECT_EQ(screen->intCurrentPage, 1) << "a first page leaves the counter where it is";

        // Rows shown, then an empty first page after a pull-down and an empty later page: the rows stay.
        routePages(list.path, { { 1, page(list, { "A", "B" }, "4") }, { 2, page(list, {}, "4") } });
        pull(*screen, false);
        settleMore(1);
        // The first rows to arrive must take the empty view away again.
        EXPECT_FALSE(screen->superViewWarning);
        pull(*screen, true);
        settleMore(1);
        routePages(list.path, { { 1, page(list, {}, "4") } });
        pull(*screen, false);
        settleMore(1);
        // Neither the empty page 2 nor the empty refresh removes the two rows, and the empty view
        // stays away while rows are shown.
        EXPECT_EQ(list.ids(*screen), (std::vector<std::string> { "A", "B" }));
        EXPECT_FALSE(screen->superViewWarning);
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
}

TEST_F(PagedListTest, TheBackToTopButtonShowsBelowOneScreenAndScrollsUp)
{
    Json many = Json::array();
    for (int index = 0; index < 12; ++index)
        many.push_back({ { "returnRequestId", "R" + std::to_string(index) } });
    routePages(progressPath, { { 1, reply("returnRequestList", many, "1") } });
    auto list = openList<TLFWdtlTHHProgressListVC>();
    auto button = list->btnBackToTop;
    ASSERT_TRUE(button);
    // The sums give a 44-point square at x 269 and y 402, which leaves 7 points to the right edge
    // of the 320-point screen.
    EXPECT_EQ(button->frame(), CGRectMake(320 - 51, 568 - 64 - 45 - 57, 44, 44));
    EXPECT_TRUE(button->isHidden());
    auto height = list->view()->frame().size.height;
    // The limit is strict: at exactly one view height the button is still hidden, and one point
    // further it appears.
    list->sbTableView->setContentOffset(CGPointMake(0, height));
    EXPECT_TRUE(button->isHidden());
    list->sbTableView->setContentOffset(CGPointMake(0, height + 1));
    EXPECT_FALSE(button->isHidden());
    ASSERT_TRUE(UIDriver::tap(button));
    EXPECT_EQ(list->sbTableView->contentOffset().y, 0);
    auto scroll = list->sbTableView->layer()->animationForKey("bounds");
    ASSERT_TRUE(scroll);
    // The button uses the slower of two named durations, not the near-instant one for showing a
    // page again.
    EXPECT_DOUBLE_EQ(scroll->duration, THHPagedListVC::backToTopSeconds);
    // Reaching the top hides the button through the same offset rule that showed it.
    EXPECT_TRUE(button->isHidden());
}

}
