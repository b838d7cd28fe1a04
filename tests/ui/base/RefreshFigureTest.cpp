/*
 * Drives the pull-to-refresh figure, a pull-down header and the load-more cell directly: each test
 * builds the view, calls its methods and then reads frames, layers, states and counters.
 * Animations and delayed calls get their time through Clock::advance, so a test can look at a
 * moment before, during or after the character's fall. Counters and recording delegates show
 * whether a load was started and how often. The skin test also works on a file in the cache
 * folder, whose contents decide whether the figure draws its own parts or shows a picture.
 */
#include "src/ui/base/TLFRefresh_20151030_View.h"

#include "src/ui/base/MBProfressHUD_SubLoadingView.h"
#include "src/ui/base/PullDownRefreshHeaderView.h"
#include "src/ui/base/TLFPiFuCatcheObj.h"
#include "src/ui/base/TLFReflashLunBoImagesView.h"
#include "src/ui/base/TLLoadMoreCell.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Clock.h"
#include "platform/core/Encoding.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/PropertyList.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

namespace {

// An 80-point figure as the general header makes it (a start callback, not special).
Ref<TLFRefresh_20151030_View> makeFigure(int& starts)
{
    auto figure = std::make_shared<TLFRefresh_20151030_View>();
    // The callback keeps a reference to the caller's counter, so that variable must outlive the
    // figure and whatever it still has scheduled.
    figure->initWithFrame(
        CGRectMake(0, 0, 320, 80), [&starts] { ++starts; }, false);
    return figure;
}

TEST(TLFRefresh_20151030_View, GlobeFollowsThePullUntilItsCentreReachesTheEdge)
{
    int starts = 0;
    auto figure = makeFigure(starts);
    auto globe = figure->imgvCenterCircle();
    EXPECT_EQ(globe->frame(), CGRectMake(97.5, 130, 125, 125));
    // The expected tops fit a rise of 1.5 points per point of pull: 130 - 1.5 * 60 = 40. A pull of
    // 76 would give 130 - 114 = 16, but the top stops at 17.5, where the centre is at 17.5 + 62.5
    // = 80, the lower edge of the figure.
    figure->oneByOneAnimation(60, false);
    EXPECT_EQ(globe->frame().origin.y, 40);
    figure->oneByOneAnimation(76, false);
    EXPECT_EQ(globe->frame().origin.y, 17.5);
    figure->oneByOneAnimation(120, false);
    EXPECT_EQ(globe->frame().origin.y, 17.5);
    // Held by a finger the character does not fall.
    Clock::advance(1);
    EXPECT_EQ(starts, 0);

    // True as the second argument means the finger has let go, which starts the fall. The
    // character comes to rest at 40, half of the figure's 80 points.
    figure->oneByOneAnimation(80, true);
    Clock::advance(0.3);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(figure->isPeopleRunIng);
    EXPECT_TRUE(figure->imgvCenterCircle()->layer()->animationForKey("rotation-layer"));
    EXPECT_EQ(figure->imgvTopPeople()->center().y, 40);
}

TEST(TLFRefresh_20151030_View, StoppingDuringTheFallPutsTheCharacterBack)
{
    int starts = 0;
    auto figure = makeFigure(starts);
    auto character = figure->imgvTopPeople();
    auto start = character->center();
    figure->oneByOneAnimation(80, true);
    Clock::advance(0.1);
    // 0.1 seconds is still inside the fall. The further half second passes the moment of landing,
    // so a completion that survived the stop would still raise starts.
    figure->stopSheepYearAnimation();
    Clock::advance(0.5);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(character->center(), start);
    EXPECT_EQ(figure->imgvCenterCircle()->frame().origin.y, 130);
}

TEST(TLFRefresh_20151030_View, StartsOnceUntilStopped)
{
    int starts = 0;
    auto figure = makeFigure(starts);
    figure->starSheepYearAnimation();
    EXPECT_TRUE(figure->getIsAnimationing());
    EXPECT_EQ(figure->imgvCloud()->layer()->opacity, 1);
    EXPECT_TRUE(figure->imgvSun()->layer()->animationForKey("animation_imgvSun"));
    figure->stopSheepYearAnimation();
    EXPECT_FALSE(figure->getIsAnimationing());
    EXPECT_EQ(figure->imgvCloud()->layer()->opacity, 0);
    EXPECT_FALSE(figure->imgvSun()->layer()->animationForKey("animation_imgvSun"));
    // Starting again after the stop shows that the stop leaves the figure ready for the next
    // refresh.
    figure->starSheepYearAnimation();
    EXPECT_TRUE(figure->getIsAnimationing());
}

TEST(TLFRefresh_20151030_View, CachedSkinReplacesTheFigure)
{
    auto skinFile = TLFPiFuCatcheObj::getSYCacheFilePath() + "/1";
    // A picture from the bundle gives the last case bytes that really decode. The assertion
    // protects the dereference of png in the table below.
    auto png = FileIO::readFile(NSBundle::mainBundle()->resourcePath() + "/images/loading_diqiu@2x.png");
    ASSERT_TRUE(png);

    struct Case {
        const char* name;
        std::optional<Json> contents;
        bool skin;
    };
    // The row with a picture has to stay last, because the size check after the loop reads the
    // file that row leaves behind.
    const Case cases[] = {
        { "missing", std::nullopt, false },
        { "empty", Json::array(), false },
        { "not an array", Json { { "a", 1 } }, false },
        { "a picture", Json::array({ Encoding::base64Encode(*png) }), true },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Clears what the row before wrote. The result is ignored because the file need not exist;
        // for the row without contents its absence is the very case under test.
        std::remove(skinFile.c_str());
        if (row.contents) {
            ASSERT_TRUE(PropertyList::writeFile(skinFile, *row.contents));
        }
        int starts = 0;
        auto figure = makeFigure(starts);
        EXPECT_EQ(figure->imaVBack() != nullptr, row.skin);
        EXPECT_EQ(figure->imgvCenterCircle() == nullptr, row.skin);
        figure->starSheepYearAnimation();
        figure->starSheepYearAnimation();
        // With a skin both direct starts reach the callback, which gives 2. The drawn figure does
        // not call it on a direct start, which gives 0.
        EXPECT_EQ(starts, row.skin ? 2 : 0);
    }
    // Picture data carries no scale: the 250-pixel picture is 250 points.
    EXPECT_EQ(TLFPiFuCatcheObj::cachedSkinImage()->size(), CGSizeMake(250, 250));
}

class RecordingHeaderDelegate : public PullDownRefreshHeaderDelegate {
public:
    void refreshHeaderDidTriggerRefresh(PullDownRefreshHeaderView&) override { ++triggers; }
    std::optional<NSDate> refreshHeaderDataSourceLastUpdated(PullDownRefreshHeaderView&) override
    {
        // A fixed time keeps the stored text predictable: it is 06:05 in UTC and reads 14:05 in a
        // zone eight hours ahead, as expected below.
        return NSDate::dateWithTimeIntervalSince1970(1772863500);
    }
    int triggers { 0 };
};

TEST(PullDownRefreshHeaderView, OwnerDrivenHeaderLoadsAfterTheFall)
{
    auto list = std::make_shared<UIScrollView>();
    list->initWithFrame(CGRectMake(0, 0, 320, 400));
    auto header = std::make_shared<PullDownRefreshHeaderView>();
    // The header lies just above the list's first point, so an offset of -60 uncovers 60 of its 80
    // points.
    header->initWithFrame(CGRectMake(0, -80, 320, 80));
    list->addSubview(header);
    auto delegate = std::make_shared<RecordingHeaderDelegate>();
    header->delegate = delegate;
    EXPECT_EQ(header->state(), PullDownRefreshHeaderView::stateNormal);

    list->setContentOffset(CGPointMake(0, -60));
    header->refreshScrollViewDidEndDragging(*list);
    EXPECT_EQ(header->state(), PullDownRefreshHeaderView::stateLoading);
    // A step of zero runs what is already due without letting time pass. The inset of 80 then
    // keeps the whole header in view during the load, and the offset moves from -60 to -80 to
    // match.
    Clock::advance(0);
    EXPECT_EQ(list->contentInset(), UIEdgeInsetsMake(80, 0, 0, 0));
    EXPECT_EQ(list->contentOffset(), CGPointMake(0, -80));
    Clock::advance(0.3);
    EXPECT_EQ(delegate->triggers, 1);

    header->refreshScrollViewDataSourceDidFinishedLoading(*list);
    Clock::advance(0.25);
    EXPECT_EQ(header->state(), PullDownRefreshHeaderView::stateNormal);
    EXPECT_EQ(list->contentInset(), UIEdgeInsetsZero);
    EXPECT_EQ(NSUserDefaults::standardUserDefaults()->stringForKey("refreshView_LastRefresh"),
        std::optional<std::string>("上次刷新: 03-07 14:05"));
}

class RecordingLoadMore : public LoadMoreCellDelegate {
public:
    void loadMore() override { ++loads; }
    int loads { 0 };
};

TEST(TLLoadMoreCell, TapLoadsOnlyWhileWaitingForIt)
{
    auto cell = std::make_shared<TLLoadMoreCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "more");
    auto delegate = std::make_shared<RecordingLoadMore>();
    cell->delegate = delegate;
    // The cast gives null for another kind of recogniser, so the assertion has to come before tap
    // is dereferenced.
    auto tap = std::dynamic_pointer_cast<UITapGestureRecognizer>(cell->gestureRecognizers().front());
    ASSERT_TRUE(tap);
    EXPECT_EQ(cell->spinner()->frame(), CGRectMake(105, 12, 20, 20));

    cell->setCellState(TLLoadMoreCell::stateTapToLoad);
    EXPECT_EQ(cell->textLabel()->text(), "加载更多...");
    // The first tap moves the cell to loading before the second arrives, so the second is ignored
    // and one load cannot be requested twice.
    cell->tapped(*tap);
    EXPECT_EQ(delegate->loads, 1);
    EXPECT_EQ(cell->cellState(), TLLoadMoreCell::stateLoading);
    EXPECT_EQ(cell->textLabel()->text(), "加载中...");
    EXPECT_FALSE(cell->spinner()->isHidden());
    cell->tapped(*tap);
    EXPECT_EQ(delegate->loads, 1);

    for (auto state : { TLLoadMoreCell::stateNone, TLLoadMoreCell::stateNoMore }) {
        cell->textLabel()->setText("没有更多商品了");
        cell->setCellState(TLLoadMoreCell::stateLoading);
        // The loading state has just written its own words, so the text is set again; only then
        // does the check show that the state under test leaves it alone.
        cell->textLabel()->setText("没有更多商品了");
        cell->setCellState(state);
        EXPECT_EQ(cell->textLabel()->text(), "没有更多商品了");
        EXPECT_TRUE(cell->spinner()->isHidden());
    }
}

}
