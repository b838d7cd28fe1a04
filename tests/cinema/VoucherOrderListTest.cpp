// The voucher order detail (its layout by state, the header before the reply, paying, cancelling), the purchase
// notice over it, the voucher order list and the list of all cinema orders with seat and voucher cards side by side.

#include "tests/cinema/MovieFilmsFixture.h"
#include "tests/cinema/ShownButtons.h"

#include "src/cinema/orders/TLDuiHuanQuanOrderVC.h"
#include "src/cinema/orders/TLOrderListModel.h"
#include "src/cinema/orders/TLOrderMessageView.h"
#include "src/cinema/vouchers/TLDHQOrderDetailVC.h"
#include "src/cinema/vouchers/TLGouPiaoXuZhiView.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Clock.h"
#include "platform/core/Registration.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITapGestureRecognizer.h"

namespace {

// One voucher order as the store sends it. Status 1 is given as unpaid and cancellable, and other
// statuses as paid and not cancellable. The index goes into both IDs, so 102 gives VO102 and V102.
// The expiry may come with or without a time of day. A paid order in status 1 needs payStatus
// overwritten afterwards.
Json voucherOrder(int index, int status, const std::string& expires = "2016-05-01")
{
    return { { "orderID", "VO" + std::to_string(index) }, { "siteOrderNo", "V" + std::to_string(index) },
        { "orderStatus", status }, { "payStatus", status == 1 ? 0 : 1 }, { "orderType", 3 }, { "productTotal", "30" },
        { "mobile", "13912345678" }, { "canCancelOrder", status == 1 ? "1" : "0" },
        { "productList",
            Json::array({ { { "productName", "2D通兑券" }, { "cinemaName", "途洛影城" },
                { "ticketExpiresDate", expires }, { "productQuantity", 1 } } }) } };
}

// The fixed word for no alert makes a missing alert show up as a plain text mismatch instead of a
// null access.
std::string voucherListAlertTitle()
{
    auto alert = AlertPresenter::shared().topAlert();
    return alert ? alert->alertTitle() : "(none)";
}

// The module manager as the bus reaches it: it records the calls.
class OrderListBusDelegate final : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(OrderListBusDelegate, NSObject)
public:
    // Overrides the window getter of the application delegate; appWindow has to be filled before
    // the object is installed.
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
    std::vector<std::string> calls;
};

}

// The bus finds its target by selector name, so the C++ class needs this registration to receive
// anything. Of the arguments, index 0 is not used, index 1 is the method name and index 2 holds
// the packed values.
TULO_REGISTER_CLASS(OrderListBusDelegate,
    TULO_METHOD("synHandleMethodPluginName:MethodName:paramAray:", [](OrderListBusDelegate& self, const Values& arguments) {
        auto method = arguments.size() > 1 ? arguments[1].jsonOr(Json("")) : Json("");
        // Each call becomes one line: the method name, then the values as JSON with a space before
        // each. Strings keep their quotes, so a call m with the values a and 1 is kept as m "a" 1.
        // A name that is absent or not a string leaves that part empty.
        std::string line = method.is_string() ? method.get<std::string>() : "";
        if (auto packed = arguments.size() > 2 ? arguments[2].objectAs<TLBPluginArguments>() : nullptr)
            for (auto& value : packed->values)
                line += " " + value.jsonOr(Json("")).dump();
        self.calls.push_back(line);
        return Value();
    }))

class VoucherOrderDetailTest : public MovieFilmsFixture {
protected:
    void SetUp() override
    {
        MovieFilmsFixture::SetUp();
        // The presenter is shared between tests, so an alert left open elsewhere would be the one
        // topAlert returns here. TearDown clears it again for the same reason.
        AlertPresenter::shared().resetForTesting();
        ScreenStandIns::replaceScreen("TLDHQPayQueRenVC", { "fromordersy", "orderId", "siteOrderNo" });
        ScreenStandIns::reset();
        logIn("P5");
        // The members are read when the request arrives, not when the answer is installed. A test
        // can therefore change the state and open another detail without answering again.
        // payStatus replaces the value voucherOrder derived from the status, which makes a paid
        // order in status 1 possible.
        answer("order_get", [this](const Json&) {
            auto order = voucherOrder(1, orderStatus);
            order["payStatus"] = payStatus;
            order["canSendSMSDeliveryNotify"] = canResend ? "1" : "0";
            return success(order);
        });
        answer("order_cancel", [](const Json&) { return success({ { "cancelResult", 1 } }); });
    }
    void TearDown() override
    {
        AlertPresenter::shared().resetForTesting();
        MovieFilmsFixture::TearDown();
    }
    // Opens the detail with its cancel block counting into reports and waits for the reply, so the
    // screen comes back already filled in.
    Ref<TLDHQOrderDetailVC> openDetail()
    {
        auto screen = std::make_shared<TLDHQOrderDetailVC>();
        screen->orderID = "VO1";
        screen->cancelOrderBlock = [this] { ++reports; };
        push(screen);
        settle();
        return screen;
    }
    // The first button in the bottom bar, or null if the bar holds none. The bar itself must
    // exist: a detail with nothing to offer has no bar, and that case has to be checked before
    // calling this.
    static Ref<TLBButton> barButton(const Ref<TLDHQOrderDetailVC>& screen)
    {
        for (auto& view : screen->bottomBar->subviews())
            if (auto button = std::dynamic_pointer_cast<TLBButton>(view))
                return button;
        return nullptr;
    }

    // The defaults describe an order still waiting for payment. canResend reaches the screen as
    // the text "1" or "0".
    int orderStatus { 1 };
    int payStatus { 0 };
    bool canResend { true };
    int reports { 0 };
};

TEST_F(VoucherOrderDetailTest, TheLayoutFollowsTheStateAndTheHeaderWaitsForTheReply)
{
    // The 200 ms delay leaves a stretch between opening and reply in which the header already
    // exists with an empty order number. The delay is taken off again after the reply so the later
    // screens load at once.
    delayedMethod = "order_get";
    replyDelayMilliseconds = 200;
    auto waiting = std::make_shared<TLDHQOrderDetailVC>();
    waiting->orderID = "VO1";
    push(waiting);
    ASSERT_TRUE(waiting->headerView);
    EXPECT_EQ(waiting->headerView->orderNOLabel->text(), "");
    settle();
    replyDelayMilliseconds = 0;
    EXPECT_EQ(waiting->headerView->orderNOLabel->text(), "V1");
    EXPECT_EQ(barButton(waiting)->currentTitle(), "确认支付");
    // An unpaid order has the pay button and the note in the table's footer; the paid orders below
    // have no footer.
    EXPECT_FALSE(waiting->timeView);
    ASSERT_TRUE(waiting->detailTableView->tableFooterView());
    EXPECT_TRUE(UIDriver::findByText(waiting->detailTableView->tableFooterView(), TLDHQOrderDetailVC::unpaidNote));
    EXPECT_EQ(waiting->cellArray.size(), 2u);
    // The detail passes 0 as fromordersy and hands over both of the order's IDs. The log also
    // fixes the order in which the properties are set.
    ASSERT_TRUE(UIDriver::tap(barButton(waiting)));
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(std::vector<std::string>(ScreenStandIns::log().begin(), ScreenStandIns::log().end()),
        (std::vector<std::string> { "TLDHQPayQueRenVC init", "TLDHQPayQueRenVC.fromordersy=0",
            "TLDHQPayQueRenVC.orderId=VO1", "TLDHQPayQueRenVC.siteOrderNo=V1" }));

    // Two paid orders. In status 5 the bar offers to resend the code, but the button is disabled
    // because the reply does not allow it. In status 1 there is nothing to do, so the bar is
    // missing and the table keeps no room for it. The traces read 51 and 11.
    for (auto [status, paid, resend] : { std::tuple { 5, 1, false }, std::tuple { 1, 1, false } }) {
        SCOPED_TRACE(status * 10 + paid);
        orderStatus = status;
        payStatus = paid;
        canResend = resend;
        auto screen = openDetail();
        EXPECT_FALSE(screen->detailTableView->tableFooterView());
        if (status == 5) {
            EXPECT_EQ(barButton(screen)->currentTitle(), "重发兑换码");
            EXPECT_FALSE(barButton(screen)->isEnabled());
        } else {
            EXPECT_FALSE(screen->bottomBar);
            EXPECT_EQ(screen->detailTableView->contentInset().bottom, 0);
        }
    }
}

TEST_F(VoucherOrderDetailTest, NoStateShowsAButtonThatSaysNothing)
{
    // Goes through statuses 1 to 9, with only the first unpaid, so statuses that have no layout
    // test of their own are covered as well. Each pass opens a new detail that loads with the
    // changed members.
    for (int status = 1; status <= 9; ++status) {
        SCOPED_TRACE(status);
        orderStatus = status;
        payStatus = status == 1 ? 0 : 1;
        // The purchase notice's tab says 购票须知 in its picture.
        expectEveryShownButtonSaysSomething(openDetail()->view(), "movie_biaoqian");
    }
}

TEST_F(VoucherOrderDetailTest, CancellingReportsTheOrderOnceAndCloses)
{
    auto screen = openDetail();
    ASSERT_FALSE(screen->superNavBarView->btnRight()->isHidden());
    // The handler is called directly with the right bar button, and nothing is cancelled until the
    // alert is confirmed. The block must then have run exactly once, and the detail must have left
    // the top of the stack.
    screen->cancelOrderBtnClick(*screen->superNavBarView->btnRight());
    EXPECT_EQ(voucherListAlertTitle(), "订单还未支付，是否取消订单？");
    AlertPresenter::shared().tapButton("确定");
    settle();
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(reports, 1);
    EXPECT_NE(navigation->topViewController(), screen);

    // The other way of reporting: a screen opened without a cancel block tells its delegate, and
    // passes the order ID along.
    struct Listener : TLDHQOrderDetailVCdelegate {
        void DHQcancelOrder(const std::string& orderID) override { heard.push_back(orderID); }
        std::vector<std::string> heard;
    };
    auto listener = std::make_shared<Listener>();
    auto other = std::make_shared<TLDHQOrderDetailVC>();
    other->orderID = "VO1";
    // The null goes in through the keyed setter before the typed pointer is assigned, so nothing
    // that setter does can remove the listener.
    other->setValueForKey("delegate", Value(Ref<NSObject>()));
    other->voucherDelegate = listener;
    push(other);
    settle();
    other->cancelOrderBtnClick(*other->superNavBarView->btnRight());
    AlertPresenter::shared().tapButton("确定");
    settle();
    EXPECT_EQ(listener->heard, std::vector<std::string> { "VO1" });
}

TEST_F(VoucherOrderDetailTest, TheNoticeDropsFromItsTabAndAnyTapPullsItBack)
{
    auto screen = openDetail();
    auto& notice = *screen->noticeView;
    auto height = UIScreen::mainScreen()->bounds().size.height;
    // Closed, the notice sits high enough to leave its lower end at 114, just a strip of 50 under
    // the bar that ends at 64. On a screen 568 high that is 114 - 504 = -390, and the scroll view
    // gets 568 - 64 - 50 = 454.
    EXPECT_EQ(notice.frame().origin.y, 114 - (height - 64));
    EXPECT_EQ(notice.scllorView->frame().size.height, height - 64 - 50);
    // The literal numbers hold for this height only; the formulas above are checked on any screen.
    if (height == 568) {
        EXPECT_EQ(notice.frame().origin.y, -390);
        EXPECT_EQ(notice.scllorView->frame().size.height, 454);
    }
    // The last subview is drawn on top. The notice slides behind the navigation bar, so the bar
    // must still be last after each opening and closing, also when the backdrop has been added or
    // removed.
    auto barInFront = [&] { return screen->view()->subviews().back() == screen->superNavBarView; };
    EXPECT_TRUE(barInFront());

    notice.descriptionBtnClicked(*notice.descriptionBtn);
    // A second on the clock carries the slide to its end, where the notice rests directly under
    // the bar. The backdrop is there only while the notice is open.
    Clock::advance(1);
    EXPECT_EQ(notice.frame().origin.y, 64);
    ASSERT_TRUE(notice.backView);
    EXPECT_TRUE(barInFront());
    EXPECT_TRUE(UIDriver::findByText(notice.scllorView, "购票须知"));

    // A tap on the backdrop closes it; a tap on the closed strip only closes again.
    auto tap = std::make_shared<UITapGestureRecognizer>();
    notice.tapClick(*tap);
    Clock::advance(1);
    EXPECT_EQ(notice.frame().origin.y, TLGouPiaoXuZhiView::closedY());
    EXPECT_FALSE(notice.backView);
    EXPECT_TRUE(barInFront());
    // The same handler runs again on the closed notice. It must not work as a toggle: the position
    // stays closed and the button's tag stays 0.
    notice.tapClick(*tap);
    Clock::advance(1);
    EXPECT_EQ(notice.frame().origin.y, TLGouPiaoXuZhiView::closedY());
    EXPECT_EQ(notice.descriptionBtn->tag, 0);
}

// Serves paged order lists to both list screens. pageSizes gives the rows of each page and
// recordCount the total the store claims, and the two need not agree. mixed turns every second row
// into a seat order.
class CinemaOrderListsTest : public MovieFilmsFixture {
protected:
    void SetUp() override
    {
        MovieFilmsFixture::SetUp();
        // The delegate gets its window before it is installed, so that whoever asks the
        // application for a window finds one.
        bus->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(bus);
        ScreenStandIns::replaceScreen("TLDHQPayQueRenVC", { "fromordersy", "orderId", "siteOrderNo" });
        ScreenStandIns::replaceScreen("TLXZPayQueRenVC", { "fromOrdersy", "orderID", "siteOrderNo" });
        ScreenStandIns::reset();
        logIn("P5");
        // A page past the end of pageSizes comes back empty. IDs are made of page and row, page *
        // 100 + index, so row 2 of page 1 is VO102; the tests address rows by these IDs.
        answer("order_getList", [this](const Json& params) {
            long long page = params.value("pageIndex", 1);
            Json list = Json::array();
            int size = page <= static_cast<long long>(pageSizes.size()) ? pageSizes[static_cast<size_t>(page - 1)] : 0;
            // In a voucher list row 0 is unpaid and the others are in status 5. Row 2 has a time
            // of day in its expiry, to be compared with the plain date of row 0. In a mixed list
            // the odd rows are unpaid seat orders with type 2.
            for (int index = 0; index < size; ++index) {
                int id = static_cast<int>(page * 100 + index);
                if (mixed && index % 2 == 1)
                    list.push_back({ { "orderID", "MO" + std::to_string(id) }, { "siteOrderNo", "S" + std::to_string(id) },
                        { "orderStatus", 1 }, { "payStatus", 0 }, { "orderType", 2 }, { "productTotal", "45" },
                        { "productList", Json::array({ { { "productName", "长安夜行" }, { "productQuantity", 2 } } }) } });
                else
                    list.push_back(voucherOrder(id, index == 0 ? 1 : 5, index == 2 ? "2016-05-01 23:59:59" : "2016-05-01"));
            }
            // recordCount is sent as it stands. With the defaults it says 25 while the pages hold
            // 10 and 5, so after two pages the list still has reason to ask for a third.
            return success({ { "list", list }, { "page", { { "pageIndex", page }, { "pageSize", 10 },
                                                             { "recordCount", recordCount } } } });
        });
    }
    void TearDown() override
    {
        // The application outlives the fixture that owns the bus, so the delegate is detached
        // before the rest is torn down.
        UIApplication::sharedApplication()->setDelegate(nullptr);
        MovieFilmsFixture::TearDown();
    }
    // Works for any list screen with an xuanZuoTableView. The layout pass at the end makes the
    // visible cells, which card() then looks up.
    template <class Screen> Ref<Screen> open(const Ref<Screen>& screen)
    {
        push(screen);
        settle();
        screen->xuanZuoTableView->layoutIfNeeded();
        return screen;
    }
    // Null when the row has no cell or its cell is not an order card. The blank row test relies on
    // the second case.
    static Ref<TLXuanZuoOrderCell> card(const Ref<TLXuanZuoOrderVC>& screen, long row)
    {
        return std::dynamic_pointer_cast<TLXuanZuoOrderCell>(
            screen->xuanZuoTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0)));
    }

    std::vector<int> pageSizes { 10, 5 };
    int recordCount { 25 };
    bool mixed { false };
    std::shared_ptr<OrderListBusDelegate> bus { std::make_shared<OrderListBusDelegate>() };
};

TEST_F(CinemaOrderListsTest, TheVoucherListPagesAndShowsItsCards)
{
    auto screen = open(std::make_shared<TLDuiHuanQuanOrderVC>());
    // The voucher list narrows its request to type 3, while the cinema list sends no type.
    EXPECT_EQ(sent("order_getList").at(0)["orderType"], 3);
    auto first = card(screen, 0);
    ASSERT_TRUE(std::dynamic_pointer_cast<TLDuiHuanQuanOrderCell>(first));
    // Row 0 expires on a plain date and row 2 on the same date with 23:59:59; both cards must show
    // the day alone.
    EXPECT_EQ(first->movieDateLabel->text(), "有效期：至2016.05.01");
    EXPECT_EQ(card(screen, 2)->movieDateLabel->text(), "有效期：至2016.05.01");
    EXPECT_EQ(first->orderPriceLabel->text(), "¥30.00（1张）");
    EXPECT_FALSE(first->payButton->isHidden());
    EXPECT_TRUE(card(screen, 1)->payButton->isHidden());
    ASSERT_TRUE(UIDriver::tap(first->payButton));
    UIViewController::finishTransitionsInFlight();
    // Counted from 0, this is the fourth log entry. The list sets fromordersy later than the
    // detail does, where it follows directly on init, so the index depends on the order of
    // assignment.
    EXPECT_EQ(ScreenStandIns::log().at(3), "TLDHQPayQueRenVC.fromordersy=0");
    navigation->popToViewController(screen, false);
    UIViewController::finishTransitionsInFlight();

    // Pulls up twice. After the second page 15 of the claimed 25 orders are loaded, so another
    // pull still asks, for page 3.
    screen->didBeginLoadData(*screen->xuanZuoTableView->pullUpView);
    settle();
    screen->didBeginLoadData(*screen->xuanZuoTableView->pullUpView);
    settle();
    auto pages = sent("order_getList");
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[1]["pageIndex"], 2);
    EXPECT_EQ(pages[2]["pageIndex"], 3);

    // The detail's block and the delegate's notice mark their own row.
    screen->tableViewDidSelectRowAtIndexPath(*screen->xuanZuoTableView, NSIndexPath::indexPathForRow(1, 0));
    UIViewController::finishTransitionsInFlight();
    auto detail = std::dynamic_pointer_cast<TLDHQOrderDetailVC>(navigation->topViewController());
    ASSERT_TRUE(detail);
    // The block given to the detail belongs to the row that opened it: calling it by hand marks
    // row 1 and leaves row 0 waiting for payment.
    detail->cancelOrderBlock();
    EXPECT_EQ(screen->orderArray[1]->payStateStr, "已取消");
    EXPECT_EQ(screen->orderArray[0]->payStateStr, "等待支付");
    // The delegate route finds the row by order ID, and VO102 is row 2. Cancelling sets status 9
    // but leaves payStatus at 1, so the two fields have to be read separately.
    screen->DHQcancelOrder("VO102");
    EXPECT_EQ(screen->orderArray[2]->orderStatus, 9);
    EXPECT_EQ(screen->orderArray[2]->payStatus, 1);
    EXPECT_EQ(screen->orderArray[0]->orderStatus, 1);
}

TEST_F(CinemaOrderListsTest, AnEmptyVoucherListShowsTheTwoLineText)
{
    // Rows and claimed total are both zero, which makes the list truly empty and not just short of
    // a page.
    pageSizes = { 0 };
    recordCount = 0;
    auto screen = open(std::make_shared<TLDuiHuanQuanOrderVC>());
    EXPECT_TRUE(UIDriver::findByText(screen->view(), TLXuanZuoOrderVC::emptyText));
}

TEST_F(CinemaOrderListsTest, TheCinemaListAsksByStateAndMixesSeatAndVoucherCards)
{
    mixed = true;
    pageSizes = { 4 };
    recordCount = 4;
    auto all = std::make_shared<TLMovieOrderListVC>();
    all->prop27 = "我的途洛:订单查询";
    open(all);
    // Without a chosen state both keys are left out of the request altogether; they are not sent
    // empty.
    auto first = sent("order_getList").at(0);
    for (auto key : { "orderType", "orderStatus" })
        EXPECT_FALSE(first.contains(key)) << key;
    EXPECT_EQ(first["pageIndex"], 1);
    EXPECT_FALSE(all->xuanZuoTableView->pullUpView->hasMore());
    // Opening the list makes exactly one call on the bus. It carries prop27 as set on the screen,
    // and 全部订单 because no state was chosen.
    ASSERT_EQ(bus->calls.size(), 1u);
    EXPECT_EQ(bus->calls[0],
        "sendMaiMaOrderQueryTwoWithProp27:orderStatus:orderType: \"我的途洛:订单查询\" \"全部订单\" \"电影票订单\"");
    EXPECT_TRUE(std::dynamic_pointer_cast<TLDuiHuanQuanOrderCell>(card(all, 0)));
    auto seat = card(all, 1);
    ASSERT_TRUE(seat);
    // card() already casts to the seat card class, and voucher cards pass that cast too. Only the
    // failed cast to the voucher class shows that this row is a seat order.
    EXPECT_FALSE(std::dynamic_pointer_cast<TLDuiHuanQuanOrderCell>(seat));
    EXPECT_NE(*all->tableViewHeightForRowAtIndexPath(*all->xuanZuoTableView, NSIndexPath::indexPathForRow(0, 0)),
        *all->tableViewHeightForRowAtIndexPath(*all->xuanZuoTableView, NSIndexPath::indexPathForRow(1, 0)));
    // Rows 0 and 1 are both unpaid and each has a pay button, but they lead to different screens.
    // The first screen is popped before the second button is tapped.
    ASSERT_TRUE(UIDriver::tap(seat->payButton));
    UIViewController::finishTransitionsInFlight();
    navigation->popToViewController(all, false);
    UIViewController::finishTransitionsInFlight();
    ASSERT_TRUE(UIDriver::tap(card(all, 0)->payButton));
    UIViewController::finishTransitionsInFlight();
    auto& log = ScreenStandIns::log();
    // Only the presence of the entries counts here, not their place. The seat screen's property is
    // spelled orderID and the voucher screen's orderId.
    EXPECT_NE(std::find(log.begin(), log.end(), "TLXZPayQueRenVC.orderID=MO101"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "TLDHQPayQueRenVC.orderId=VO100"), log.end());
    navigation->popToViewController(all, false);
    UIViewController::finishTransitionsInFlight();
    // MO103 is row 3. Row 1 is a seat order too and must keep its state, so the match is by ID and
    // not by kind.
    all->xuanZuoCancelOrder("MO103");
    EXPECT_EQ(all->orderArray[3]->payStateStr, "已取消");
    EXPECT_EQ(all->orderArray[1]->payStateStr, "等待支付");

    // Emptied so that the first call found below comes from the second list. The request is taken
    // from the end for the same reason, as the earlier ones are still recorded.
    bus->calls.clear();
    auto pending = std::make_shared<TLMovieOrderListVC>();
    pending->orderStatus = 1;
    open(pending);
    auto asked = sent("order_getList").back();
    EXPECT_EQ(asked["orderStatus"], 1);
    EXPECT_FALSE(asked.contains("orderType"));
    EXPECT_NE(bus->calls.at(0).find("\"待支付订单\""), std::string::npos);
}

TEST_F(CinemaOrderListsTest, AnOrderOfAnotherKindGetsAShortBlankRowThatOpensNothing)
{
    // Type 7 is neither a seat order (2) nor a voucher order (3), so the list has no card for it.
    answer("order_getList", [](const Json&) {
        return success({ { "list", Json::array({ { { "orderID", "X1" }, { "orderType", 7 },
                                                     { "productList", Json::array({ { { "productName", "A" } } }) } } }) },
            { "page", { { "pageIndex", 1 }, { "pageSize", 10 }, { "recordCount", 1 } } } });
    });
    auto screen = open(std::make_shared<TLMovieOrderListVC>());
    EXPECT_FALSE(card(screen, 0));
    // The row still gets a height: the wrapped heights of the name and of a blank text, plus fixed
    // parts of 17 + 5 + 5 + 45 + 20 = 92, rounded up.
    EXPECT_EQ(screen->tableViewHeightForRowAtIndexPath(*screen->xuanZuoTableView, NSIndexPath::indexPathForRow(0, 0)),
        std::ceil(TLXuanZuoOrderCell::wrappedHeight("A", 17, 250) + 17 + 5 + TLXuanZuoOrderCell::wrappedHeight(" ", 14, 290)
            + 5 + 45 + 20));
    // Selecting the row must leave the list on top, with no detail pushed for a kind it cannot
    // show.
    screen->tableViewDidSelectRowAtIndexPath(*screen->xuanZuoTableView, NSIndexPath::indexPathForRow(0, 0));
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), screen);

    pageSizes = { 0 };
    recordCount = 0;
    // This reply gives no page size; an empty list and a zero total are enough to bring up the
    // text for no orders.
    answer("order_getList", [](const Json&) {
        return success({ { "list", Json::array() }, { "page", { { "pageIndex", 1 }, { "recordCount", 0 } } } });
    });
    auto empty = open(std::make_shared<TLMovieOrderListVC>());
    EXPECT_TRUE(UIDriver::findByText(empty->view(), TLMovieOrderListVC::noOrdersText));
}
