// My crowdfunding against the demo store's crowdfunding service: the two pages, their paging, the touch lock, the
// rows' buttons and removals, and a support order's delivery timeline.

#include "src/finance/crowdfunding/TLCZCOrderTrackCell.h"
#include "src/finance/crowdfunding/TLFZCOrderTrackVC.h"
#include "src/finance/crowdfunding/TLMZCNTabViewCell.h"
#include "src/finance/crowdfunding/TLMZCNoticeVC.h"
#include "src/finance/crowdfunding/TLMZCSTabViewCell.h"
#include "src/finance/crowdfunding/TLMZCSupportVC.h"
#include "src/finance/crowdfunding/TLMyZCNoticeRequest.h"
#include "src/finance/crowdfunding/TLMyZCSupportRequest.h"
#include "src/finance/crowdfunding/TLMyZhongChongVC.h"
#include "src/finance/crowdfunding/TLRZCOrderTrackRequest.h"
#include "src/finance/crowdfunding/TLZCPayVC.h"
#include "src/finance/crowdfunding/TLZCPublicUnit.h"
#include "src/finance/crowdfunding/TLZCXiangQingMainVC.h"
#include "tests/finance/crowdfunding/CrowdfundingFixture.h"

#include "demo/store/routes/FinanceRoutes.h"
#include "src/ui/base/TLLoadMoreCell.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCWarningView.h"
#include "src/ui/controls/TLCategaryBar.h"
#include "src/ui/controls/TLCategaryScrollBar.h"
#include "src/ui/controls/TLProgressView.h"

#include "platform/core/Clock.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>

namespace {

// Builds one page of the supported orders, numbered from "from" so that pages can follow on:
// orders(10, 10, ...) gives O10 to O19. The totals are passed apart from the row count, so a page
// of ten can announce 25 records on three pages. Package numbers repeat after nine rows: k = 0 and
// k = 9 both give ZC20260001.
Json orders(int from, int count, const std::string& totalRecords, const std::string& totalPages)
{
    Json list = Json::array();
    for (int k = from; k < from + count; ++k)
        list.push_back({ { "orderNo", "O" + std::to_string(k) },
            { "packageNo", "ZC2026000" + std::to_string(k % 9 + 1) }, { "packageSnm", "项目" + std::to_string(k) },
            { "orderStat", "010" }, { "orderAmount", "10" }, { "moneyUnit", "¥" } });
    return { { "orderList", list }, { "totalRecordCount", totalRecords }, { "totalPageCount", totalPages } };
}

// The followed projects' counterpart of orders(), with the same parameters so that one test can
// drive both lists; the rows go under "packageList" instead of "orderList".
Json projects(int from, int count, const std::string& totalRecords, const std::string& totalPages)
{
    Json list = Json::array();
    for (int k = from; k < from + count; ++k)
        list.push_back({ { "packageNo", "P" + std::to_string(k) }, { "packageSnm", "关注" + std::to_string(k) },
            { "packageStat", "030" }, { "packagePro", "45" } });
    return { { "packageList", list }, { "totalRecordCount", totalRecords }, { "totalPageCount", totalPages } };
}

// A reply of the crowdfunding service as it seals its data.
DemoReply sealed(const Json& data)
{
    // The status fields stay in plain JSON and only the data is sealed, as serialised text.
    return DemoReply::json({ { "isSuccess", "Y" }, { "resDesc", "成功" },
        { "encReqInfo", DemoFinance::crowdfundingSealed(data.dump()) } });
}

// A business failure: the same text goes into both message fields, and there is no sealed data at
// all.
DemoReply refused(const std::string& text)
{
    return DemoReply::json({ { "isSuccess", "N" }, { "resDesc", text }, { "failReason", text } });
}

// Fixture that stands between the screens and the demo store. Requests to the service are decoded
// and recorded in "asked", then answered by the test's script for their type if there is one.
// Tests change "scripts" between steps to alter what the next request gets.
class MyCrowdfunding : public CrowdfundingServiceTest {
protected:
    using Script = std::function<DemoReply(const Json& params)>;

    void SetUp() override
    {
        CrowdfundingServiceTest::SetUp();
        ScreenStandIns::replaceScreen("TLZCPayVC", { "prop27", "dicOrder" });
        ScreenStandIns::reset();
        // The service calls a test scripts by their "reqType"; the demo store answers the others.
        store->route(
            "POST", "/gfsz/services.json", DemoStore::Access::Anyone, [this](const DemoCall& call, DemoState& state) {
                // Requests arrive sealed too, so they are opened first; both the script lookup and
                // the tests' comparisons work on the plain parameters.
                auto params = TLZCPublicUnit::getZCResponseDecryptAES(call.rawJSON.value("encReqInfo", Json()));
                auto type = params.value("reqType", std::string());
                // Recorded before the lookup, so a request that falls through to the store's own
                // handler is counted as well.
                asked.push_back(params);
                auto found = scripts.find(type);
                return found != scripts.end() ? found->second(params) : original(call, state);
            });
    }

    // "startIndex" of each list call of the type, in order.
    std::vector<std::string> pagesAsked(const std::string& type) const
    {
        // A call without "startIndex" gives an empty string rather than being skipped, so the
        // length of the result is the number of calls.
        std::vector<std::string> pages;
        for (auto& params : asked)
            if (params.value("reqType", std::string()) == type)
                pages.push_back(params.value("startIndex", std::string()));
        return pages;
    }
    // Pages of a list: the page number's reply, or an empty page.
    void servePages(const std::string& type, std::map<std::string, Json> pages)
    {
        // The map is captured by value because the script runs long after this call has returned.
        // Setting it replaces an earlier script of the type. A page that is not in the map still
        // succeeds, but with no list in it, which is how a test plays the end of the paging.
        scripts[type] = [pages](const Json& params) {
            auto found = pages.find(params.value("startIndex", std::string()));
            return found != pages.end() ? sealed(found->second) : sealed(Json::object());
        };
    }

    Ref<TLMyZhongChongVC> open()
    {
        // The container is pushed without animation, then the transition, the pending replies and
        // the layout are finished in that order, so the caller gets a screen whose first page has
        // already arrived.
        auto mine = std::make_shared<TLMyZhongChongVC>();
        nav->pushViewController(mine, false);
        UIViewController::finishTransitionsInFlight();
        settle();
        window->layoutIfNeeded();
        return mine;
    }
    void showPage(TLMyZhongChongVC& mine, long index)
    {
        // The bar is laid out before the tap, because the tap looks for its target by the title's
        // text.
        mine.scrollBar->categaryBar()->layoutIfNeeded();
        UIDriver::tapText(mine.scrollBar->categaryBar(), index ? "关注的项目" : "支持的项目");
        Clock::advance(1);
        settle();
        window->layoutIfNeeded();
    }
    // Brings the footer section into view and lets what it asks come back.
    static void scrollToEnd(TLMZCPagedListVC& list)
    {
        // Two layouts are needed: the one after the offset change brings the footer on screen and
        // so starts its request, and the one after settle() shows the rows of the reply. One call
        // therefore moves the paging on by one page at most.
        auto table = list.tabv;
        table->layoutIfNeeded();
        // The lower bound of 0 matters for a short list: with content 300 high in a table 500 high
        // the plain difference would be -200.
        table->setContentOffset(
            CGPointMake(0, std::max(0.0, table->contentSize().height - table->frame().size.height)), false);
        table->layoutIfNeeded();
        settle();
        table->layoutIfNeeded();
    }
    static Ref<TLLoadMoreCell> footer(TLMZCPagedListVC& list)
    {
        // Rows sit one to a section, so the footer is row 0 of the last section: ten rows and a
        // footer make 11 sections, and the footer is section 10. The cell comes from the data
        // source, so it need not be on screen. The result is null if the last section holds an
        // ordinary row.
        auto sections = list.tabv->numberOfSections();
        return std::dynamic_pointer_cast<TLLoadMoreCell>(
            list.tableViewCellForRowAtIndexPath(*list.tabv, NSIndexPath::indexPathForRow(0, sections - 1)));
    }

    // Whether an action with the event was tracked.
    static bool tracked(const std::string& event)
    {
        // The key is tested before at(), which throws for a missing one; actions tracked without
        // "events" are simply passed over.
        for (auto& call : RecordingAnalyticsKit::shared().calls())
            if (call.kind == AnalyticsCallKind::TrackAction && call.data.count("events")
                && call.data.at("events") == event)
                return true;
        return false;
    }

    // Keyed by "reqType". A script stays in force until it is replaced, also when a test opens a
    // new container.
    std::map<std::string, Script> scripts;
    // Opened request parameters in order of arrival, across all types. Tests clear it when only
    // the calls after a certain step should count.
    std::vector<Json> asked;
};

}

TEST_F(MyCrowdfunding, TheContainerLoadsEachPageWhenFirstShownAndAgainOnReturn)
{
    servePages("10000007", { { "1", orders(0, 3, "3", "1") } });
    servePages("10000008", { { "1", projects(0, 2, "2", "1") } });
    auto mine = open();
    EXPECT_EQ(mine->scrollBar->maryTitle, (std::vector<std::string> { "支持的项目", "关注的项目" }));
    EXPECT_EQ(pagesAsked("10000007"), std::vector<std::string> { "1" });
    EXPECT_TRUE(pagesAsked("10000008").empty()) << "the followed list waits until its page shows";
    EXPECT_EQ(mine->supportVC->maryData.size(), 3u);

    showPage(*mine, 1);
    EXPECT_EQ(pagesAsked("10000008"), std::vector<std::string> { "1" });
    EXPECT_EQ(mine->noticeVC->maryData.size(), 2u);

    // An unfollow removes its project and is tracked; with five or fewer left the list asks for page 1 again.
    scripts["10000004"] = [](const Json&) { return sealed(Json::object()); };
    // The index path names section 1, which is the second project, as each project has its own
    // section.
    auto cell = std::dynamic_pointer_cast<TLMZCNTabViewCell>(
        mine->noticeVC->tableViewCellForRowAtIndexPath(*mine->noticeVC->tabv, NSIndexPath::indexPathForRow(0, 1)));
    ASSERT_TRUE(cell);
    // The confirmation is delivered straight to the cell: button index 1 confirms, and the alert
    // passed along is a fresh one that was never shown. Two projects less one leaves one, well
    // under the limit, hence the second call for page 1.
    cell->customAlertViewClickedButtonAtIndex(*std::make_shared<TLCusomAlertView>(), 1);
    settle();
    EXPECT_EQ(pagesAsked("10000008"), (std::vector<std::string> { "1", "1" }));
    EXPECT_TRUE(tracked("event29"));

    // A followed project opens with the list as its referrer; a supported one with none.
    mine->noticeVC->myZCNTabViewCellGoSupport(*cell, NSIndexPath::indexPathForRow(0, 0));
    UIViewController::finishTransitionsInFlight();
    auto detail = std::dynamic_pointer_cast<TLZCXiangQingMainVC>(nav->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->prop27, "途洛众筹:我的众筹:关注的项目");
    nav->popToViewController(mine, false);
    auto row = std::dynamic_pointer_cast<TLMZCSTabViewCell>(
        mine->supportVC->tableViewCellForRowAtIndexPath(*mine->supportVC->tabv, NSIndexPath::indexPathForRow(0, 0)));
    mine->supportVC->myZCSTabViewCellGoZCXQ(*row, NSIndexPath::indexPathForRow(0, 0));
    UIViewController::finishTransitionsInFlight();
    detail = std::dynamic_pointer_cast<TLZCXiangQingMainVC>(nav->topViewController());
    ASSERT_TRUE(detail);
    // Order 0 carries package ZC2026000 followed by 0 % 9 + 1, that is ZC20260001.
    EXPECT_EQ(detail->strPackageNo, "ZC20260001");
    EXPECT_EQ(detail->prop27, "");
    nav->popToViewController(mine, false);
    settle();

    showPage(*mine, 0);
    EXPECT_EQ(pagesAsked("10000007").back(), "1") << "a page seen before reloads";
}

TEST_F(MyCrowdfunding, BothListsPageAlike)
{
    // What differs between the two lists: the request type, the builder of a page and the text of
    // the end footer. The rest of the test is the same for both.
    struct List {
        const char* type;
        std::function<Json(int, int, const std::string&, const std::string&)> page;
        const char* endText;
    };
    for (const auto& list :
        { List { "10000007", orders, "无更多支持的项目" }, List { "10000008", projects, "无更多关注的项目" } }) {
        SCOPED_TRACE(list.type);
        bool isSupport = std::string(list.type) == "10000007";
        // Starts each scenario afresh: the record is cleared, the pages are set before the screen
        // can ask for them, and a new container replaces the last one. The return type is spelled
        // out because the two branches return different classes that share only the base.
        auto openList = [&](std::map<std::string, Json> pages) -> Ref<TLMZCPagedListVC> {
            asked.clear();
            servePages(list.type, std::move(pages));
            nav->popToRootViewControllerAnimated(false);
            auto mine = open();
            if (isSupport)
                return mine->supportVC;
            showPage(*mine, 1);
            return mine->noticeVC;
        };

        // Ten rows, all there are: the end footer.
        auto screen = openList({ { "1", list.page(0, 10, "10", "1") } });
        // Ten row sections and one for the footer.
        EXPECT_EQ(screen->tabv->numberOfSections(), 11);
        EXPECT_EQ(footer(*screen)->textLabel()->text(), list.endText);
        // Nine rows: no footer.
        screen = openList({ { "1", list.page(0, 9, "9", "1") } });
        EXPECT_EQ(screen->tabv->numberOfSections(), 9);

        // More pages: the loading footer asks for page 2 as it shows; an empty page 3 ends the paging.
        screen = openList({ { "1", list.page(0, 10, "25", "3") }, { "2", list.page(10, 10, "25", "3") } });
        EXPECT_EQ(footer(*screen)->cellState(), TLLoadMoreCell::stateLoading);
        scrollToEnd(*screen);
        scrollToEnd(*screen);
        // The first scroll fetches page 2 and the second asks for page 3, which is not served and
        // so comes back empty. The page index stays at 2, the last page that brought rows, and the
        // footer goes although the total of 25 was not reached.
        EXPECT_EQ(pagesAsked(list.type), (std::vector<std::string> { "1", "2", "3" }));
        EXPECT_EQ(screen->intPageIndex, 2);
        EXPECT_FALSE(screen->isShowIndicator);
        EXPECT_EQ(screen->tabv->numberOfSections(), 20) << "the paging ended: no footer";

        // A failed further page waits behind "加载更多..." and asks for the same page on a tap.
        screen = openList({ { "1", list.page(0, 10, "25", "3") } });
        // Set after the first page has loaded, so only later requests meet it. Page 1 must keep
        // succeeding for the reload further down. Capturing by reference holds because
        // servePages() replaces this script before the loop moves to the next list.
        scripts[list.type] = [&](const Json& params) {
            return params.value("startIndex", std::string()) == "1" ? sealed(list.page(0, 10, "25", "3"))
                                                                    : refused("服务繁忙");
        };
        scrollToEnd(*screen);
        // The index does not move on a failure; that is what makes the retry ask for page 2 again
        // and not page 3.
        EXPECT_EQ(screen->intPageIndex, 1);
        EXPECT_EQ(footer(*screen)->cellState(), TLLoadMoreCell::stateTapToLoad);
        // A first page reloaded meanwhile keeps the footer waiting for its tap.
        screen->categaryScrollBarDelegateScrollVCWithIndex(*std::make_shared<TLCategaryScrollBar>(), 0);
        settle();
        scrollToEnd(*screen);
        EXPECT_EQ(footer(*screen)->cellState(), TLLoadMoreCell::stateTapToLoad);
        // The new reply lowers the total to 13: ten rows and three more fill it, so the list has
        // 13 row sections plus the end footer, 14 in all.
        servePages(list.type, { { "2", list.page(10, 3, "13", "2") } });
        screen->loadMore();
        settle();
        // In order: the opening, the failed further page, the reload of the first page, and the
        // retry.
        EXPECT_EQ(pagesAsked(list.type), (std::vector<std::string> { "1", "2", "1", "2" }));
        EXPECT_EQ(screen->tabv->numberOfSections(), 14);
        EXPECT_EQ(footer(*screen)->textLabel()->text(), list.endText);
    }
}

TEST_F(MyCrowdfunding, TheFirstPageReleasesTheTouchLockHoweverItEnds)
{
    servePages("10000007", { { "1", orders(0, 3, "3", "1") } });
    auto mine = open();
    auto list = mine->supportVC;
    EXPECT_FALSE(list->categaryBar) << "the first load locks only the list's own view";
    EXPECT_TRUE(list->view()->userInteractionEnabled);

    // One way for a first-page request to end. "cancels" marks the case where the request is
    // cancelled before its reply is delivered.
    struct Ending {
        const char* name;
        Script reply;
        bool cancels;
    };
    for (const auto& ending : { Ending { "success", [](const Json&) { return sealed(orders(0, 3, "3", "1")); }, false },
             Ending { "failure", [](const Json&) { return refused("服务繁忙"); }, false },
             Ending { "expiry",
                 [](const Json&) {
                     // An expired session is neither a success nor a refusal: the reply has no
                     // "isSuccess" and no data, so the lock has to be released on a path of its
                     // own.
                     return DemoReply::json({ { "isSessionExpired", "Y" } });
                 },
                 false },
             Ending { "cancel", [](const Json&) { return sealed(orders(0, 3, "3", "1")); }, true } }) {
        SCOPED_TRACE(ending.name);
        scripts["10000007"] = ending.reply;
        // The lock is checked before settle(), while the request is still under way. It covers
        // three views: the category bar, the list's own view and that view's superview. Each
        // ending must give all three back, or the page would stay dead to touches.
        list->req_mySupport_URL();
        ASSERT_TRUE(list->categaryBar);
        EXPECT_FALSE(list->categaryBar->userInteractionEnabled);
        EXPECT_FALSE(list->view()->userInteractionEnabled);
        EXPECT_FALSE(list->view()->superview()->userInteractionEnabled);
        // The scripted reply here is a success, so a release after this point comes from the
        // cancellation and not from a failed reply.
        if (ending.cancels)
            list->reqMyZCSInfo->cancelReqWasHidden();
        settle();
        EXPECT_TRUE(list->categaryBar->userInteractionEnabled);
        EXPECT_TRUE(list->view()->userInteractionEnabled);
        EXPECT_TRUE(list->view()->superview()->userInteractionEnabled);
    }
}

TEST_F(MyCrowdfunding, ARemovedRowGoesByItsNumberAndFewRowsReloadTheFirstPage)
{
    scripts["10000010"] = [](const Json&) { return sealed(Json::object()); };
    // The two sides of the limit: six rows less one leaves five and reloads, seven less one leaves
    // six and does not.
    for (int shown : { 6, 7 }) {
        SCOPED_TRACE(shown);
        asked.clear();
        servePages("10000007", { { "1", orders(0, shown, std::to_string(shown), "1") } });
        nav->popToRootViewControllerAnimated(false);
        auto list = open()->supportVC;
        auto cell = std::dynamic_pointer_cast<TLMZCSTabViewCell>(
            list->tableViewCellForRowAtIndexPath(*list->tabv, NSIndexPath::indexPathForRow(0, 0)));
        ASSERT_TRUE(cell);
        cell->customAlertViewClickedButtonAtIndex(*std::make_shared<TLCusomAlertView>(), 1);
        settle();
        EXPECT_EQ(pagesAsked("10000007").size(), shown == 6 ? 2u : 1u);
        // Checked for seven only. With six, the reloaded first page comes from the unchanged
        // script and brings the removed order back, so the length would prove nothing.
        if (shown == 7) {
            EXPECT_EQ(list->maryData.size(), 6u);
        }
    }

    // A reload moves the row a cell shows before its delete is confirmed: the deleted order leaves, not the row at
    // the cell's old place.
    servePages("10000007", { { "1", orders(0, 8, "8", "1") } });
    nav->popToRootViewControllerAnimated(false);
    auto list = open()->supportVC;
    auto cell = std::dynamic_pointer_cast<TLMZCSTabViewCell>(
        list->tableViewCellForRowAtIndexPath(*list->tabv, NSIndexPath::indexPathForRow(0, 2)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->modelOrderList->orderNo, "O2");
    Json reordered = orders(0, 8, "8", "1");
    // The served order becomes O2, O1, O0, O3 and so on, while the cell in hand still stands for
    // O2 at its old place, index 2. Removing by place would drop O0. Eight rows leave seven, so no
    // reload follows that would hide the outcome.
    std::swap(reordered["orderList"][0], reordered["orderList"][2]);
    servePages("10000007", { { "1", reordered } });
    list->req_mySupport_URL();
    settle();
    cell->customAlertViewClickedButtonAtIndex(*std::make_shared<TLCusomAlertView>(), 1);
    settle();
    std::vector<std::string> left;
    for (auto& order : list->maryData)
        left.push_back(order->orderNo);
    EXPECT_EQ(left, (std::vector<std::string> { "O1", "O0", "O3", "O4", "O5", "O6", "O7" }));
    EXPECT_TRUE(tracked("event30")) << "the delete is tracked";
}

TEST_F(MyCrowdfunding, PayingAgainOpensThePayScreenOrToastsAndReloads)
{
    servePages("10000007", { { "1", orders(0, 3, "3", "1") } });
    auto list = open()->supportVC;
    // The table hands out cells only for rows it has laid out, and this test needs the live cell
    // because it taps its button.
    list->tabv->layoutIfNeeded();
    auto cell = std::dynamic_pointer_cast<TLMZCSTabViewCell>(
        list->tabv->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 1)));
    ASSERT_TRUE(cell);
    scripts["10000011"] = [](const Json&) { return sealed(Json::object()); };
    UIDriver::tap(cell->btnPay);
    settle();
    UIViewController::finishTransitionsInFlight();
    auto pay = std::dynamic_pointer_cast<TLZCPayVC>(nav->topViewController());
    ASSERT_TRUE(pay);
    EXPECT_EQ(pay->prop27, "途洛众筹:我的众筹:支持的项目");
    auto log = ScreenStandIns::log();
    // The order's amount arrives as "orderPrice" and its project name as "packageNm"; "gradeNo" is
    // empty because orders() sets none. The comparison is on the exact text, so the order of the
    // keys counts.
    EXPECT_NE(std::find(log.begin(), log.end(),
                  R"(TLZCPayVC.dicOrder={"gradeNo":"","orderNo":"O1","orderPrice":"10","packageNm":"项目1"})"),
        log.end());

    // Index 0 is the root and index 1 the container, so this returns to the list and leaves its
    // cell usable for the second tap.
    nav->popToViewController(nav->viewControllers()[1], false);
    // Clearing the log lets the empty log at the end prove that a refused payment opens no pay
    // screen.
    ScreenStandIns::reset();
    scripts["10000011"] = [](const Json&) { return refused("该订单已超过补款时限"); };
    asked.clear();
    UIDriver::tap(cell->btnPay);
    settle();
    EXPECT_TRUE(shows("该订单已超过补款时限"));
    EXPECT_EQ(pagesAsked("10000007"), std::vector<std::string> { "1" });
    EXPECT_TRUE(ScreenStandIns::log().empty());
}

TEST_F(MyCrowdfunding, AnOrderRowShowsItsStatesAmountAndNumber)
{
    // The three state codes of an order and which buttons and mark they should bring out.
    struct Case {
        const char* orderStat;
        const char* deliverStat;
        const char* lotteryStat;
        bool pay, remove, track, lottery;
    };
    auto order = std::make_shared<TLMZCSOrderListModel>();
    order->orderNo = "ZCO2026121900000001";
    order->moneyUnit = "¥";
    order->orderAmount = "1234.5";
    order->orderStatNm = "待支付";
    auto cell = std::make_shared<TLMZCSTabViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Subtitle, "myZhongChouSupportCell");
    // One cell and one model serve all the cases, as in a table that reuses its cells: each call
    // has to hide what the previous case showed, not just show its own. The last case, with
    // nothing visible, would catch a button left over.
    for (const auto& row :
        { Case { "010", "010", "", true, true, false, false }, Case { "030", "020", "030", true, false, true, true },
            Case { "020", "030", "", false, false, true, false },
            Case { "040", "", "020", false, false, false, false } }) {
        SCOPED_TRACE(row.orderStat);
        order->orderStat = row.orderStat;
        order->deliverStat = row.deliverStat;
        order->lotteryStat = row.lotteryStat;
        cell->setModelOrderList(order);
        cell->setFrame(CGRectMake(0, 0, 320, TLMZCSTabViewCell::rowHeight));
        cell->layoutIfNeeded();
        EXPECT_EQ(!cell->btnPay->isHidden(), row.pay);
        EXPECT_EQ(!cell->btnDelete->isHidden(), row.remove);
        EXPECT_EQ(!cell->btnTrack->isHidden(), row.track);
        EXPECT_EQ(!cell->imgvLottery->isHidden(), row.lottery);
        if (row.remove) {
            // With both buttons shown, pay takes the right end and delete stands 100 further left:
            // 320 - 105 - 100 = 115.
            EXPECT_EQ(cell->btnDelete->frame().origin.x, 320 - 105 - 100);
        }
    }
    // Only the leading "ZC" is dropped, so the "O" of the order number stays.
    EXPECT_EQ(cell->labOrderNum->text(), "订单编号 : O2026121900000001");
    EXPECT_EQ(cell->labPrice->text(), "¥1234.50");
    // An amount that is not a number keeps the currency sign and shows dashes instead of a false
    // zero.
    order->orderAmount = "面议";
    cell->setModelOrderList(order);
    EXPECT_EQ(cell->labPrice->text(), "¥--");
}

TEST_F(MyCrowdfunding, AFollowedRowShowsItsProgressStateAndFigures)
{
    auto project = std::make_shared<TLMZCNPageListModel>();
    project->packageNo = "ZCP20261219000000077";
    project->packagePro = "45";
    project->packageFinishAmount = "6000";
    project->showInfo->packageProUnit = "%";
    project->showInfo->packageFinishAmountUnit = "¥";
    auto cell = std::make_shared<TLMZCNTabViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "myZhongChouSupportCell");
    struct Case {
        const char* packageStat;
        bool hot, support;
    };
    for (const auto& row : { Case { "020", true, false }, Case { "030", false, true }, Case { "070", false, true },
             Case { "040", false, false } }) {
        SCOPED_TRACE(row.packageStat);
        project->packageStat = row.packageStat;
        cell->setModelPageList(project);
        cell->setFrame(CGRectMake(0, 0, 320, TLMZCNTabViewCell::rowHeight));
        cell->layoutIfNeeded();
        EXPECT_EQ(!cell->imgvHot->isHidden(), row.hot);
        EXPECT_EQ(!cell->btnGoSupport->isHidden(), row.support);
        // The cancel button gives way to the support button: it sits at 115 when support is shown
        // and moves right to 215 when it is hidden, so no gap is left.
        EXPECT_EQ(cell->btnCancelNoti->frame().origin.x, row.support ? 320 - 205 : 320 - 105);
    }
    // Here three letters go, "ZCP", where an order number loses just two.
    EXPECT_EQ(cell->labProjectNum->text(), "项目编号 : 20261219000000077");
    EXPECT_EQ(cell->progressView->currentProgress(), 45);
    EXPECT_EQ(cell->labPercentage->text(), "45%");
    EXPECT_EQ(cell->labRaiseNumber->text(), "¥6000");
}

TEST_F(MyCrowdfunding, TheTimelineCutsLongEntriesAndMarksTheNewestGreen)
{
    std::string longText;
    // Twelve copies of a 15-character phrase make 180 characters, long enough to force the cut.
    for (int k = 0; k < 12; ++k)
        longText += "您的回报正在配送途中请耐心等待";
    auto entry = std::make_shared<TLMZCOrderTrackInfoModel>();
    entry->desc = longText;
    entry->statusDate = "2026-12-17 09:05:00";
    // The expected text and height come from the shared helper at a width of 320 - 78 = 242, so
    // the test does not depend on fixed font measures. The height comes back as text, hence the
    // conversion, and the default "0" keeps it from throwing if the entry is absent.
    auto cut = TLBUITools::getTrunkStringForMore(longText, "", 320 - 78, 13, 5);
    double height = std::stod(cut.value("height", std::string("0")));
    EXPECT_EQ(TLCZCOrderTrackCell::getCellHight(*entry), height + 56);

    auto cell = std::make_shared<TLCZCOrderTrackCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "strOrderTrackCell");
    cell->setCellContent(*entry, true);
    EXPECT_EQ(cell->labHistoryInfo->text(), cut.value("str", std::string()));
    // The comparison above would also hold for text left whole; the dots prove that it was really
    // shortened.
    EXPECT_TRUE(cell->labHistoryInfo->text().ends_with("..."));
    EXPECT_TRUE(*cell->labHistoryInfo->textColor() == *ControlStyle::rgbColor(58, 161, 26));
    EXPECT_EQ(cell->viewDot->frame(), CGRectMake(20, 22, 10, 10));
    // The same cell is filled again as an older entry, so the green has to be taken back. Its
    // vertical line now starts at the very top, where it meets the row above.
    cell->setCellContent(*entry, false);
    EXPECT_TRUE(*cell->labHistoryInfo->textColor() == *ControlStyle::rgbColor(102, 102, 102));
    EXPECT_EQ(cell->labVerticalLine->frame().origin.y, 0);
}

TEST_F(MyCrowdfunding, TheTimelineAsksWithoutAMemberAndRetriesAfterAFailure)
{
    scripts["10000022"] = [](const Json&) { return refused("服务繁忙"); };
    auto tracking = std::make_shared<TLFZCOrderTrackVC>();
    tracking->strOrderNo = "ZCO1";
    nav->pushViewController(tracking, false);
    UIViewController::finishTransitionsInFlight();
    settle();
    ASSERT_FALSE(asked.empty());
    // The parameters are compared as a whole, so an added or missing one fails the test. Nobody is
    // logged in here, and the member number is still sent, as an empty string.
    EXPECT_EQ(asked.back(),
        (Json { { "reqType", "10000022" }, { "systemNo", "0002" }, { "version", "0.2" }, { "userNO", "" },
            { "orderNo", "ZCO1" } }));
    ASSERT_TRUE(tracking->superViewWarning);

    // The script is changed before the tap, so the retry is the first request to succeed.
    scripts["10000022"] = [](const Json&) { return sealed({ { "orderNo", "ZCO1" } }); };
    auto retry = UIDriver::findAllByClass(tracking->superViewWarning, "UIButton");
    ASSERT_FALSE(retry.empty());
    UIDriver::tap(retry.front());
    settle();
    // One call from the opening and one from the button: the screen does not repeat the request by
    // itself.
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(tracking->sbTableView->numberOfRowsInSection(0), 0) << "a reply without entries shows none";
}
