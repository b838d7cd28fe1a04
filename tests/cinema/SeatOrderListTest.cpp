// The seat order list (its query and pages, the card's texts and lines, which states offer payment, marking an ended
// order on its own row) and the seat order detail (its layout by state, the time out, sending the codes again,
// cancelling).

#include "tests/cinema/MovieFilmsFixture.h"
#include "tests/cinema/ShownButtons.h"

#include "src/cinema/orders/TLDuiHuanQuanOrderVC.h"
#include "src/cinema/orders/TLOrderListModel.h"
#include "src/cinema/orders/TLOrderMessageView.h"
#include "src/cinema/orders/TLXuanZuoDetailVC.h"
#include "src/cinema/orders/TLXuanZuoOrderVC.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Clock.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"

#include <atomic>

namespace {

// Gives "(none)" when no alert is up, so one string comparison can check either a title or the
// absence of an alert, and a failure prints which alert was found.
std::string listAlertTitle()
{
    auto alert = AlertPresenter::shared().topAlert();
    return alert ? alert->alertTitle() : "(none)";
}

// Finds the button by its title, so a test doesn't depend on the order of the buttons. An ASSERT
// in here leaves this helper and not the calling test, which then goes on with the alert untouched
// and with the failure recorded.
void listTapAlert(const std::string& button)
{
    auto alert = AlertPresenter::shared().topAlert();
    ASSERT_TRUE(alert);
    auto titles = alert->alertButtonTitles();
    auto at = std::find(titles.begin(), titles.end(), button);
    ASSERT_NE(at, titles.end());
    alert->tapButtonAtIndex(at - titles.begin());
}

// Builds one order as the store's JSON. The index goes into both numbers, so 102 gives "MO102" and
// "S102", and a test can tell from an id which row it is looking at.
Json listSeatOrder(int index, int status, const std::string& showDate = "2015-06-01 19:30:00")
{
    // The pay status is derived from the order status: status 1 gives 0 and any other gives 1. A
    // test that needs another pairing, such as status 1 already paid, has to overwrite "payStatus"
    // afterwards.
    return { { "orderID", "MO" + std::to_string(index) }, { "siteOrderNo", "S" + std::to_string(index) },
        { "orderStatus", status }, { "payStatus", status == 1 ? 0 : 1 }, { "orderType", 2 }, { "productTotal", "45" },
        { "productList",
            Json::array({ { { "productName", "长安夜行" }, { "cinemaName", "途洛影城" }, { "hallName", "3号厅" },
                { "foretellShowDate", showDate }, { "seatName", "6排3座 6排4座" }, { "productQuantity", 2 } } }) } };
}

}

class SeatOrderListTest : public MovieFilmsFixture {
protected:
    // Replaces the pay confirmation screen and clears the log of replaced screens before a test
    // starts, so that a test can compare the whole log with what its own taps caused.
    void SetUp() override
    {
        MovieFilmsFixture::SetUp();
        AlertPresenter::shared().resetForTesting();
        ScreenStandIns::replaceScreen("TLXZPayQueRenVC", { "fromOrdersy", "orderID", "siteOrderNo" });
        ScreenStandIns::reset();
        logIn("P5");
        // The handler captures the fixture and reads pageSizes and recordCount at each request. A
        // test can therefore change them in its first lines, as long as it does so before openList
        // sends the query.
        answer("order_getList", [this](const Json& params) {
            // Pages count from 1 and the vector from 0, hence the minus one. A request for a page
            // beyond the end of pageSizes makes at() throw, so a test that shortens the vector
            // must also lower recordCount to keep the list from asking on.
            long long page = params.value("pageIndex", 1);
            Json list = Json::array();
            // Ids are page times 100 plus the index, so page 1 starts at MO100 and page 2 at MO200
            // and no two pages share an id. Row 0 of a page is unpaid (status 1), the later rows
            // have status 5, and row 1 carries a date without a time.
            for (int index = 0; index < pageSizes.at(static_cast<size_t>(page - 1)); ++index)
                list.push_back(listSeatOrder(static_cast<int>(page * 100 + index), index == 0 ? 1 : 5,
                    index == 1 ? "2015-06-01" : "2015-06-01 19:30:00"));
            return success({ { "list", list }, { "page", { { "pageIndex", page }, { "pageSize", 10 },
                                                             { "recordCount", recordCount } } } });
        });
    }

    // The alert presenter is shared by the whole process, so an alert left open by one test would
    // be the top alert of the next. It is emptied before the fixture takes its own things down.
    void TearDown() override
    {
        AlertPresenter::shared().resetForTesting();
        MovieFilmsFixture::TearDown();
    }

    // The order matters: the push starts the query, settle lets the answer arrive, and the layout
    // pass then builds the cells that card() looks up.
    Ref<TLXuanZuoOrderVC> openList()
    {
        auto screen = std::make_shared<TLXuanZuoOrderVC>();
        push(screen);
        settle();
        screen->xuanZuoTableView->layoutIfNeeded();
        return screen;
    }
    // Returns null when the table has no cell for the row or when the cell is of another class, so
    // a caller should check the result before reading labels from it.
    static Ref<TLXuanZuoOrderCell> card(const Ref<TLXuanZuoOrderVC>& screen, long row)
    {
        return std::dynamic_pointer_cast<TLXuanZuoOrderCell>(
            screen->xuanZuoTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0)));
    }

    // Three pages of 10, 5 and 0 rows, 15 in all, against a recordCount of 25. The store thus
    // claims more rows than it has handed out, which keeps the list asking after the short second
    // page.
    std::vector<int> pageSizes { 10, 5, 0 };
    int recordCount { 25 };
};

TEST_F(SeatOrderListTest, TheQueryAsksTenSeatOrdersAPageAndPullingUpAsksTheNext)
{
    auto screen = openList();
    auto first = sent("order_getList").at(0);
    // The keys are checked for presence first, because reading a missing key of a const JSON
    // object with [] is not a checked access. The missing "orderStatus" matters as much: the list
    // asks for orders of every state.
    for (auto key : { "pageIndex", "pageSize", "userID", "orderType" })
        EXPECT_TRUE(first.contains(key)) << key;
    EXPECT_FALSE(first.contains("orderStatus"));
    EXPECT_EQ(first["pageIndex"], 1);
    EXPECT_EQ(first["pageSize"], 10);
    EXPECT_EQ(first["orderType"], 2);

    // The next page comes from the number of rows held, with ten to a page. The values fit
    // rounding held / 10 up and adding one: 15 gives 2 full or started pages and so asks for page
    // 3, as 20 does. Rounding down would ask for page 2 again after a short page.
    for (auto [held, page] : { std::pair { 0, 1 }, std::pair { 10, 2 }, std::pair { 15, 3 }, std::pair { 20, 3 } })
        EXPECT_EQ(TLXuanZuoOrderVC::nextPageIndex(static_cast<size_t>(held)), page) << held;
    screen->didBeginLoadData(*screen->xuanZuoTableView->pullUpView);
    settle();
    EXPECT_EQ(sent("order_getList").back()["pageIndex"], 2);
    // 10 rows from the first page and 5 from the second: a further page is appended to the rows
    // already held and does not replace them.
    EXPECT_EQ(screen->orderArray.size(), 15u);
    screen->didBeginLoadData(*screen->xuanZuoTableView->pullUpView);
    settle();
    // The 15 rows now held lead to page 3, the same step as in the table of values above, here
    // taken through a real request. Its answer is an empty list.
    EXPECT_EQ(sent("order_getList").back()["pageIndex"], 3);
}

TEST_F(SeatOrderListTest, TheCardShowsTheOrderAndOnlyTheLastHidesItsLine)
{
    // Both values change together. With 3 rows and a count of 3 the single page is complete, and
    // row 2 is the last one.
    pageSizes = { 3 };
    recordCount = 3;
    auto screen = openList();
    auto unpaid = card(screen, 0);
    ASSERT_TRUE(unpaid);
    // The store sends the total as the string "45" and the quantity as 2; the card pads the amount
    // to two decimals and adds the number of tickets in full-width brackets.
    EXPECT_EQ(unpaid->orderPriceLabel->text(), "¥45.00（2张）");
    EXPECT_EQ(unpaid->movieAddressLabel->text(), "途洛影城-3号厅");
    EXPECT_EQ(unpaid->movieDateLabel->text(), "2015年06月01日 19:30");
    EXPECT_EQ(unpaid->movieDetailLabel->text(), "2张（6排3座 6排4座）");
    EXPECT_EQ(unpaid->paymentStateLabel->text(), "等待支付");
    EXPECT_FALSE(unpaid->payButton->isHidden());
    auto issued = card(screen, 1);
    // Row 1 was given "2015-06-01" with no time. The card must still read it and show midnight,
    // where a parser that insists on the full pattern would leave the label blank.
    EXPECT_EQ(issued->movieDateLabel->text(), "2015年06月01日 00:00");
    EXPECT_EQ(issued->paymentStateLabel->text(), "出票成功");
    EXPECT_TRUE(issued->payButton->isHidden());
    // The view tagged 1000 is hidden on row 2 alone, since the comparison on the right is true
    // just there. For rows 0 and 1 the check requires it to be visible.
    for (long row = 0; row < 3; ++row)
        EXPECT_EQ(card(screen, row)->contentView()->viewWithTag(1000)->isHidden(), row == 2) << row;

    // "去支付" opens the pay confirmation of that order, from a list.
    ASSERT_TRUE(UIDriver::tap(unpaid->payButton));
    UIViewController::finishTransitionsInFlight();
    // The whole log is compared, so an extra property, a second screen or another order of
    // assignment fails too. MO100 is page 1 times 100 plus row 0, and fromOrdersy is 0 for an
    // entry from the list.
    EXPECT_EQ(std::vector<std::string>(ScreenStandIns::log().begin(), ScreenStandIns::log().end()),
        (std::vector<std::string> { "TLXZPayQueRenVC init", "TLXZPayQueRenVC.orderID=MO100",
            "TLXZPayQueRenVC.siteOrderNo=S100", "TLXZPayQueRenVC.fromOrdersy=0" }));
}

TEST_F(SeatOrderListTest, AnEndedOrderIsMarkedOnItsOwnRow)
{
    pageSizes = { 3 };
    recordCount = 3;
    auto screen = openList();
    // The detail's block marks the row it was opened from.
    screen->tableViewDidSelectRowAtIndexPath(*screen->xuanZuoTableView, NSIndexPath::indexPathForRow(2, 0));
    // The push must be finished before the top screen is read, or the list itself could still be
    // on top and the cast would give null.
    UIViewController::finishTransitionsInFlight();
    auto detail = std::dynamic_pointer_cast<TLXuanZuoDetailVC>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->orderID, "MO102");
    ASSERT_TRUE(detail->cancelOrderBlock);
    // The block is called directly, with no request to the store, so what follows checks just how
    // the list reacts. The block takes no argument: the row it marks was fixed when the row was
    // selected.
    detail->cancelOrderBlock();
    EXPECT_EQ(screen->orderArray[2]->payStateStr, "已取消");
    EXPECT_EQ(screen->orderArray[2]->payStatus, 9);
    EXPECT_EQ(card(screen, 2)->paymentStateLabel->text(), "已取消");
    // Row 0 is read as well, to show that the block changed its own row and left the neighbours as
    // they were.
    EXPECT_EQ(screen->orderArray[0]->payStateStr, "等待支付");

    // The delegate's notice names its order: that row, or none.
    screen->xuanZuoCancelOrder("MO101");
    // This way in is checked through orderStatus, while the block above is checked through
    // payStatus. In both cases the value is 9 and the card reads the same.
    EXPECT_EQ(screen->orderArray[1]->orderStatus, 9);
    EXPECT_EQ(card(screen, 1)->paymentStateLabel->text(), "已取消");
    EXPECT_EQ(screen->orderArray[0]->orderStatus, 1);
    // No row carries this id. The list must take that quietly and not fall back to some row, so
    // the unpaid row 0 keeps its pay button.
    screen->xuanZuoCancelOrder("MO999");
    EXPECT_FALSE(card(screen, 0)->payButton->isHidden());
}

// The time of the device's clock that many seconds from now, as the store writes its pay deadlines.
static std::string seatOrderListDeadline(double seconds)
{
    // The pattern holds whole seconds, so the fraction of the current second is lost in the text.
    // A deadline one second ago still lies in the past after that, and 60 or 600 seconds ahead
    // still lies in the future.
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
    return formatter.stringFromDate(NSDate::dateWithTimeIntervalSinceNow(seconds));
}

TEST_F(SeatOrderListTest, OnlyAnOrderThatCanStillBePaidOffersPaymentAndNoStateLeavesAnUntitledButton)
{
    struct Case {
        int status;
        double deadline; // Seconds from now; 0 for none given.
        bool pays;
    };
    // Status 1 is tried with no deadline, with one ten minutes ahead and with one just past: the
    // first two can be paid. Statuses 2 to 9 all get a deadline still ahead, so it is the state
    // and not the time that takes payment away from them.
    std::vector<Case> cases { { 1, 0, true }, { 1, 600, true }, { 1, -1, false } };
    for (int status = 2; status <= 9; ++status)
        cases.push_back({ status, 600, false });
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.status) + " " + std::to_string(row.deadline));
        auto entry = listSeatOrder(1, row.status);
        // A deadline of 0 leaves the key out of the JSON altogether, which stands for an order
        // that has no limit and must stay payable.
        if (row.deadline != 0)
            entry["cancelOrderDate"] = seatOrderListDeadline(row.deadline);
        auto model = std::make_shared<TLOrderListModel>();
        model->initWithJSON(success({ { "list", Json::array({ entry }) } }));
        ASSERT_EQ(model->itemArray.size(), 1u);
        // Both kinds of card go through the same checks. The voucher card can be held by a pointer
        // to the seat card because it derives from it.
        std::vector<Ref<TLXuanZuoOrderCell>> cards { std::make_shared<TLXuanZuoOrderCell>(),
            std::make_shared<TLDuiHuanQuanOrderCell>() };
        for (auto& cell : cards) {
            cell->initWithStyle(UITableViewCellStyle::Default, "card");
            // The cast makes the call through the voucher card's own type, so its setContent is
            // the one that runs whether or not the function is virtual.
            if (auto voucher = std::dynamic_pointer_cast<TLDuiHuanQuanOrderCell>(cell))
                voucher->setContent(model->itemArray[0]);
            else
                cell->setContent(model->itemArray[0]);
            EXPECT_EQ(!cell->payButton->isHidden(), row.pays);
            // All buttons below the card are looked at, not just payButton, so a second button
            // that stays visible with an empty title in some state is caught as well.
            for (auto& view : UIDriver::findAllByClass(cell, "UIButton")) {
                auto button = std::dynamic_pointer_cast<UIButton>(view);
                if (button && !button->isHidden())
                    EXPECT_FALSE(button->currentTitle().empty()) << "a shown button without a title";
            }
        }
    }
}

TEST_F(SeatOrderListTest, AnOrderWhoseTimeRanOutSinceTheListWasReadOpensNoCashier)
{
    pageSizes = { 3 };
    recordCount = 3;
    // The store's orders keep the one deadline they were placed with, however often the list is read.
    auto deadline = seatOrderListDeadline(60);
    std::atomic<int> reads { 0 }; // Counted on the server's thread.
    answer("order_getList", [deadline, &reads](const Json&) {
        ++reads;
        Json list = Json::array();
        for (int index = 0; index < 3; ++index) {
            auto entry = listSeatOrder(index, 1);
            entry["cancelOrderDate"] = deadline;
            list.push_back(entry);
        }
        return success(
            { { "list", list }, { "page", { { "pageIndex", 1 }, { "pageSize", 10 }, { "recordCount", 3 } } } });
    });
    auto screen = openList();
    auto first = card(screen, 0);
    // Both halves are needed: the row must offer payment now, or its hidden button later on would
    // prove nothing.
    ASSERT_TRUE(first && !first->payButton->isHidden());
    ASSERT_EQ(reads, 1);
    // The open list learns the lapse as its time passes: the rows close and the list is read again, with no tap.
    Clock::advance(61);
    EXPECT_EQ(first->paymentStateLabel->text(), "过期关闭");
    EXPECT_TRUE(first->payButton->isHidden());
    settle();
    screen->xuanZuoTableView->layoutIfNeeded();
    EXPECT_EQ(reads, 2);
    // The cell is fetched again because the second read may have rebuilt the rows. The store still
    // sends status 1, so it is the deadline that keeps the button hidden.
    first = card(screen, 0);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->payButton->isHidden());
    // Calls the handler past the hidden button, as a tap already on its way would. It has to check
    // the time itself: an empty log shows that no pay confirmation was created.
    screen->clickPayButton(0);
    UIViewController::finishTransitionsInFlight();
    EXPECT_TRUE(ScreenStandIns::log().empty());

    // An order cancelled from its detail offers no payment when its row is built again, scrolled back into sight.
    screen->tableViewDidSelectRowAtIndexPath(*screen->xuanZuoTableView, NSIndexPath::indexPathForRow(1, 0));
    UIViewController::finishTransitionsInFlight();
    auto detail = std::dynamic_pointer_cast<TLXuanZuoDetailVC>(navigation->topViewController());
    ASSERT_TRUE(detail && detail->cancelOrderBlock);
    detail->cancelOrderBlock();
    // A new cell is filled from the list's stored order, so the cancelled state must have been
    // written to that order and not just to the old cell's labels. It also has to win over the
    // lapsed deadline, which alone would read "过期关闭".
    auto again = std::make_shared<TLXuanZuoOrderCell>();
    again->initWithStyle(UITableViewCellStyle::Default, "card");
    again->setContent(screen->orderArray[1]);
    EXPECT_EQ(again->paymentStateLabel->text(), "已取消");
    EXPECT_TRUE(again->payButton->isHidden());
}

TEST_F(SeatOrderListTest, AnEmptyListShowsTheTwoLineText)
{
    pageSizes = { 0 };
    recordCount = 0;
    auto screen = openList();
    EXPECT_TRUE(UIDriver::findByText(screen->view(), TLXuanZuoOrderVC::emptyText));
}

class SeatOrderDetailTest : public MovieFilmsFixture {
protected:
    void SetUp() override
    {
        MovieFilmsFixture::SetUp();
        AlertPresenter::shared().resetForTesting();
        ScreenStandIns::replaceScreen("TLXZPayQueRenVC", { "fromOrdersy", "orderID", "siteOrderNo" });
        ScreenStandIns::reset();
        logIn("P5");
        // The fixture's fields are read at each request, so a test sets orderStatus, payStatus,
        // canResend and secondsLeft before it opens the screen.
        answer("order_get", [this](const Json&) {
            NSDateFormatter formatter;
            formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
            // The time is read once and used for both dates. Their difference is then exactly
            // secondsLeft, 900 giving 15 minutes and 0 giving two equal texts; two readings could
            // fall on either side of a second.
            auto now = NSDate::date().timeIntervalSince1970();
            auto order = listSeatOrder(1, orderStatus);
            order["payStatus"] = payStatus;
            order["mobile"] = "13912345678";
            order["canSendSMSDeliveryNotify"] = canResend ? "1" : "0";
            order["canCancelOrder"] = "1";
            order["serverDate"] = formatter.stringFromDate(NSDate::dateWithTimeIntervalSince1970(now));
            order["cancelOrderDate"] = formatter.stringFromDate(NSDate::dateWithTimeIntervalSince1970(now + secondsLeft));
            return success(order);
        });
        // One number, 13800000000, is answered with result 0 and any other with 1, so a test picks
        // failure or success by the number it types.
        answer("order_SMSDeliveryNotify", [](const Json& params) {
            return success({ { "notifyResult", params.value("mobile", "") == "13800000000" ? 0 : 1 } });
        });
        answer("order_cancel", [](const Json&) { return success({ { "cancelResult", 1 } }); });
    }

    void TearDown() override
    {
        AlertPresenter::shared().resetForTesting();
        MovieFilmsFixture::TearDown();
    }

    // The block is set before the push, and openDetail(false) leaves the screen with neither block
    // nor delegate. The screen is returned after its order has loaded, so its views can be read at
    // once.
    Ref<TLXuanZuoDetailVC> openDetail(bool withBlock = true)
    {
        auto screen = std::make_shared<TLXuanZuoDetailVC>();
        screen->orderID = "MO1";
        if (withBlock)
            screen->cancelOrderBlock = [this] { ++reports; };
        push(screen);
        settle();
        return screen;
    }
    bool showsToast(const Ref<UIViewController>& screen, const char* text) const
    {
        Clock::advance(0);
        return UIDriver::findByText(screen->view(), text) != nullptr;
    }
    // Looks at the direct subviews of the bar and returns the first button, or null if there is
    // none. The bar itself must exist, so a test whose state may have no bar checks bottomBar
    // first.
    static Ref<TLBButton> barButton(const Ref<TLXuanZuoDetailVC>& screen)
    {
        for (auto& view : screen->bottomBar->subviews())
            if (auto button = std::dynamic_pointer_cast<TLBButton>(view))
                return button;
        return nullptr;
    }

    // The defaults describe an unpaid order with 15 minutes left, the one state here in which the
    // screen counts down and offers payment. reports counts the calls of the block across all
    // screens a test opens.
    int orderStatus { 1 };
    int payStatus { 0 };
    bool canResend { true };
    double secondsLeft { 900 };
    int reports { 0 };
};

TEST_F(SeatOrderDetailTest, TheLayoutFollowsTheOrderState)
{
    auto unpaid = openDetail();
    ASSERT_TRUE(unpaid->timeView);
    EXPECT_FALSE(unpaid->headerView);
    EXPECT_EQ(unpaid->cellArray.size(), 3u);
    EXPECT_EQ(unpaid->tableViewHeightForRowAtIndexPath(*unpaid->detailTableView, NSIndexPath::indexPathForRow(0, 0)), 90);
    EXPECT_EQ(barButton(unpaid)->currentTitle(), "立即支付");
    EXPECT_FALSE(unpaid->superNavBarView->btnRight()->isHidden());
    ASSERT_TRUE(UIDriver::tap(barButton(unpaid)));
    UIViewController::finishTransitionsInFlight();
    // Entry 0 is the init, so entry 1 is the first property set. From this screen that is
    // fromOrdersy, whereas the list sets the order's id first.
    EXPECT_EQ(ScreenStandIns::log().at(1), "TLXZPayQueRenVC.fromOrdersy=0");

    struct Case {
        int status;
        int paid;
        bool resend;
        const char* bar;
        double inset;
    };
    // Status 5 keeps its bar even when sending again is not allowed; the button is then disabled,
    // not removed. A paid order still at status 1 and a cancelled one have no bar, and the table
    // then needs no bottom inset.
    for (const auto& row : { Case { 5, 1, true, "重发兑换码", 50 }, Case { 5, 1, false, "重发兑换码", 50 },
             Case { 1, 1, false, nullptr, 0 }, Case { 9, 0, false, nullptr, 0 } }) {
        // Status and pay status are packed into one number for the failure message: 5 and 1 give
        // 51, 9 and 0 give 90.
        SCOPED_TRACE(row.status * 10 + row.paid);
        orderStatus = row.status;
        payStatus = row.paid;
        canResend = row.resend;
        auto screen = openDetail();
        EXPECT_FALSE(screen->timeView);
        ASSERT_TRUE(screen->headerView);
        EXPECT_EQ(screen->cellArray.size(), 2u);
        EXPECT_EQ(screen->detailTableView->frame().origin.y, 154);
        EXPECT_EQ(screen->detailTableView->contentInset().bottom, row.inset);
        EXPECT_TRUE(screen->superNavBarView->btnRight()->isHidden());
        if (row.bar) {
            ASSERT_TRUE(screen->bottomBar);
            EXPECT_EQ(barButton(screen)->currentTitle(), row.bar);
            EXPECT_EQ(barButton(screen)->isEnabled(), row.resend);
        } else {
            EXPECT_FALSE(screen->bottomBar);
        }
    }
}

TEST_F(SeatOrderDetailTest, NoStateShowsAButtonThatSaysNothing)
{
    for (int status = 1; status <= 9; ++status) {
        SCOPED_TRACE(status);
        orderStatus = status;
        payStatus = status == 1 ? 0 : 1;
        // The screens are pushed on top of each other and not popped, so the check is given the
        // view of the screen just opened.
        expectEveryShownButtonSaysSomething(openDetail()->view());
    }
}

TEST_F(SeatOrderDetailTest, TheTimeOutReportsTheOrderAtOnceOrWhenTheScreenComesBack)
{
    // With 0 seconds left the deadline equals the server's date, so the order has already run out
    // when the screen loads it and the alert appears without any countdown.
    secondsLeft = 0;
    auto expired = openDetail();
    EXPECT_EQ(listAlertTitle(), TLXuanZuoDetailVC::expiredTitle);
    listTapAlert("确定");
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(reports, 1);
    EXPECT_NE(navigation->topViewController(), expired);

    // Covered: nothing until the screen is shown again.
    secondsLeft = 900;
    auto screen = openDetail(false);
    push(std::make_shared<SBViewController>());
    // Called directly, so the test need not let 900 seconds pass. The screen is covered, so the
    // alert has to be held back until the cover is popped.
    screen->alertViewShow();
    EXPECT_EQ(listAlertTitle(), "(none)");
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(listAlertTitle(), TLXuanZuoDetailVC::expiredTitle);
    // With neither block nor delegate the screen only closes.
    listTapAlert("确定");
    UIViewController::finishTransitionsInFlight();
    // Still 1 from the first screen: this one has no block, so confirming its alert reports
    // nothing and yet must not fail.
    EXPECT_EQ(reports, 1);
    EXPECT_NE(navigation->topViewController(), screen);
}

TEST_F(SeatOrderDetailTest, AnOrderWhosePayTimeRanOutUnderAnotherScreenIsNotOfferedForPayment)
{
    auto screen = openDetail(false);
    push(std::make_shared<SBViewController>());
    screen->alertViewShow();
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    auto button = barButton(screen);
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isEnabled());
    ScreenStandIns::reset();
    // The handler is called past the disabled button, so the refusal has to come from the handler
    // too. The log was cleared just before, which makes its emptiness mean that this call opened
    // nothing.
    screen->payBtnClick(*button);
    UIViewController::finishTransitionsInFlight();
    EXPECT_TRUE(ScreenStandIns::log().empty());
}

TEST_F(SeatOrderDetailTest, TheBannerStopsInTheBackground)
{
    auto screen = openDetail();
    ASSERT_TRUE(screen->timeView);
    NSNotificationCenter::defaultCenter().postNotificationName("applicationDidEnterBackground", nullptr);
    // The countdown timer must be gone while the app is in the background and there again once it
    // is active, not merely paused behind the same handle.
    EXPECT_FALSE(screen->timeView->daojishiTimer());
    NSNotificationCenter::defaultCenter().postNotificationName("applicationDidBecomeActive", nullptr);
    EXPECT_TRUE(screen->timeView->daojishiTimer());
}

TEST_F(SeatOrderDetailTest, ResendingTheCodesChecksTheNumber)
{
    orderStatus = 5;
    payStatus = 1;
    auto screen = openDetail();
    auto resend = [&](const std::string& phone) {
        // Drops the alert of the previous round, so the top alert below belongs to this tap. The
        // lambda is called three times on the same screen.
        AlertPresenter::shared().resetForTesting();
        ASSERT_TRUE(UIDriver::tap(barButton(screen)));
        auto alert = std::dynamic_pointer_cast<UIAlertView>(AlertPresenter::shared().topAlert());
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->alertTitle(), "重新发送兑换码至手机");
        // The field starts with the order's own number each time, also after another number was
        // sent in the round before.
        EXPECT_EQ(alert->textFieldAtIndex(0)->text(), "13912345678");
        alert->textFieldAtIndex(0)->setText(phone);
        listTapAlert("确定");
        settle();
    };
    // Ten digits beginning with 2 are refused on the device: the toast appears and no request goes
    // out. That is why three rounds end with two requests.
    resend("2391234567");
    EXPECT_TRUE(showsToast(screen, "请输入正确的手机号码"));
    EXPECT_TRUE(sent("order_SMSDeliveryNotify").empty());
    resend("13800000000");
    EXPECT_TRUE(showsToast(screen, "发送失败，请重试"));
    resend("13912345678");
    EXPECT_TRUE(showsToast(screen, "发送成功"));
    auto sends = sent("order_SMSDeliveryNotify");
    ASSERT_EQ(sends.size(), 2u);
    EXPECT_EQ(sends[1]["orderID"], "MO1");
    EXPECT_EQ(sends[1]["siteOrderNo"], "S1");
}

// A second cancellation confirmed while the first is on its way sends nothing.
TEST_F(SeatOrderDetailTest, ACancellationConfirmedTwiceSendsOneRequest)
{
    auto screen = openDetail();
    // The reply is held back for 300 milliseconds, which leaves time to confirm a second time
    // while the first request is still open. Without the delay the screen could already have
    // closed.
    delayedMethod = "order_cancel";
    replyDelayMilliseconds = 300;
    screen->cancelOrderBtnClick(*screen->superNavBarView->btnRight());
    listTapAlert("确定");
    // Waits until the store has received the first request, so the second confirmation surely
    // comes after it and before its reply.
    ASSERT_TRUE(TestSupport::runUntil([&] { return !sent("order_cancel").empty(); }));
    screen->cancelOrderBtnClick(*screen->superNavBarView->btnRight());
    listTapAlert("确定");
    settle();
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(sent("order_cancel").size(), 1u);
    EXPECT_EQ(reports, 1);
}

TEST_F(SeatOrderDetailTest, CancellingReportsTheOrderAndCloses)
{
    auto screen = openDetail();
    screen->cancelOrderBtnClick(*screen->superNavBarView->btnRight());
    EXPECT_EQ(listAlertTitle(), "订单还未支付，是否取消订单？");
    listTapAlert("确定");
    settle();
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(sent("order_cancel").at(0)["orderID"], "MO1");
    EXPECT_EQ(reports, 1);
    EXPECT_NE(navigation->topViewController(), screen);

    // Without a block the delegate hears the order's id.
    struct Listener : TLXuanZuoDetailVCdelegate {
        void xuanZuoCancelOrder(const std::string& orderID) override { heard.push_back(orderID); }
        std::vector<std::string> heard;
    };
    // Held in a local until the end of the test, so the listener stays alive no matter how the
    // screen refers to its delegate.
    auto listener = std::make_shared<Listener>();
    auto other = openDetail(false);
    other->delegate = listener;
    other->cancelOrderBtnClick(*other->superNavBarView->btnRight());
    listTapAlert("确定");
    settle();
    // Comparing the whole list checks the id and also that the notice came just once.
    EXPECT_EQ(listener->heard, std::vector<std::string> { "MO1" });
}
