/*
 * Checks the list of store notices and the screen of a single notice. The list asks for fifteen at
 * a time and goes on when its last row is shown, provided the page before was full; showLastRow()
 * plays that scroll and pagesAsked() tells which pages were requested, so a missing or repeated
 * load is visible. The other tests cover a notice's text with its links, ids that name no notice,
 * and connections that drop on the first or on a later page.
 */
#include "src/account/messages/TLNoticeDetailViewController.h"
#include "src/account/messages/TLNoticeViewController.h"

#include "tests/account/centre/CentreTestSupport.h"

#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <atomic>

namespace {

constexpr const char* noticesPath = "/mobile/supplement/listNotice.jsp";
constexpr const char* noticeDetailPath = "/mobile/supplement/noticeDetail.jsp";

// Ids and summaries count up from first: notices(3, 16) gives N16, N17 and N18.
Json notices(int count, int first = 1)
{
    Json list = Json::array();
    for (int index = 0; index < count; ++index)
        list.push_back({ { "newsId", "N" + std::to_string(first + index) },
            { "annSummary", "公告" + std::to_string(first + index) }, { "annTime", "12-01" } });
    return list;
}

class StoreNoticesTest : public AccountTest {
protected:
    void open()
    {
        list = std::make_shared<TLNoticeViewController>();
        list->prop27 = "我的途洛:消息中心";
        navigation = CentreTests::show(window, list);
        CentreTests::settle();
    }

    // Shows the list's last row, as scrolling to it does.
    void showLastRow()
    {
        // Needs a list with at least one row; with none the path would point at row -1.
        auto rows = list->tableViewNumberOfRowsInSection(*list->tview, 0);
        auto path = NSIndexPath::indexPathForRow(rows - 1, 0);
        auto cell = list->tableViewCellForRowAtIndexPath(*list->tview, path);
        // Loading the next page hangs on this delegate call, so it is made by hand with the cell
        // the data source gives. The row need not be on screen.
        list->tableViewWillDisplayCell(*list->tview, *cell, path);
        CentreTests::settle();
    }

    std::vector<std::string> pagesAsked() const
    {
        std::vector<std::string> pages;
        for (auto& request : backEnd.requestsTo(noticesPath))
            pages.push_back(CentreTests::bodyOf(request).value("currentPage", Json()).dump());
        return pages;
    }

    CentreBackEnd backEnd;
    Ref<TLNoticeViewController> list;
    Ref<UINavigationController> navigation;
};

}

TEST_F(StoreNoticesTest, AFullPageAsksForTheNextOneAtItsLastRow)
{
    backEnd.route("POST", noticesPath, [](const RecordedRequest& request) {
        auto page = CentreTests::bodyOf(request).value("currentPage", 1);
        // Page 1 is exactly full with fifteen notices, so the list can't know that nothing follows
        // until it has asked for page 2.
        return CentreTests::success({ { "replies", page == 1 ? notices(15) : Json::array() } });
    });
    open();
    EXPECT_TRUE(list->hasMore);
    EXPECT_EQ(CentreTests::bodyOf(backEnd.requestsTo(noticesPath).at(0)),
        (Json { { "currentPage", 1 }, { "pageSize", 15 } }));
    showLastRow();
    // The empty page 2 has ended the list, so showing the last row again sends nothing.
    showLastRow();
    EXPECT_EQ(pagesAsked(), (std::vector<std::string> { "1", "2" }));
    EXPECT_FALSE(list->hasMore);
    EXPECT_EQ(list->dataArray.size(), 15u);
}

TEST_F(StoreNoticesTest, AShortPageAsksForNoMoreAndAnEmptyOneSaysSo)
{
    // One notice fewer than the page size of 15, which is enough to tell that this page is the
    // last.
    backEnd.route("POST", noticesPath, CentreTests::success({ { "replies", notices(14) } }));
    open();
    showLastRow();
    EXPECT_EQ(pagesAsked(), std::vector<std::string> { "1" });
    EXPECT_TRUE(CentreTests::showsText(window, "公告1"));
    EXPECT_TRUE(CentreTests::showsText(window, "时间 : 12-01"));

    backEnd.route("POST", noticesPath, CentreTests::success());
    list->requestData();
    CentreTests::settle();
    // An empty reply keeps what was shown; a first empty list shows the placeholder.
    auto empty = std::make_shared<TLNoticeViewController>();
    // A new screen has no earlier notices to keep, so the same empty reply leads to the
    // placeholder here.
    navigation->pushViewController(empty, false);
    UIViewController::finishTransitionsInFlight();
    CentreTests::settle();
    window->layoutIfNeeded();
    EXPECT_TRUE(CentreTests::showsText(window, "暂无公告"));
}

TEST_F(StoreNoticesTest, ANoticeShowsItsTextWithLinksThatOpenNothing)
{
    backEnd.route("POST", noticesPath, CentreTests::success({ { "replies", notices(2) } }));
    backEnd.route("POST", noticeDetailPath,
        CentreTests::success({ { "annSummary", "系统升级公告" }, { "annTime", "12-01" },
            { "annContent", R"(<p>升级</p><a href="https://elsewhere.example/">链接</a>)" } }));
    open();
    // Takes the second row, so that N2 below shows the tapped notice's id being passed on and not
    // simply the first one's.
    ASSERT_TRUE(UIDriver::selectRow(list->tview, NSIndexPath::indexPathForRow(1, 0)).ok());
    UIViewController::finishTransitionsInFlight();
    auto detail = std::dynamic_pointer_cast<TLNoticeDetailViewController>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->newsid, "N2");
    CentreTests::settle();
    EXPECT_EQ(CentreTests::bodyOf(backEnd.requestsTo(noticeDetailPath).at(0)), (Json { { "newsId", "N2" } }));
    EXPECT_TRUE(CentreTests::showsText(window, "系统升级公告"));
    ASSERT_TRUE(detail->webContent);
    // The content is shown as text of the page itself, without an address of its own. This is the
    // state that the tap on the link is measured against.
    EXPECT_EQ(detail->webContent->request().URL, "about:blank");
    ASSERT_TRUE(CentreTests::showsText(window, "链接"));
    ASSERT_TRUE(UIDriver::tapText(window, "链接").ok());
    CentreTests::settle();
    EXPECT_EQ(detail->webContent->request().URL, "about:blank");
    // One entry means that the tap did not load another page, not even one that was left again.
    EXPECT_EQ(detail->webContent->history().size(), 1u);
}

// A notice a push or the list names that the store does not have says so, with nothing to reload: an id that names
// nothing is not asked for at all, an unknown one is refused in the store's words.
TEST_F(StoreNoticesTest, ANoticeThatIsNotThereSaysSoWithNoReload)
{
    backEnd.route("POST", noticeDetailPath,
        FakeReply { .body = Json { { "isSuccess", "N" }, { "failReason", "公告不存在" } }.dump() });
    // Each id gets a fresh screen in the same window. The back end refuses whatever it is asked,
    // so the single request counted afterwards, for N999, shows that the empty id and "0" were
    // turned down by the screen itself.
    for (const char* id : { "", "0", "N999" }) {
        SCOPED_TRACE(id);
        auto detail = std::make_shared<TLNoticeDetailViewController>();
        detail->newsid = id;
        navigation = CentreTests::show(window, detail);
        CentreTests::settle();
        EXPECT_TRUE(CentreTests::showsText(window, "公告不存在"));
        // Asking again would bring the same answer, so no reload button is offered.
        EXPECT_FALSE(UIDriver::findByText(window, "重新加载"));
    }
    auto asked = backEnd.requestsTo(noticeDetailPath);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(CentreTests::bodyOf(asked[0]), (Json { { "newsId", "N999" } }));
}

TEST_F(StoreNoticesTest, ALoadThatGotNothingSaysSoAndKeepsWhatWasShown)
{
    // A first page that got nothing: the network's view with its reload, never an empty list.
    std::atomic<int> served { 0 }; // Counted on a server thread.
    backEnd.route("POST", noticesPath, [&](const RecordedRequest& request) {
        ++served;
        auto page = CentreTests::bodyOf(request).value("currentPage", 1);
        // Drops the very first request, which is the first try of page 1, and every request for
        // page 2. served has been raised by then, so 1 stands for the first request.
        bool dropsConnection = served == 1 || page == 2;
        return FakeReply { .body
            = CentreTests::success({ { "replies", page == 1 ? notices(15) : notices(3, 16) } }).body,
            .dropsConnection = dropsConnection };
    });
    open();
    ASSERT_TRUE(list->superViewWarning);
    EXPECT_TRUE(UIDriver::findByText(list->superViewWarning, "网络请求失败,请检查你的网络"));
    EXPECT_FALSE(CentreTests::showsText(window, "暂无公告"));
    // The reload asks for page 1 again. It is the second request served, so it gets its fifteen
    // notices and the warning view goes away.
    ASSERT_TRUE(UIDriver::tapText(list->view(), "重新加载"));
    CentreTests::settle();
    EXPECT_FALSE(list->superViewWarning);
    EXPECT_EQ(list->dataArray.size(), 15u);

    // A next page that got nothing keeps the fifteen, says it failed, and is asked for again.
    showLastRow();
    EXPECT_EQ(list->dataArray.size(), 15u);
    EXPECT_FALSE(list->superViewWarning);
    // The rows stay usable, so the failure is told in the window without the warning view that
    // covered the empty list.
    EXPECT_TRUE(CentreTests::showsText(window, "网络请求失败,请检查你的网络"));
    showLastRow();
    // Each failed page appears twice. The failure left both the page number and hasMore as they
    // were, or the second showLastRow() would have asked for page 3 or for nothing.
    EXPECT_EQ(pagesAsked(), (std::vector<std::string> { "1", "1", "2", "2" }));
}
