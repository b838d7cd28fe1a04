// Today's tickets: the ticket card, its table row, the overlay over the films tab, the my-tickets tab, and the
// hearts over a couple seat.

#include "tests/cinema/MovieFilmsFixture.h"

#include "src/cinema/core/TLMovieTabBarC.h"
#include "src/cinema/orders/EmitterView.h"
#include "src/cinema/orders/TLMyMoiveTodayOrderView.h"
#include "src/cinema/orders/TLMyMovieVC.h"
#include "src/cinema/orders/TLOrderListModel.h"
#include "src/cinema/orders/TLSubmitOrderParam.h"
#include "src/cinema/orders/TLTodayMyMovieCell.h"
#include "src/cinema/orders/TLWodeDianYingPiaoXinXiView.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Clock.h"
#include "platform/core/Clock.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/CAEmitterLayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIView.h"

namespace {

// Makes an order with a single product line. A caller varies the order ID, the seat text and the
// ticket code; the other fields are fixed so that the tests can state exact strings. The fixed
// showtime, 2026-12-18 19:30, is the one the clock is moved around. Pass an empty code for a
// ticket that has none.
Ref<TLOrderListItem> ticketOrder(const std::string& id, const std::string& seats, const std::string& code = "7788")
{
    auto line = std::make_shared<TLProductitem>();
    line->cinemaName = "途洛影城";
    line->productName = "长安夜行";
    line->foretellShowDate = "2026-12-18 19:30:00";
    line->hallName = "3号厅";
    line->seatName = seats;
    line->ticketCode = code;
    auto order = std::make_shared<TLOrderListItem>();
    order->orderID = id;
    order->productList = { line };
    return order;
}

// Orders O0, O1 and so on, alike but for their IDs, so their cards come out equally tall. A count
// of 0 gives an empty list.
std::vector<Ref<TLOrderListItem>> ticketOrders(size_t count)
{
    std::vector<Ref<TLOrderListItem>> orders;
    for (size_t index = 0; index < count; ++index)
        orders.push_back(ticketOrder("O" + std::to_string(index), "5排8座"));
    return orders;
}

}

// Seconds since 1970 of a local time.
double ticketClockAt(const char* text)
{
    // The text must match the pattern in full, because the parsed date is used without a null
    // check. The fixed locale keeps regional settings out of the parsing.
    NSDateFormatter formatter;
    formatter.setLocale("en_US");
    formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
    return formatter.dateFromString(text)->timeIntervalSince1970();
}

// Keeps the showtime still and moves the clock. The day is named by calendar date and not by hours
// left: at 00:10 on the 18th the show is 19 h 20 min away and is 今日, while at 23:50 on the 17th it
// is 19 h 40 min away and is already 明天.
TEST(TLWodeDianYingPiaoXinXiView, TheShowtimeNamesItsDayFromThePhonesToday)
{
    struct Case {
        const char* now;
        const char* named;
    };
    // The last two rows lie just outside the named days. Three days ahead has no name, so the date
    // is written out. At 00:05 on the 19th the show began only 4 h 35 min ago, yet it belongs to
    // yesterday and also gets its date.
    const Case cases[] = {
        { "2026-12-18 00:10:00", "今日 19:30" },
        { "2026-12-17 23:50:00", "明天 19:30" },
        { "2026-12-16 08:00:00", "后天 19:30" },
        { "2026-12-15 08:00:00", "12月18日 19:30" },
        { "2026-12-19 00:05:00", "12月18日 19:30" },
    };
    auto card = std::make_shared<TLWodeDianYingPiaoXinXiView>();
    card->initWithFrame(CGRectMake(0, 0, 320, 220));
    for (const auto& row : cases) {
        SCOPED_TRACE(row.now);
        // The clock has to be set before the card is filled. The same card serves all rows, so
        // this also shows that refilling replaces the earlier day name.
        Clock::useManual(ticketClockAt(row.now));
        card->setContent(ticketOrder("O1", "5排8座"));
        EXPECT_EQ(card->timeLabel->text(), row.named);
    }
    // The clock is switched through static calls, so a manual time left here would reach the tests
    // that follow.
    Clock::useReal();
}

// The first card is the yardstick: its height is compared with that of a card with many seats and,
// at the end, with the height the table cell returns for the same order.
TEST(TLWodeDianYingPiaoXinXiView, FillsFromTheFirstLineAndGrowsWithALongSeatList)
{
    Clock::useManual(ticketClockAt("2026-12-18 12:00:00"));
    auto card = std::make_shared<TLWodeDianYingPiaoXinXiView>();
    card->initWithFrame(CGRectMake(0, 0, 320, 220));
    card->setContent(ticketOrder("O1", "5排8座"));
    EXPECT_EQ(card->titleLabel->text(), "途洛影城");
    EXPECT_EQ(card->titleLabel->frame().origin.y, 10);
    EXPECT_EQ(card->nameLabel->text(), "长安夜行");
    EXPECT_EQ(card->timeLabel->text(), "今日 19:30");
    EXPECT_EQ(card->addressLabel->text(), "3号厅");
    EXPECT_EQ(card->partnerNameLabel->text(), "兑换码：7788");
    double shortHeight = card->frame().size.height;
    // The height comes from the content: the card ends where its foot ends, and the back image
    // ends exactly where the foot begins. Text that makes the middle taller must therefore move
    // the foot and the card's lower edge with it.
    EXPECT_EQ(shortHeight, CGRectGetMaxY(card->footView->frame()));
    EXPECT_EQ(CGRectGetMaxY(card->backImageView->frame()), card->footView->frame().origin.y);

    auto longCard = std::make_shared<TLWodeDianYingPiaoXinXiView>();
    longCard->initWithFrame(CGRectMake(0, 0, 320, 220));
    // Eight seats do not fit the height that one seat needs, so the label wraps and the growth has
    // to reach the foot and the card. The empty code leaves the bare prefix in its label.
    longCard->setContent(ticketOrder("O2", "5排8座 5排9座 5排10座 5排11座 5排12座 5排13座 5排14座 5排15座", ""));
    EXPECT_GT(longCard->numberLabel->frame().size.height, card->numberLabel->frame().size.height);
    EXPECT_GT(longCard->frame().size.height, shortHeight);
    EXPECT_EQ(longCard->frame().size.height, CGRectGetMaxY(longCard->footView->frame()));
    EXPECT_EQ(longCard->partnerNameLabel->text(), "兑换码：");

    // A date without a time of day reads as midnight. With the clock at noon that moment is twelve
    // hours past, but the day is still 今日.
    auto dayOnly = ticketOrder("O3", "1排1座");
    dayOnly->productList[0]->foretellShowDate = "2026-12-18";
    card->setContent(dayOnly);
    EXPECT_EQ(card->timeLabel->text(), "今日 00:00");

    auto cell = std::make_shared<TLTodayMyMovieCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "TLTodayMyMovieCell");
    // The cell returns the height its row needs, which must equal the height of the bare card for
    // the same order.
    EXPECT_EQ(cell->setContent(ticketOrder("O1", "5排8座")), shortHeight);
    // Nothing is checked after this call; it only has to run on a filled cell.
    cell->setBackgroundViewColor(UIColor::redColor());
    Clock::useReal();
}

class TodayOrderOverlayTest : public MovieFilmsFixture { };

// The two cases sit on either side of the limit. Five orders give three cards and the hint, and
// three orders give the same three cards without it, so a full strip alone does not bring the
// hint.
TEST_F(TodayOrderOverlayTest, ShowsAtMostThreeCardsAndTheHintOnlyBeyondThem)
{
    struct Case {
        size_t orders;
        bool hint;
    };
    for (auto row : { Case { 5, true }, Case { 3, false } }) {
        SCOPED_TRACE(row.orders);
        auto overlay = std::make_shared<TLMyMoiveTodayOrderView>();
        overlay->initWithOrders(ticketOrders(row.orders));
        // No frame was passed in: the overlay takes the window's bounds by itself, which needs the
        // fixture's window to be in place first.
        EXPECT_EQ(overlay->frame(), window->bounds());
        auto strip = overlay->orderScrollView;
        ASSERT_TRUE(strip);
        // The strip is centred in a window 568 high: (568 - 220) / 2 = 174. Its content is three
        // pages of 320, so paging stops with one card filling the width.
        EXPECT_EQ(strip->frame(), CGRectMake(0, (568 - 220) / 2, 320, 220));
        EXPECT_EQ(strip->contentSize(), CGSizeMake(960, 220));
        EXPECT_TRUE(strip->pagingEnabled);
        EXPECT_EQ(UIDriver::findAllByClass(strip, "TLWodeDianYingPiaoXinXiView").size(), 3u);
        auto hint = UIDriver::findByText(strip, "更多订单请到“我的”查看");
        EXPECT_EQ(static_cast<bool>(hint), row.hint);
        if (hint) {
            // The content ends at 960 and the hint starts 15 points beyond it, so it comes into
            // sight only when the strip is pulled past its last card.
            EXPECT_EQ(hint->frame().origin.x, 975);
        }
    }

    // With no orders there is no strip at all, so code that uses orderScrollView has to allow for
    // null.
    auto empty = std::make_shared<TLMyMoiveTodayOrderView>();
    empty->initWithOrders({});
    EXPECT_FALSE(empty->orderScrollView);
    EXPECT_EQ(empty->subviews().size(), 1u);

    // The strip takes the height of its tallest card.
    auto orders = ticketOrders(2);
    // Sixty characters in the third order, still within the three cards shown, make one card
    // taller than the others.
    orders.push_back(ticketOrder("O9", std::string(60, '8')));
    auto tall = std::make_shared<TLMyMoiveTodayOrderView>();
    tall->initWithOrders(orders);
    auto cards = UIDriver::findAllByClass(tall->orderScrollView, "TLWodeDianYingPiaoXinXiView");
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_GT(cards[2]->frame().size.height, 220);
    EXPECT_EQ(tall->orderScrollView->frame().size.height, cards[2]->frame().size.height);
    // The top edge stays at 174, worked out from the usual 220, so a taller strip grows downwards
    // and is not centred again.
    EXPECT_EQ(tall->orderScrollView->frame().origin.y, (568 - 220) / 2);
}

TEST_F(TodayOrderOverlayTest, OpensDimmedAndOnlyATapOutsideTheBandClosesIt)
{
    auto screen = std::make_shared<SBViewController>();
    push(screen);
    auto overlay = std::make_shared<TLMyMoiveTodayOrderView>();
    overlay->initWithOrders(ticketOrders(2));
    overlay->show(screen->view());
    EXPECT_EQ(overlay->superview(), screen->view());
    // Half a second on the clock brings the overlay to its final state: the backdrop at 0.7 and
    // the strip at its natural scale, which a transform with a = 1 means.
    Clock::advance(0.5);
    EXPECT_EQ(overlay->backBtn->backgroundColor()->alpha(), 0.7);
    EXPECT_EQ(overlay->orderScrollView->transform().a, 1);

    // The strip covers y from 174 to 394. The tap at 300 falls inside and leaves the overlay up;
    // 100 lies above the band and 500, used further down, below it, and both close it.
    ASSERT_TRUE(UIDriver::tapAt(overlay, CGPointMake(160, 300)));
    EXPECT_EQ(overlay->superview(), screen->view());
    ASSERT_TRUE(UIDriver::tapAt(overlay, CGPointMake(160, 100)));
    EXPECT_FALSE(overlay->superview());

    // Built once, shown again as built.
    overlay->show(screen->view());
    EXPECT_EQ(overlay->superview(), screen->view());
    ASSERT_TRUE(UIDriver::tapAt(overlay, CGPointMake(160, 500)));
    EXPECT_FALSE(overlay->superview());
}

TEST(EmitterView, ItsLayerEmitsRedHeartsFromAPoint)
{
    auto view = std::make_shared<EmitterView>();
    view->initWithFrame(CGRectMake(0, 0, 30, 30));
    EXPECT_EQ(std::string(EmitterView::layerClass()), "CAEmitterLayer");
    // The emitter is the view's own backing layer, chosen through layerClass, and fireEmitter is
    // that same object and not a sublayer. Resizing the view therefore resizes the emitter.
    auto layer = std::dynamic_pointer_cast<CAEmitterLayer>(view->layer());
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer, view->fireEmitter);
    EXPECT_EQ(layer->emitterSize, CGSizeMake(1, 1));
    EXPECT_EQ(layer->emitterShape, "point");
    EXPECT_EQ(layer->renderMode, "unordered");
    ASSERT_EQ(layer->emitterCells.size(), 1u);
    auto& fire = *layer->emitterCells[0];
    EXPECT_EQ(fire.name, "fire");
    // Twenty hearts a second, each living half a second on average, keep about ten in the air at
    // once.
    EXPECT_EQ(fire.birthRate, 20);
    EXPECT_EQ(fire.lifetime, 0.5f);
    EXPECT_EQ(fire.lifetimeRange, 0.5f);
    ASSERT_TRUE(fire.color);
    // Colours are compared by value, so the cell need not hold the very object that redColor
    // returns.
    EXPECT_EQ(*fire.color, *UIColor::redColor());
    EXPECT_TRUE(fire.contents);
    EXPECT_EQ(fire.velocity, 50);
    EXPECT_EQ(fire.velocityRange, 5);
    EXPECT_EQ(fire.emissionRange, 4);
    // Exact equality with 0.3 and 0.001 holds only while these fields are doubles; kept as floats
    // they would round to other values.
    EXPECT_EQ(fire.scale, 0.3);
    EXPECT_EQ(fire.scaleSpeed, 0.001);
    EXPECT_EQ(fire.spin, 1);
    // Geometry still lives in the layer.
    EXPECT_EQ(view->frame(), CGRectMake(0, 0, 30, 30));
}

// Opens the whole tab bar and steps to its third tab, so the tests work on the ticket tab inside
// its real navigation stack. root is the tab bar and tab is the ticket screen itself.
class MyTicketsTabTest : public MovieFilmsFixture {
protected:
    void SetUp() override
    {
        MovieFilmsFixture::SetUp();
        // The listed properties are the ones whose assignment is logged, which lets a test check
        // what a row passes to the screen it opens. The replacement has to happen before a row is
        // selected.
        ScreenStandIns::replaceScreen("TLXuanZuoDetailVC", { "orderID" });
        ScreenStandIns::replaceScreen("TLXuanZuoOrderVC", {});
        ScreenStandIns::replaceScreen("TLDuiHuanQuanOrderVC", {});
        logIn("P1");
        root = std::make_shared<TLMovieTabBarC>();
        push(root);
        root->jumpToIndex(2);
        // The switch of tabs must be over and the window laid out before the table is questioned.
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
        auto stack = std::dynamic_pointer_cast<UINavigationController>(root->viewControllers().at(2));
        tab = std::dynamic_pointer_cast<TLMyMovieVC>(stack->viewControllers().front());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use tab
        // without checking it.
        ASSERT_TRUE(tab);
        // Drops what was logged while the tab bar opened, so each test's log begins with its own
        // first screen.
        ScreenStandIns::reset();
    }
    void TearDown() override
    {
        MovieFilmsFixture::TearDown();
        ScreenStandIns::restoreReplaced();
    }

    // Asks the tab for row 0 of each section directly, so rows out of sight are listed too. A
    // ticket row is reported as "card"; its label may be missing, and is not read in that case.
    // The others give the text of the label tagged 1001.
    std::vector<std::string> rowTitles()
    {
        std::vector<std::string> titles;
        auto table = tab->myMovieTableView;
        for (long section = 0; section < table->numberOfSections(); ++section) {
            auto cell = tab->tableViewCellForRowAtIndexPath(*table, NSIndexPath::indexPathForRow(0, section));
            auto title = std::dynamic_pointer_cast<UILabel>(cell->contentView()->viewWithTag(1001));
            titles.push_back(std::dynamic_pointer_cast<TLTodayMyMovieCell>(cell) ? "card" : title->text());
        }
        return titles;
    }

    Ref<TLMovieTabBarC> root;
    Ref<TLMyMovieVC> tab;
};

TEST_F(MyTicketsTabTest, ThreeFixedRowsFollowTodaysCardsAndOpenTheirScreens)
{
    EXPECT_EQ(rowTitles(), (std::vector<std::string> { "选座票订单", "兑换券订单", "想看的电影" }));
    auto table = tab->myMovieTableView;
    EXPECT_EQ(table->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)).size.height, 45);
    EXPECT_EQ(table->contentInset().bottom, 49);
    EXPECT_TRUE(UIDriver::findByText(tab->view(), "我的"));

    // Each order becomes a section of its own ahead of the fixed rows: the cards take sections 0
    // and 1, and the seat orders move from section 0 to 2.
    tab->setTodayOrdersArray({ ticketOrder("O1", "5排8座"), ticketOrder("O2", "5排9座", "") });
    window->layoutIfNeeded();
    EXPECT_EQ(rowTitles(), (std::vector<std::string> { "card", "card", "选座票订单", "兑换券订单", "想看的电影" }));
    auto withCode = table->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)).size.height;
    auto withoutCode = table->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 1)).size.height;
    // The missing code takes 41 points off the row: 138 + 59 + 18 = 215 without it and 256 with
    // it.
    EXPECT_EQ(withCode - withoutCode, 41);
    EXPECT_EQ(withoutCode, 138 + 59 + 18);

    // Section 1 must pass on the second order's ID, O2. The opened screen is popped and the
    // transition finished before the next row is selected, so that selection starts from the
    // ticket tab again.
    ASSERT_TRUE(UIDriver::selectRow(table, NSIndexPath::indexPathForRow(0, 1)));
    UIViewController::finishTransitionsInFlight();
    tab->navigationController()->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    ASSERT_TRUE(UIDriver::selectRow(table, NSIndexPath::indexPathForRow(0, 2)));
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> {
            "TLXuanZuoDetailVC init", "TLXuanZuoDetailVC.orderID=O2", "TLXuanZuoOrderVC init" }));
    ASSERT_EQ(ScreenStandIns::madeScreens().size(), 2u);
    // The screens go on the tab's own navigation stack, not on the outer one that holds the tab
    // bar.
    EXPECT_EQ(ScreenStandIns::madeScreens()[1]->navigationController(), tab->navigationController());
}

TEST_F(MyTicketsTabTest, HeadersDoNotStickAndBackClosesTheWholeModule)
{
    auto table = tab->myMovieTableView;
    // Up to 20 points the top inset cancels the offset, so 10 gives -10; beyond that it stops, so
    // 50 gives -20. The table carries its state from one case to the next, so the pull to -30
    // starts with the inset already at -20.
    for (auto [offset, top] : { std::pair { 10.0, -10.0 }, std::pair { 50.0, -20.0 }, std::pair { -30.0, -20.0 } }) {
        SCOPED_TRACE(offset);
        tab->scrollViewDidScroll(*table);
        table->setContentOffset(CGPointMake(0, offset));
        tab->scrollViewDidScroll(*table);
        EXPECT_EQ(table->contentInset().top, top);
        EXPECT_EQ(table->contentInset().bottom, 49);
    }

    ASSERT_TRUE(UIDriver::tap(tab->superNavBarView->btnLeft()));
    UIViewController::finishTransitionsInFlight();
    // The back button acts on the outer stack: the tab bar goes with all its tabs and one
    // controller is left.
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(MyTicketsTabTest, TheRetryAsksTodaysIssuedTicketsAndShowsTheirCards)
{
    // The line has neither a showtime nor a ticket code, so this also passes an order with missing
    // fields through to a card.
    answer("order_getList", [](const Json&) {
        return success(
            { { "list",
                  { { { "orderID", "O1" }, { "orderStatus", 5 },
                      { "productList", { { { "cinemaName", "途洛影城" }, { "seatName", "5排8座" } } } } } } },
                { "page", { { "pageIndex", 1 }, { "pageSize", 1000 }, { "recordCount", 1 } } } });
    });
    // The films tab has asked its own on appearing; the tab asks only from the retry.
    settle();
    auto before = sent("order_getList").size();
    // The flag is set by hand ahead of the refresh call, in place of a tap on the reload button.
    tab->reLoadButtonClicked = true;
    tab->noNetReflash();
    settle();
    // The new variable hides the fixture's method of the same name within its own initialiser,
    // hence the explicit this.
    auto sent = this->sent("order_getList");
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent.back()["orderStatus"], 5);
    EXPECT_EQ(sent.back()["userID"], "P1");
    ASSERT_EQ(tab->todayOrdersArray.size(), 1u);
    window->layoutIfNeeded();
    EXPECT_TRUE(UIDriver::findByText(tab->view(), "途洛影城"));
}
