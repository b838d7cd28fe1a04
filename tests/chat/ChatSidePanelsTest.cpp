/*
 * Opens the chat's side panels, the browsed goods and the recent orders, in a window and drives
 * them by pans, taps and pulls. A fake back end answers the order list, and PanelHostScreen takes
 * the place of the chat and records the texts the panels send. Time is moved by hand:
 * Clock::advance(1) carries an animation past its end and settle() lets replies and main loop work
 * run out, so checks on the outcome come after both. The order tests compare the page numbers
 * asked for as well as the rows, since a repeated or skipped page shows there first.
 */
#include "src/chat/core/TLMZXKFChatMyOrder.h"
#include "src/chat/core/TLRZXKFChatMyOrder.h"
#include "src/chat/screens/DXMessageToolBar.h"
#include "src/chat/screens/TLFZXKFChatBroseView.h"
#include "src/chat/screens/TLFZXKFChatGoodDetailCell.h"
#include "src/chat/screens/TLFZXKFChatMyOrderDetailCell.h"
#include "src/chat/screens/TLFZXKFChatMyOrderView.h"
#include "src/foundation/TLSqlite.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSRunLoop.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ReplyRoundTrip.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr const char* orderListPath = "/mobile/profile/order/getCSCOrderList.jsp";

// A screen that holds the panels and sends texts as a chat does; with isSending off it sends no texts.
class PanelHostScreen final : public SBViewController, public DXMessageToolBarDelegate {
    TULO_OBJECT(PanelHostScreen, SBViewController)
public:
    // Turning isSending off takes SendText out of the answered events. didSendText itself does not
    // look at the flag, so a sender has to ask here before calling it.
    bool toolBarAnswers(Event event) const override { return isSending && event == Event::SendText; }
    void didChangeFrameToHeight(double) override { }
    void didSendText(const std::string& text) override { sent.push_back(text); }

    bool isSending { true };
    std::vector<std::string> sent;
};

// Keys in extra replace the defaults and new ones are added, so a test names just the fields it is
// about. A null in extra also replaces the default, which is how an order without an amount is
// made.
Json order(const std::string& shipId, const Json& extra = Json::object())
{
    Json entry { { "orderId", "O" + shipId }, { "shipId", shipId }, { "orderStatus", "已发货" }, { "ordertype", "2" },
        { "orderTotalAmount", "199.9" }, { "submitTime", "2026-12-01 10:00" } };
    entry.update(extra);
    return entry;
}

// Ship ids count up from first: orderPage(10, 2, 1) holds S10 and S11 and reports one page. With a
// count of 0 the list is an empty array, not a missing key. The page count is independent of the
// number of rows.
Json orderPage(long first, long count, long pageCount)
{
    Json list = Json::array();
    for (long index = 0; index < count; ++index)
        list.push_back(order("S" + std::to_string(first + index)));
    return { { "isSuccess", "Y" }, { "orderlist", list }, { "pageInfo", { { "pagecount", pageCount } } } };
}

class ChatSidePanelsTest : public testing::Test {
protected:
    // The host variable is set before a screen or panel exists, so no request can go out to
    // another address. The window is made key and visible before the screen goes in, and the last
    // settle lets the first appearance finish.
    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        screen = std::make_shared<PanelHostScreen>();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(screen);
        window->setRootViewController(navigation);
        settle();
    }
    // Running transitions are finished while the window and the back end still exist; the window
    // is hidden next, and the server stops after that.
    void TearDown() override
    {
        UIViewController::finishTransitionsInFlight();
        window->setHidden(true);
        backEnd.stop();
        unsetenv("TULO_MOBILE_HOST");
    }
    // The network comes first, because a reply queues work on the main loop. Several turns are run
    // since a block in one turn can queue another for the next. The closing layout brings labels
    // and cells up to date before a test reads them.
    void settle()
    {
        TestSupport::settleNetwork();
        for (int spin = 0; spin < 6; ++spin)
            NSRunLoop::mainRunLoop().runOnce();
        window->layoutIfNeeded();
    }
    // The panel has to be in the view tree before show(). After the return the opening animation
    // is over and, for the order panel, the first page has been answered. A test that needs that
    // page still on its way must open the panel by hand instead.
    template <class Panel> Ref<Panel> openPanel()
    {
        auto panel = std::make_shared<Panel>();
        panel->initWithFrameContentWidth(CGRectZero, 250);
        screen->view()->addSubview(panel);
        panel->show();
        Clock::advance(1);
        settle();
        return panel;
    }
    // The page numbers the order list was asked for, in order.
    std::vector<long> pagesAsked() const
    {
        // A body that is not an object, or that has no currentPage, is listed as -1, so a
        // malformed request spoils the comparison instead of dropping out of it.
        std::vector<long> pages;
        for (const auto& request : backEnd.requests()) {
            if (request.path != orderListPath)
                continue;
            auto body = Json::parse(request.field("body").value_or("null"), nullptr, false);
            pages.push_back(body.is_object() ? body.value("currentPage", -1L) : -1L);
        }
        return pages;
    }
    std::vector<std::string> shownShipIds(TLFZXKFChatMyOrderView& panel)
    {
        std::vector<std::string> ids;
        for (const auto& each : panel.maryData)
            ids.push_back(each->shipId);
        return ids;
    }

    FakeBackEnd backEnd;
    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
    Ref<PanelHostScreen> screen;
};

// MARK: - The recent orders request

TEST_F(ChatSidePanelsTest, TheOrderRequestReadsTheFirstGoodsAndThePageCount)
{
    struct Case {
        const char* name;
        Json reply;
        std::vector<std::string> shipIds;
        long long pageCount;
    };
    // Two goods with different values, so that taking the last one instead of the first would be
    // noticed.
    const Json products = Json::array({ { { "skuid", "K1" }, { "imageurl", "first.jpg" }, { "prodName", "手机" } },
        { { "skuid", "K2" }, { "imageurl", "second.jpg" } } });
    // The third row shows that a list of the wrong type stops the reading altogether: the page
    // count stays 0 although the reply says 5. An empty array does not stop it, and the 2 is read.
    const Case cases[] = {
        { "two orders",
            { { "orderlist", { order("A", { { "orderProducts", products } }), order("B") } },
                { "pageInfo", { { "pagecount", 3 } } } },
            { "A", "B" }, 3 },
        { "empty list keeps rows, reads the pages",
            { { "orderlist", Json::array() }, { "pageInfo", { { "pagecount", 2 } } } }, {}, 2 },
        { "list not an array", { { "orderlist", "none" }, { "pageInfo", { { "pagecount", 5 } } } }, {}, 0 },
        { "no page info", { { "orderlist", { order("C") } } }, { "C" }, 0 },
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        auto request = std::make_shared<TLRZXKFChatMyOrder>();
        // The result is set and the handler called directly, so these cases need no server.
        request->idHandleredResult = each.reply;
        request->handleReqSuccResult();
        std::vector<std::string> shipIds;
        for (const auto& model : request->maryData)
            shipIds.push_back(model->shipId);
        EXPECT_EQ(shipIds, each.shipIds);
        EXPECT_EQ(request->intPageCount, each.pageCount);
    }

    // Order A has its own imageurl and skuid as well as goods, and the first of the goods wins.
    // Order B has an empty goods array, which counts as having none.
    auto request = std::make_shared<TLRZXKFChatMyOrder>();
    request->idHandleredResult = { { "orderlist",
        { order("A", { { "orderProducts", products }, { "imageurl", "own.jpg" }, { "skuid", "OWN" } }),
            order("B", { { "imageurl", "own.jpg" }, { "orderProducts", Json::array() } }) } } };
    request->handleReqSuccResult();
    ASSERT_EQ(request->maryData.size(), 2u);
    EXPECT_EQ(request->maryData[0]->imageurl, "first.jpg");
    EXPECT_EQ(request->maryData[0]->skuid, "K1");
    EXPECT_EQ(request->maryData[0]->prodName, "手机");
    // Without goods items the order's own fields stand.
    EXPECT_EQ(request->maryData[1]->imageurl, "own.jpg");

    // A later empty list leaves the earlier rows.
    request->idHandleredResult = { { "orderlist", Json::array() } };
    request->handleReqSuccResult();
    EXPECT_EQ(request->maryData.size(), 2u);
}

TEST_F(ChatSidePanelsTest, AnOrderEntryMapsEveryField)
{
    // Each value contains its own key, so two fields mapped the wrong way round differ from the
    // sample just as a missing one does.
    Json sample = Json::object();
    for (const char* key : { "orderId", "shipId", "duration", "orderStatus", "orderTotalAmount", "ordertype", "skuid",
             "productid", "quantity", "prodName", "imageurl", "proddetailurl", "itemType", "activityType",
             "consigneeName", "consigneeMoblie", "submitTime" })
        sample[key] = std::string("v-") + key;
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMZXKFChatMyOrder", sample));
}

// MARK: - The panels

TEST_F(ChatSidePanelsTest, DraggingPastHalfTheColumnClosesThePanelAndLessSnapsItBack)
{
    double width = UIScreen::mainScreen()->bounds().size.width;
    auto panel = openPanel<TLFZXKFChatBroseView>();
    // Fully open, the column rests against the right edge of the screen.
    EXPECT_EQ(panel->viewBg->frame().origin.x, width - 250);

    // Further left than open is not possible.
    ASSERT_TRUE(UIDriver::pan(panel->viewBg, { { 100, 300 }, { 80, 300 }, { 40, 300 } }));
    // The clock is moved before the check so that a snap back in progress has ended and the
    // resting place is what gets compared.
    Clock::advance(1);
    EXPECT_EQ(panel->viewBg->frame().origin.x, width - 250);

    ASSERT_TRUE(UIDriver::pan(panel->viewBg, { { 50, 300 }, { 60, 300 }, { 170, 300 } }));
    Clock::advance(1);
    settle();
    EXPECT_EQ(panel->viewBg->frame().origin.x, width - 250);
    EXPECT_NE(panel->superview(), nullptr);

    // A drag that starts on the dimmed area moves the column too.
    ASSERT_TRUE(UIDriver::pan(panel, { { 20, 300 }, { 30, 300 }, { 160, 300 } }));
    Clock::advance(1);
    settle();
    EXPECT_EQ(panel->superview(), nullptr);
}

TEST_F(ChatSidePanelsTest, AMaskTapClosesThePanelAndAColumnTapDoesNot)
{
    auto panel = openPanel<TLFZXKFChatBroseView>();
    ASSERT_TRUE(UIDriver::tapAt(panel->viewBg, { 125, 30 }));
    Clock::advance(1);
    settle();
    EXPECT_NE(panel->superview(), nullptr);
    // The column begins at the screen width less 250, so a point 20 from the left lies on the
    // dimmed area beside it.
    ASSERT_TRUE(UIDriver::tapAt(panel, { 20, 300 }));
    Clock::advance(1);
    settle();
    EXPECT_EQ(panel->superview(), nullptr);
}

TEST_F(ChatSidePanelsTest, TheBrowsedPanelShowsTheTwentyNewestAndSendsThroughTheChat)
{
    // The history is stored outside the panel and may hold goods from earlier use, so it is
    // emptied before the empty state is checked.
    TLSqlite::deleteAllHistoryGoods();
    auto empty = openPanel<TLFZXKFChatBroseView>();
    EXPECT_EQ(UIDriver::visibleTexts(empty->tabvGoodsList), std::vector<std::string> { "没有商品浏览记录" });
    // The notice is a table row like any other and can be selected. Selecting it must not open a
    // goods page, so the navigation stack stays at one screen.
    ASSERT_TRUE(UIDriver::selectRow(empty->tabvGoodsList, NSIndexPath::indexPathForRow(0, 0)));
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    empty->disMiss();
    Clock::advance(1);

    // Goods 1 to 22 go in and the panel holds 20, newest first, so G22 leads, G3 closes the list,
    // and G1 and G2 are left out. Number 21 alone gets a link with a scheme; being second newest,
    // it appears in row 1.
    for (int index = 1; index <= 22; ++index) {
        auto number = std::to_string(index);
        auto link = (index == 21 ? "https://m.tulo.example/p" : "m.tulo.example/p") + number;
        TLSqlite::addGoodsIdToHistory("G" + number, "商品" + number, "", "9.9", link, "K" + number);
    }
    auto panel = openPanel<TLFZXKFChatBroseView>();
    ASSERT_EQ(panel->aryData.size(), 20u);
    EXPECT_EQ(panel->aryData.front().value("GOODSID", ""), "G22");
    EXPECT_EQ(panel->aryData.back().value("GOODSID", ""), "G3");

    auto card = std::dynamic_pointer_cast<TLFZXKFChatGoodDetailCell>(
        panel->tabvGoodsList->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(card);
    // The tap only brings up a confirmation, and settle() gives it time to appear. The text goes
    // out once "确定" is tapped, with the scheme put in front of the stored link.
    ASSERT_TRUE(UIDriver::tap(card->btnSendUrl));
    settle();
    ASSERT_TRUE(UIDriver::tapAlertButton("确定"));
    EXPECT_EQ(screen->sent, std::vector<std::string> { "http://m.tulo.example/p22" });
    // A link with its own scheme goes out as it is.
    auto secure = std::dynamic_pointer_cast<TLFZXKFChatGoodDetailCell>(
        panel->tabvGoodsList->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0)));
    ASSERT_TRUE(secure);
    EXPECT_EQ(secure->strSendUrl, "https://m.tulo.example/p21");

    // The card still asks for confirmation while the host takes no texts. What changes is the
    // outcome: the count stays at the one text sent before.
    screen->isSending = false;
    ASSERT_TRUE(UIDriver::tap(card->btnSendUrl));
    settle();
    ASSERT_TRUE(UIDriver::tapAlertButton("确定"));
    EXPECT_EQ(screen->sent.size(), 1u);
}

// MARK: - The my-orders panel

TEST_F(ChatSidePanelsTest, WithoutOrdersThePanelSaysSoAndHidesTheFooter)
{
    // The reply succeeds but holds no orders and reports no pages, which is a different case from
    // the failed first page tested below.
    backEnd.route("POST", orderListPath, FakeReply { .body = orderPage(0, 0, 0).dump() });
    auto panel = openPanel<TLFZXKFChatMyOrderView>();
    EXPECT_EQ(UIDriver::visibleTexts(panel->tabvOrderList), std::vector<std::string> { "您近三个月没有订单哦！" });
    EXPECT_TRUE(panel->tabvOrderList->pullUpView->isHidden());
    auto body = Json::parse(backEnd.requests().back().field("body").value_or("null"));
    // value() takes its type from the default given and throws on a mismatch, so these lines also
    // fix that pageSize is sent as a string and currentPage as a number.
    EXPECT_EQ(body.value("pageSize", ""), "10");
    EXPECT_EQ(body.value("currentPage", 0), 1);
}

TEST_F(ChatSidePanelsTest, PagesFollowThePageCountAndAPullDownStartsAgain)
{
    backEnd.route("POST", orderListPath, [](const RecordedRequest& request) {
        auto body = Json::parse(request.field("body").value_or("null"), nullptr, false);
        long page = body.is_object() ? body.value("currentPage", 1L) : 1L;
        // The ids tell which page a row came from: page 1 holds S10 to S19, page 2 S20 to S29 and
        // page 3 S30 to S39.
        return FakeReply { .body = orderPage(page * 10, 10, 3).dump() };
    });
    auto panel = openPanel<TLFZXKFChatMyOrderView>();
    auto footer = panel->tabvOrderList->pullUpView;
    // Sampled after each page. The footer stays visible after pages 1 and 2 of 3 and is hidden
    // after the third, when there is nothing more to pull.
    std::vector<bool> hidden { footer->isHidden() };
    for (int pull = 0; pull < 2; ++pull) {
        panel->didBeginLoadData(*footer);
        settle();
        hidden.push_back(footer->isHidden());
    }
    EXPECT_EQ(hidden, (std::vector<bool> { false, false, true }));
    EXPECT_EQ(panel->maryData.size(), 30u);
    // The same method serves both pulls and tells them apart by the view passed in. The header
    // asks for page 1 again and its rows replace the 30 on show instead of joining them.
    panel->didBeginLoadData(*panel->tabvOrderList->pullDownView);
    settle();
    EXPECT_EQ(panel->maryData.size(), 10u);
    EXPECT_EQ(panel->maryData.front()->shipId, "S10");
    EXPECT_EQ(pagesAsked(), (std::vector<long> { 1, 2, 3, 1 }));
}

TEST_F(ChatSidePanelsTest, APullUpWhileAPageIsOnItsWayAsksForNothing)
{
    backEnd.route("POST", orderListPath, [](const RecordedRequest& request) {
        auto body = Json::parse(request.field("body").value_or("null"), nullptr, false);
        long page = body.is_object() ? body.value("currentPage", 1L) : 1L;
        // The delay keeps the first page on its way long enough for a pull to arrive before it
        // does.
        return FakeReply { .body = orderPage(page * 10, 10, 3).dump(), .delayMilliseconds = 200 };
    });
    // openPanel() is not used because it settles, and the first page would then already be there.
    auto panel = std::make_shared<TLFZXKFChatMyOrderView>();
    panel->initWithFrameContentWidth(CGRectZero, 250);
    screen->view()->addSubview(panel);
    panel->show();
    Clock::advance(1);
    // Waits until the back end has recorded the request, so the pull below falls between the
    // request and its answer.
    ASSERT_TRUE(TestSupport::runUntil([&] { return !pagesAsked().empty(); }));
    // The first page has not arrived yet.
    panel->didBeginLoadData(*panel->tabvOrderList->pullUpView);
    settle();
    panel->didBeginLoadData(*panel->tabvOrderList->pullUpView);
    settle();
    // The first pull left no trace: it was neither sent nor saved up for later, and it did not
    // move the page number on. Otherwise the second pull, made after page 1 had arrived, would not
    // have asked for page 2.
    EXPECT_EQ(pagesAsked(), (std::vector<long> { 1, 2 }));
    EXPECT_EQ(panel->maryData.size(), 20u);
}

TEST_F(ChatSidePanelsTest, AFailedPageKeepsTheRowsAndIsAskedAgain)
{
    backEnd.route("POST", orderListPath, FakeReply { .body = orderPage(10, 10, 3).dump() });
    auto panel = openPanel<TLFZXKFChatMyOrderView>();
    // Routing the path again changes the answer from here on, so page 1 has succeeded and page 2
    // fails.
    backEnd.route("POST", orderListPath, FakeReply { .status = 500 });
    panel->didBeginLoadData(*panel->tabvOrderList->pullUpView);
    settle();
    EXPECT_EQ(panel->maryData.size(), 10u);
    // With rows on show a failed page brings up no warning view; that is kept for a failed first
    // page, as the next test shows.
    EXPECT_EQ(panel->warningView, nullptr);
    backEnd.route("POST", orderListPath, FakeReply { .body = orderPage(20, 10, 3).dump() });
    panel->didBeginLoadData(*panel->tabvOrderList->pullUpView);
    settle();
    // The failure did not use up page 2. The next pull asks for it again, and its ten rows join
    // the ten already there.
    EXPECT_EQ(pagesAsked(), (std::vector<long> { 1, 2, 2 }));
    EXPECT_EQ(panel->maryData.size(), 20u);
}

TEST_F(ChatSidePanelsTest, AFailedFirstPageShowsWhatCameBackUntilAPageArrives)
{
    backEnd.route("POST", orderListPath, FakeReply { .status = 500 });
    auto panel = openPanel<TLFZXKFChatMyOrderView>();
    ASSERT_NE(panel->warningView, nullptr);
    // A status of 500 is still an answer, so the text blames the server. The other text, about the
    // network, must not appear here.
    EXPECT_NE(UIDriver::findByText(panel, "服务器开小差儿了，请稍后再试"), nullptr) << "an answer came";
    EXPECT_EQ(UIDriver::findByText(panel, "网络被拐跑啦！"), nullptr);
    backEnd.route("POST", orderListPath, FakeReply { .body = orderPage(10, 2, 1).dump() });
    // Pulling down is the way to try again after a failed first page. The warning goes once the
    // page has arrived, and the rows of the new reply are shown.
    panel->didBeginLoadData(*panel->tabvOrderList->pullDownView);
    settle();
    EXPECT_EQ(panel->warningView, nullptr);
    EXPECT_EQ(UIDriver::findByText(panel, "服务器开小差儿了，请稍后再试"), nullptr);
    EXPECT_EQ(shownShipIds(*panel), (std::vector<std::string> { "S10", "S11" }));
}

TEST_F(ChatSidePanelsTest, AnOrderRowShowsItsTextsAndSendsTheDeliveryNumberOnly)
{
    struct Case {
        Json extra;
        std::string type;
        std::string amount;
    };
    // The amount is written with two decimals, so 199.9 becomes ¥199.90, while "0" and null both
    // read as having no price. Types 2 and 14 have a name; 15 has none, and its label ends after
    // the colon.
    const Case cases[] = {
        { { { "ordertype", "2" }, { "orderTotalAmount", "199.9" } }, "订单类型：普通", "¥199.90" },
        { { { "ordertype", "14" }, { "orderTotalAmount", "0" } }, "订单类型：海外购", "暂无价格" },
        { { { "ordertype", "15" }, { "orderTotalAmount", nullptr } }, "订单类型：", "暂无价格" },
    };
    Json list = Json::array();
    // The size of the list is read before the new order is added, so the ids are P0, P1 and P2 and
    // match the row indexes used below.
    for (const auto& each : cases)
        list.push_back(order("P" + std::to_string(list.size()), each.extra));
    backEnd.route("POST", orderListPath,
        FakeReply { .body
            = Json { { "isSuccess", "Y" }, { "orderlist", list }, { "pageInfo", { { "pagecount", 1 } } } }.dump() });
    auto panel = openPanel<TLFZXKFChatMyOrderView>();
    for (size_t index = 0; index < std::size(cases); ++index) {
        SCOPED_TRACE(index);
        auto cell = std::dynamic_pointer_cast<TLFZXKFChatMyOrderDetailCell>(
            panel->tabvOrderList->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(static_cast<long>(index), 0)));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->labShipId->text(), "配送单号：P" + std::to_string(index));
        EXPECT_EQ(cell->labType->text(), cases[index].type);
        EXPECT_EQ(cell->labAmount->text(), cases[index].amount);
    }
    auto cell = std::dynamic_pointer_cast<TLFZXKFChatMyOrderDetailCell>(
        panel->tabvOrderList->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0)));
    // Cancelling is tried first, while the record is still empty, so a text sent in spite of it
    // would be seen at once.
    ASSERT_TRUE(UIDriver::tap(cell->btnSendOrder));
    settle();
    ASSERT_TRUE(UIDriver::tapAlertButton("取消"));
    EXPECT_TRUE(screen->sent.empty());
    ASSERT_TRUE(UIDriver::tap(cell->btnSendOrder));
    settle();
    auto alert = AlertPresenter::shared().topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertMessage(), "确定发送该配送单号信息到当前聊天?");
    ASSERT_TRUE(UIDriver::tapAlertButton("确定"));
    // Only the bare number goes out, without the "配送单号：" that the row puts in front of it. The
    // panel stays open after the send.
    EXPECT_EQ(screen->sent, std::vector<std::string> { "P1" });
    EXPECT_NE(panel->superview(), nullptr);
}

}

// The panel keeps its page request and the request its blocks: ten panels, each answered and closed, leave neither
// a panel nor a request behind.
TEST_F(ChatSidePanelsTest, TenAnsweredOrderPanelsLeaveNothingBehind)
{
    backEnd.route("POST", orderListPath, FakeReply { .body = orderPage(0, 0, 0).dump() });
    // Weak references let the test watch the objects without keeping them alive; a strong one in
    // this list would hold every panel by itself.
    std::vector<WeakRef<NSObject>> visited;
    for (int visit = 0; visit < 10; ++visit) {
        auto panel = openPanel<TLFZXKFChatMyOrderView>();
        // The request is still held after its answer, so it is on hand to be watched. Letting go
        // of it depends on the panel going away, not on the reply.
        ASSERT_TRUE(panel->request);
        visited.push_back(panel);
        visited.push_back(panel->request);
        // Takes the panel out directly, with no closing animation to wait for. The local reference
        // ends with this turn of the loop, so after that only a leftover owner could keep the
        // panel alive.
        panel->removeFromSuperview();
    }
    settle();
    // Shows that each visit really asked for its page; panels that had loaded nothing would prove
    // little by going away.
    EXPECT_EQ(pagesAsked().size(), 10u);
    // Work still queued for a visit (a reply's last hop, a delayed block) may hold it a moment longer, never for good.
    auto allGone = [&] { return std::all_of(visited.begin(), visited.end(), [](auto& weak) { return weak.expired(); }); };
    // The result is not used here, because the loop below checks each reference by itself and
    // fails for the ones still alive.
    TestSupport::runUntil(allGone, 5);
    for (auto& weak : visited)
        EXPECT_TRUE(weak.expired());
}
