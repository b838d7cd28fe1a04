// The seat canvas: couple seats and broken pairs, what is drawn, taps turned into seats, and the seat limit; the seat
// map around it: row numbers, the viewport and its overview.

#include "tests/cinema/MovieFilmsFixture.h"

#include "src/cinema/api/TLZuoWeiListModel.h"
#include "src/cinema/seats/TLDrawView.h"
#include "src/cinema/seats/TLThirdXuanZuoNewView.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"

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

class SeatMapViewTest : public SeatMapTest {
protected:
    // Twenty seats across (a canvas 903 points wide) and rows 1, 2 and 4 filled: row 3 is an aisle.
    Ref<TLThirdXuanZuoNewView> map(std::vector<std::string>* picks = nullptr)
    {
        auto model = std::make_shared<TLZuoWeiListModel>();
        model->hangNums = 20;
        model->lieNums = 4;
        for (int y : { 1, 2, 4 })
            for (int x = 1; x <= 20; ++x)
                model->itemArray.push_back(seatAt(x, y));
        auto view = std::make_shared<TLThirdXuanZuoNewView>();
        view->initWithFrame(CGRectMake(0, 0, 320, 400), model, [this] { ++loads; });
        if (picks) {
            view->selectZuoWeiBlock = [picks](const Ref<TLZuoWeiListItem>& seat) { picks->push_back(seat->seatID); };
            view->cancelSelectZuoWeiBlock
                = [picks](const Ref<TLZuoWeiListItem>& seat) { picks->push_back("-" + seat->seatID); };
        }
        window->addSubview(view);
        window->layoutIfNeeded();
        return view;
    }
    static std::string rowLabel(const Ref<TLThirdXuanZuoNewView>& view, int row)
    {
        auto label = std::dynamic_pointer_cast<UILabel>(view->boundsView->viewWithTag(9999 + row));
        return label ? label->text() : "(none)";
    }

    int loads { 0 };
};

TEST_F(SeatMapViewTest, RowNumbersSkipAislesAndTheHallFitsTheScreenWidth)
{
    auto view = map();
    EXPECT_EQ((std::vector<std::string> { rowLabel(view, 1), rowLabel(view, 2), rowLabel(view, 3), rowLabel(view, 4) }),
        (std::vector<std::string> { "1", "2", " ", "3" }));
    EXPECT_EQ(view->boundsView->frame().size.width, 25);

    auto& viewport = *view->ssMiniMeView;
    ASSERT_EQ(view->backView->bounds().size.width, 903);
    Clock::advance(0.5);
    double fit = (320.0 - 25) / 903;
    EXPECT_NEAR(viewport.scrollView->minimumZoomScale, fit, 1e-9);
    EXPECT_NEAR(viewport.scrollView->zoomScale(), fit, 1e-9);
    // The overview sits in the top right corner, a ratio'th of the hall, and fades after a second.
    float ratio = (903.0f / 150.0f + 260.0f / 100.0f) / 2.0f;
    EXPECT_FLOAT_EQ(viewport.ratio, ratio);
    EXPECT_NEAR(CGRectGetMaxX(viewport.miniMe->frame()), 320, 1e-9);
    EXPECT_NEAR(viewport.miniMe->frame().size.width, 903 / ratio, 1e-3);
    EXPECT_FALSE(viewport.miniMe->isHidden());
    Clock::advance(1);
    EXPECT_TRUE(viewport.miniMe->isHidden());
    EXPECT_DOUBLE_EQ(viewport.miniMe->alpha(), 0.8);
    // The overview's picture draws the seats: the screen hears it once.
    EXPECT_EQ(loads, 1);
    UIDriver::drawing(view->backView);
    EXPECT_EQ(loads, 1);
    // The overview's picture is the hall itself, drawn as it stands.
    EXPECT_EQ(viewport.miniMeImageView->image()->snapshotView(), view->backView);
}

TEST_F(SeatMapViewTest, TheStripFollowsScrollAndZoomAndTheOverviewJumpsHome)
{
    auto view = map();
    Clock::advance(2);
    auto scroll = view->ssMiniMeView->scrollView;
    scroll->setZoomScale(1);
    ASSERT_TRUE(UIDriver::scrollTo(scroll, CGPointMake(100, 30)));
    EXPECT_EQ(view->boundsView->frame().origin.y, -30);
    scroll->setZoomScale(0.5);
    EXPECT_DOUBLE_EQ(view->boundsView->frame().size.height, scroll->contentSize().height - 25);
    auto label = std::dynamic_pointer_cast<UILabel>(view->boundsView->viewWithTag(10000));
    ASSERT_TRUE(label);
    EXPECT_DOUBLE_EQ(label->font()->pointSize(), 8);

    // The indicator marks the visible part; touching the box goes back to the top left corner.
    auto& viewport = *view->ssMiniMeView;
    viewport.miniMe->setHidden(false);
    viewport.miniMe->setAlpha(0.8);
    EXPECT_NEAR(viewport.miniMeIndicator->frame().origin.y, scroll->contentOffset().y / viewport.ratio / 0.5, 1e-6);
    ASSERT_TRUE(UIDriver::tapAt(viewport.miniMe, CGPointMake(5, 5)));
    EXPECT_EQ(scroll->contentOffset(), CGPointMake(0, 0));
}

TEST_F(SeatMapViewTest, PicksReachTheScreenShowingTheOverviewAndDragsStopTaps)
{
    setMaximum("4");
    std::vector<std::string> picks;
    auto view = map(&picks);
    Clock::advance(2);
    auto& viewport = *view->ssMiniMeView;
    ASSERT_TRUE(viewport.miniMe->isHidden());
    ASSERT_TRUE(UIDriver::tapAt(view->backView, centreOf(1, 1)));
    // The first tap zooms the hall to its natural size; a pick shows the overview for two seconds.
    Clock::advance(0.5);
    EXPECT_DOUBLE_EQ(viewport.scrollView->zoomScale(), 1);
    EXPECT_EQ(picks, std::vector<std::string> { "1-1" });
    EXPECT_TRUE(viewport.isMapShowing);
    EXPECT_FALSE(viewport.miniMe->isHidden());
    Clock::advance(1.6);
    EXPECT_FALSE(viewport.isMapShowing);
    EXPECT_TRUE(viewport.miniMe->isHidden());
    ASSERT_TRUE(UIDriver::scrollTo(viewport.scrollView, CGPointMake(0, 0)));
    tapSeat(view->backView, 1, 1);
    EXPECT_EQ(picks, (std::vector<std::string> { "1-1", "-1-1" }));

    // While a drag runs seat taps are off; a drag that ends without gliding turns them on again.
    view->enlargedViewWillBeginDragging(viewport, *viewport.scrollView);
    EXPECT_FALSE(view->backView->canClick);
    EXPECT_FALSE(viewport.miniMe->isHidden());
    view->enlargedViewDidEndDragging(viewport, *viewport.scrollView, true);
    EXPECT_FALSE(view->backView->canClick);
    view->enlargedViewDidEndDecelerating(viewport, *viewport.scrollView);
    EXPECT_TRUE(view->backView->canClick);
    EXPECT_TRUE(viewport.miniMe->isHidden());
}

TEST_F(SeatMapViewTest, ZoomingInFromTheTopKeepsTheFirstRowInTheMap)
{
    // A hall taller than the map: zoomed about the middle of what shows, its first rows went above the map.
    auto model = std::make_shared<TLZuoWeiListModel>();
    model->hangNums = 20;
    model->lieNums = 12;
    for (int y = 1; y <= 12; ++y)
        for (int x = 1; x <= 20; ++x)
            model->itemArray.push_back(seatAt(x, y));
    auto view = std::make_shared<TLThirdXuanZuoNewView>();
    view->initWithFrame(CGRectMake(0, 0, 320, 400), model, [] {});
    window->addSubview(view);
    window->layoutIfNeeded();
    Clock::advance(2);
    auto scroll = view->ssMiniMeView->scrollView;
    ASSERT_TRUE(UIDriver::tapAt(view->backView, centreOf(10, 6)));
    Clock::advance(0.5);
    EXPECT_DOUBLE_EQ(scroll->zoomScale(), 1);
    EXPECT_GT(scroll->contentOffset().x, 0);
    EXPECT_EQ(scroll->contentOffset().y, 0);
    // Row 1's seats and its number lie inside the map, from its top edge down.
    auto seat = view->backView->convertRectToView(CGRectMake(0, 0, 40, 40), view);
    EXPECT_GE(seat.origin.y, 0);
    auto number = view->boundsView->viewWithTag(10000);
    ASSERT_TRUE(number);
    EXPECT_GE(number->convertRectToView(number->bounds(), view).origin.y, 0);

    // Pinched out to a hall taller than the map and scrolled down it, a zoom keeps the middle: the person chose what
    // to see.
    scroll->setZoomScale(0.8);
    ASSERT_TRUE(UIDriver::scrollTo(scroll, CGPointMake(0, 30)));
    view->enlargeScllorView();
    EXPECT_GT(scroll->contentOffset().y, 30);
}

TEST_F(SeatMapViewTest, ACanvasWithoutWidthGivesABareViewport)
{
    auto empty = std::make_shared<UIView>();
    empty->initWithFrame(CGRectMake(0, 0, 0, 100));
    auto viewport = std::make_shared<SSUIViewMiniMe>();
    viewport->initWithView(empty, 10, CGRectMake(0, 0, 25, 400), {});
    EXPECT_FALSE(viewport->scrollView);
    EXPECT_FALSE(viewport->miniMe);
}
