// The seat canvas: couple seats and broken pairs, what is drawn, taps turned into seats, and the seat limit.

#include "tests/cinema/MovieFilmsFixture.h"

#include "src/cinema/api/TLZuoWeiListModel.h"
#include "src/cinema/seats/TLDrawView.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/UIControl.h"

namespace {

Ref<TLZuoWeiListItem> seatAt(int x, int y, int type = 1, int status = 1, int lock = 0)
{
    auto seat = std::make_shared<TLZuoWeiListItem>();
    seat->seatX = x;
    seat->seatY = y;
    seat->seatID = TLDrawView::seatKey(x, y);
    seat->seatType = type;
    seat->seatStatus = status;
    seat->seatLock = lock;
    return seat;
}

// The map that holds the canvas, as a log of what it hears.
class SeatMapRecorder : public NSObject, public TLDrawViewDelegate {
    TULO_OBJECT(SeatMapRecorder, NSObject)
public:
    void selectZuoWei(const Ref<TLZuoWeiListItem>& seat) override { log.push_back("select " + seat->seatID); }
    void cancelSelectZuoWei(const Ref<TLZuoWeiListItem>& seat) override { log.push_back("cancel " + seat->seatID); }
    void finishLoadView() override { log.push_back("loaded"); }
    void enlargeScllorView() override { log.push_back("zoom"); }

    std::vector<std::string> log;
};

}

class SeatMapTest : public MovieFilmsFixture {
protected:
    void SetUp() override
    {
        MovieFilmsFixture::SetUp();
        // The app's window, where the limit's notice shows, made before the test's window takes the front again.
        toastWindow = ClassRegistry::shared().perform("TPTabBarManager", "delegateWindow", {}).objectAs<UIView>();
        window->makeKeyAndVisible();
    }

    Ref<TLDrawView> canvas(const std::vector<Ref<TLZuoWeiListItem>>& seats, int hangNums, int lieNums)
    {
        auto view = std::make_shared<TLDrawView>();
        view->initWithFrame(CGRectMake(0, 0, 0, 0), seats, hangNums, lieNums);
        view->delegate = std::static_pointer_cast<TLDrawViewDelegate>(recorder);
        window->addSubview(view);
        window->layoutIfNeeded();
        recorder->log.clear();
        return view;
    }
    static void setMaximum(const char* maximum)
    {
        TLBTool::setNSUserDefaultsValue(Json { { "MovieShareMessage_SeatMaxKey", maximum } }, "MovieTotailSystemSet");
    }
    static CGPoint centreOf(int x, int y)
    {
        auto cell = TLDrawView::cellOf(x, y);
        return CGPointMake(CGRectGetMidX(cell), CGRectGetMidY(cell));
    }
    void tapSeat(const Ref<TLDrawView>& view, int x, int y)
    {
        ASSERT_TRUE(UIDriver::tapAt(view, centreOf(x, y)));
        // Apart enough not to make a double tap, and past the limit's notice.
        Clock::advance(2);
    }

    // Waits for a pair's images, which change after a hop through a background queue.
    static void settleImages(const std::function<bool()>& done) { ASSERT_TRUE(TestSupport::runUntil(done)); }

    Ref<SeatMapRecorder> recorder { std::make_shared<SeatMapRecorder>() };
    Ref<UIView> toastWindow;
};

TEST_F(SeatMapTest, CoupleSeatsMakePairButtonsAndBrokenPairsTurnSingle)
{
    struct Case {
        int hangNums;
        std::vector<int> types;
        size_t buttons;
    };
    // Two left halves side by side and a right half: the parity of hangNums − x decides the second one.
    for (const auto& row : { Case { 10, { 1, 1, 1 }, 0 }, Case { 11, { 1, 2, 3 }, 1 } }) {
        SCOPED_TRACE(row.hangNums);
        std::vector<Ref<TLZuoWeiListItem>> seats { seatAt(3, 1, 2), seatAt(4, 1, 2), seatAt(5, 1, 3) };
        auto view = canvas(seats, row.hangNums, 2);
        EXPECT_EQ((std::vector<int> { seats[0]->seatType, seats[1]->seatType, seats[2]->seatType }), row.types);
        ASSERT_EQ(view->pairButtons.size(), row.buttons);
        if (row.buttons) {
            EXPECT_EQ(view->pairButtons[0]->frame(), CGRectMake(3 * 43, 0, 83, 40));
            EXPECT_EQ(view->pairButtons[0]->rightZuoWei, seats[2]);
        }
        view->removeFromSuperview();
    }

    // A left half with a single seat beside it pairs with it; one without a neighbour is a single seat.
    std::vector<Ref<TLZuoWeiListItem>> seats { seatAt(1, 1, 2), seatAt(2, 1, 1), seatAt(6, 1, 2), seatAt(1, 2, 2, 2),
        seatAt(2, 2, 3) };
    auto view = canvas(seats, 6, 2);
    ASSERT_EQ(view->pairButtons.size(), 2u);
    EXPECT_EQ(seats[2]->seatType, 1);
    EXPECT_EQ(view->pairButtons[1]->type, 3);
    EXPECT_FALSE(view->pairButtons[1]->userInteractionEnabled);
    EXPECT_EQ(view->frame().size, CGSizeMake(7 * 43, 2 * 40 + 100));
}

TEST_F(SeatMapTest, DrawsOnlySingleSeatsPresentInTheGridByTheirState)
{
    std::vector<Ref<TLZuoWeiListItem>> seats { seatAt(1, 1), seatAt(2, 1, 1, 2), seatAt(3, 1, 1, 1, 1), seatAt(1, 3, 2),
        seatAt(2, 3, 3), seatAt(200, 1), seatAt(1, 500) };
    auto view = canvas(seats, 100000, 3);
    EXPECT_EQ(view->hangNums, 100);
    EXPECT_EQ(view->lieNums, 3);
    auto drawn = UIDriver::drawing(view);
    std::vector<CGRect> onSale;
    std::vector<CGRect> taken;
    auto free = UIImage::imageNamed("movie_zuowei1.png");
    for (auto& command : drawn)
        if (command.kind == CGDrawCommand::Kind::DrawImage)
            (command.image && command.image->size() == free->size() && command.rect == TLDrawView::cellOf(1, 1) ? onSale
                                                                                                                : taken)
                .push_back(command.rect);
    EXPECT_EQ(onSale, std::vector<CGRect> { TLDrawView::cellOf(1, 1) });
    EXPECT_EQ(taken, (std::vector<CGRect> { TLDrawView::cellOf(2, 1), TLDrawView::cellOf(3, 1) }));
    EXPECT_EQ(recorder->log, std::vector<std::string> { "loaded" });
}

TEST_F(SeatMapTest, TapsPickSeatsUnderTheLimitAndTheMarginsPickNothing)
{
    setMaximum("2");
    std::vector<Ref<TLZuoWeiListItem>> seats { seatAt(1, 1), seatAt(2, 1), seatAt(3, 1), seatAt(4, 1, 1, 2),
        seatAt(1, 2, 2), seatAt(2, 2, 3) };
    auto view = canvas(seats, 4, 2);
    // 3 points below the row's top, and in the gap after a seat.
    for (auto point : { CGPointMake(20, 3), CGPointMake(41.5, 20), centreOf(4, 1) }) {
        ASSERT_TRUE(UIDriver::tapAt(view, point));
        Clock::advance(2);
    }
    EXPECT_TRUE(recorder->log.empty());

    // The first tap on a seat that can be picked zooms the map.
    tapSeat(view, 1, 1);
    EXPECT_EQ(recorder->log, (std::vector<std::string> { "zoom", "select 1-1" }));
    EXPECT_TRUE(seats[0]->iselect);
    EXPECT_EQ(view->imageViewDic.size(), 1u);
    // With one of two seats taken a pair does not fit; another single seat does, a third does not.
    ASSERT_TRUE(UIDriver::tap(view->pairButtons[0]->actionView));
    EXPECT_TRUE(UIDriver::findByText(toastWindow, "亲！最多选2个座位呦^_^"));
    Clock::advance(2);
    EXPECT_FALSE(seats[4]->iselect);
    tapSeat(view, 2, 1);
    tapSeat(view, 3, 1);
    EXPECT_EQ(view->getSeatnums(), 2);
    EXPECT_FALSE(seats[2]->iselect);
    tapSeat(view, 1, 1);
    EXPECT_EQ(recorder->log, (std::vector<std::string> { "zoom", "select 1-1", "select 2-1", "cancel 1-1" }));
    EXPECT_EQ(view->imageViewDic.size(), 1u);
}

TEST_F(SeatMapTest, TheLimitDecidesSinglesAndPairs)
{
    struct Case {
        const char* maximum;
        long singles; // Single seats picked before the refusal.
        bool pairAfterOneSingle;
    };
    for (const auto& row : { Case { "0", 0, false }, Case { "2", 2, false }, Case { "4", 4, true } }) {
        SCOPED_TRACE(row.maximum);
        setMaximum(row.maximum);
        recorder->log.clear();
        std::vector<Ref<TLZuoWeiListItem>> seats;
        for (int x = 1; x <= 5; ++x)
            seats.push_back(seatAt(x, 1));
        seats.push_back(seatAt(1, 2, 2));
        seats.push_back(seatAt(2, 2, 3));
        auto view = canvas(seats, 5, 2);
        for (int x = 1; x <= 5; ++x)
            tapSeat(view, x, 1);
        EXPECT_EQ(view->getSeatnums(), row.singles);
        // The first tap zooms even when the seat is refused.
        ASSERT_FALSE(recorder->log.empty());
        EXPECT_EQ(recorder->log.front(), "zoom");
        for (int x = 1; x <= 5; ++x)
            if (seats[x - 1]->iselect)
                tapSeat(view, x, 1);
        tapSeat(view, 1, 1);
        ASSERT_TRUE(UIDriver::tap(view->pairButtons[0]->actionView));
        Clock::advance(2);
        EXPECT_EQ(seats[5]->iselect, row.pairAfterOneSingle);
        view->removeFromSuperview();
    }
}

TEST_F(SeatMapTest, AChosenPairReleasesLeftThenRight)
{
    setMaximum("4");
    std::vector<Ref<TLZuoWeiListItem>> seats { seatAt(1, 1, 2), seatAt(2, 1, 3) };
    auto view = canvas(seats, 2, 1);
    auto pair = view->pairButtons.at(0);
    ASSERT_TRUE(UIDriver::tap(pair->actionView));
    EXPECT_EQ(pair->actionView->tag, 1);
    // The hearts slide together, then the centre one pulses; the tap area waits for them.
    settleImages([&] { return !pair->actionView->isEnabled(); });
    Clock::advance(0.5);
    EXPECT_FALSE(pair->actionView->isEnabled());
    Clock::advance(1);
    EXPECT_TRUE(pair->actionView->isEnabled());
    EXPECT_FALSE(pair->centerImageView->isHidden());
    ASSERT_TRUE(UIDriver::tap(pair->actionView));
    EXPECT_EQ(
        recorder->log, (std::vector<std::string> { "zoom", "select 1-1", "select 2-1", "cancel 1-1", "cancel 2-1" }));
    EXPECT_EQ(view->getSeatnums(), 0);
    settleImages([&] { return pair->centerImageView->isHidden(); });
}
