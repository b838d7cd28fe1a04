/*
 * Checks the header and footer that load data when a list is pulled past its top or its end. A
 * pull beyond the threshold puts the view into its loading state and asks the delegate; the owner
 * answers with didLoadFinish or didLoadFinishWithReqState, and the view settles back over 0.25
 * seconds. The tests drag a real scroll view, move the clock, and compare state, text, insets and
 * the delegate's log. The last test covers who receives these requests in a table that brings its
 * own header and footer.
 */
#include "src/ui/base/PullRefreshView.h"

#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/MBProfressHUD_SubLoadingView.h"
#include "src/ui/base/RefreshTableView.h"

#include "platform/core/Clock.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PullRefreshRecordingDelegate : public PullRefreshViewDelegate {
public:
    void didBeginLoadData(PullRefreshView& view) override
    {
        // Header and footer share one delegate, so the pull type is what tells their requests
        // apart in the log.
        log.push_back(view.pullType() == 0 ? "first page" : "next page");
    }
    std::vector<std::string> log;
};

// A 400-point-high list in a window, with a header and a footer.
class PullRefreshViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        window->makeKeyAndVisible();
        list = std::make_shared<UIScrollView>();
        list->initWithFrame(CGRectMake(0, 64, 320, 400));
        list->setContentSize(CGSizeMake(320, 1000));
        // A table follows a drag however short its content, as lists do.
        list->alwaysBounceVertical = true;
        window->addSubview(list);
        // The refresh views refer to their delegate weakly, so the fixture's member is what keeps
        // it alive.
        delegate = std::make_shared<PullRefreshRecordingDelegate>();
        header = attach(PullRefreshView::pullDown);
        footer = attach(PullRefreshView::pullUp);
    }

    Ref<PullRefreshView> attach(int pullType)
    {
        auto view = std::make_shared<PullRefreshView>();
        view->initWithPullType(pullType, 320);
        view->showInScrollView(list);
        view->delegate = delegate;
        return view;
    }

    void pull(double dy)
    {
        // A failed ASSERT leaves only this helper, not the test that called it. The half second
        // afterwards covers the header's 0.3 seconds until it asks for data as well as the 0.25
        // seconds of settling.
        ASSERT_TRUE(UIDriver::drag(list, CGPointMake(0, dy)));
        Clock::advance(0.5);
    }

    std::string footerText() const { return footer->titleLabel->text(); }

    Ref<UIWindow> window;
    Ref<UIScrollView> list;
    Ref<PullRefreshRecordingDelegate> delegate;
    Ref<PullRefreshView> header;
    Ref<PullRefreshView> footer;
};

TEST_F(PullRefreshViewTest, HeaderReleasedPastTheThresholdLoadsOnce)
{
    // 40 points fall short of the threshold and 60 pass it; the tests use these two distances on
    // either side of it.
    pull(40);
    EXPECT_EQ(header->state(), PullRefreshView::stateIdle);
    EXPECT_TRUE(delegate->log.empty());

    // Drags without the helper, because the helper's half second would skip the moment between the
    // release and the request for data.
    ASSERT_TRUE(UIDriver::drag(list, CGPointMake(0, 60)));
    EXPECT_EQ(header->state(), PullRefreshView::stateLoading);
    EXPECT_TRUE(header->isLoading());
    // The top inset keeps the header in view while it loads; without it the list would spring back
    // over it.
    EXPECT_EQ(list->contentInset().top, 80);
    EXPECT_EQ(list->contentOffset(), CGPointMake(0, -80));
    // The figure's character lands 0.3 seconds later; that asks for data.
    EXPECT_TRUE(delegate->log.empty());
    Clock::advance(0.3);
    EXPECT_EQ(delegate->log, std::vector<std::string> { "first page" });

    // Further pulls while loading change nothing.
    pull(60);
    EXPECT_EQ(header->state(), PullRefreshView::stateLoading);
    EXPECT_EQ(delegate->log.size(), 1u);

    // The end of the load goes to header and footer; only the loading header settles back.
    footer->didLoadFinish();
    header->didLoadFinish();
    Clock::advance(0.25);
    EXPECT_EQ(header->state(), PullRefreshView::stateIdle);
    EXPECT_FALSE(header->isLoading());
    EXPECT_EQ(list->contentInset(), UIEdgeInsetsZero);
    EXPECT_EQ(list->contentOffset(), CGPointMake(0, 0));
    EXPECT_FALSE(footer->isLoading());
}

TEST_F(PullRefreshViewTest, HeaderRecordsWhenItLastStartedLoading)
{
    // 7 March 2026, 14:05 in Shanghai.
    Clock::useManual(1772863500);
    pull(60);
    // The time is written when loading starts, as no end of load was reported here. The clock's
    // value is 06:05 in UTC, shown as 14:05 with Shanghai's eight hours added.
    EXPECT_EQ(NSUserDefaults::standardUserDefaults()->stringForKey("kPullRefreshLastHeaderDateTime"),
        std::optional<std::string>("上次刷新:03-07 14:05"));
}

TEST_F(PullRefreshViewTest, TallListLoadsWhenPulledPastItsEnd)
{
    // 1000 points of content in a 400-point list end at offset 600, so from here an upward drag
    // pulls past the end.
    list->setContentOffset(CGPointMake(0, 600));
    pull(-40);
    EXPECT_TRUE(delegate->log.empty());
    ASSERT_TRUE(UIDriver::drag(list, CGPointMake(0, -60)));
    // The footer asks as soon as it is released; unlike the header it does not wait 0.3 seconds,
    // so the clock is not moved before this check.
    EXPECT_EQ(delegate->log, std::vector<std::string> { "next page" });
    EXPECT_EQ(footerText(), "加载中...");
    EXPECT_FALSE(footer->viewCustomAi->isHidden());
    // Room for the 50-point footer below the content while it loads.
    EXPECT_EQ(list->contentInset().bottom, 50);

    // The next page arrives: the footer goes below the new content and back to idle.
    list->setContentSize(CGSizeMake(320, 1400));
    // The footer follows the content size as soon as it is set, before the end of the load is
    // reported.
    EXPECT_EQ(footer->frame(), CGRectMake(0, 1400, 320, 50));
    footer->didLoadFinish();
    Clock::advance(0.25);
    EXPECT_FALSE(footer->isLoading());
    EXPECT_EQ(footerText(), "上拉马上加载");
    EXPECT_TRUE(footer->viewCustomAi->isHidden());
}

// A pull while the page guard is held (a page still on its way) only stops the spinner; a free guard leaves the
// load to the list.
TEST_F(PullRefreshViewTest, PullWhileThePageIsOnItsWayOnlyStopsTheSpinner)
{
    // 200 points of content do not fill the 400-point list, so the footer can be pulled without
    // scrolling to an end first.
    list->setContentSize(CGSizeMake(320, 200));
    TLBTapGuard pageGuard;
    ASSERT_TRUE(pageGuard.take());
    pull(-60);
    ASSERT_TRUE(footer->isLoading());
    // True means that the guard was held and the footer has ended its load by itself, so the owner
    // must not start another request.
    EXPECT_TRUE(footer->finishIfHeld(pageGuard));
    Clock::advance(0.25);
    EXPECT_FALSE(footer->isLoading());
    EXPECT_EQ(footerText(), "上拉马上加载");

    pageGuard.release();
    pull(-60);
    ASSERT_TRUE(footer->isLoading());
    // False leaves the footer loading: the owner now has to load the page and report the end.
    EXPECT_FALSE(footer->finishIfHeld(pageGuard));
    Clock::advance(0.25);
    EXPECT_TRUE(footer->isLoading());
    // The guard does not keep a pull from reaching the delegate; both pulls are in the log. The
    // delegate's owner is the one to ask finishIfHeld.
    EXPECT_EQ(delegate->log, (std::vector<std::string> { "next page", "next page" }));
}

TEST_F(PullRefreshViewTest, ShortListLoadsWhenPulledUpAndReleased)
{
    list->setContentSize(CGSizeMake(320, 200));
    pull(-60);
    EXPECT_EQ(delegate->log, std::vector<std::string> { "next page" });
}

TEST_F(PullRefreshViewTest, NoMoreDataNeverAsksAgain)
{
    list->setContentSize(CGSizeMake(320, 200));
    pull(-60);
    // Set before the end of the load is reported, so the footer settles on the closing text and
    // not on the prompt to pull.
    footer->setHasMore(false);
    footer->didLoadFinish();
    Clock::advance(0.25);
    EXPECT_EQ(footerText(), "没有更多了");
    pull(-80);
    EXPECT_EQ(footerText(), "没有更多了");
    EXPECT_FALSE(footer->titleLabel->isHidden());
    // Still only the first pull's request, although the second went 80 points, well past the
    // threshold.
    EXPECT_EQ(delegate->log.size(), 1u);
}

// A list whose one page brought everything says so at once, under its own words, also while a finger drags it short
// of loading; more to load brings the prompt back.
TEST_F(PullRefreshViewTest, NoMoreDataIsToldBeforeAnyPull)
{
    list->setContentSize(CGSizeMake(320, 200));
    footer->setHasMore(false);
    EXPECT_EQ(footerText(), "没有更多了");
    // The closing text is showing at this moment, so a new wording appears at once.
    footer->setUploadNoMoreKeyWord("没有更多店铺了");
    EXPECT_EQ(footerText(), "没有更多店铺了");
    pull(-30);
    EXPECT_EQ(footerText(), "没有更多店铺了");
    EXPECT_TRUE(delegate->log.empty());
    footer->setHasMore(true);
    EXPECT_EQ(footerText(), "上拉马上加载");
}

TEST_F(PullRefreshViewTest, FailedLoadRetriesOnlyFromTheFailureText)
{
    list->setContentSize(CGSizeMake(320, 200));
    pull(-60);
    // The outcome 1 marks the load as failed: the footer then shows the failure text and keeps the
    // value in enumReqResault.
    footer->didLoadFinishWithReqState(1);
    Clock::advance(0.25);
    EXPECT_EQ(footerText(), "加载失败，稍后再点击重新加载吧～");
    EXPECT_EQ(footer->enumReqResault(), 1u);

    footer->ctrolReqFail->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(footerText(), "加载中...");
    EXPECT_FALSE(footer->viewCustomAi->isHidden());
    EXPECT_EQ(delegate->log, (std::vector<std::string> { "next page", "next page" }));

    footer->ctrolReqFail->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    // The second tap comes while the retry is still loading and adds nothing, so the log stays at
    // the pull and one retry.
    EXPECT_EQ(delegate->log.size(), 2u);
}

TEST_F(PullRefreshViewTest, RetryEndsLikeAnyOtherLoad)
{
    list->setContentSize(CGSizeMake(320, 200));
    pull(-60);
    footer->didLoadFinishWithReqState(1);
    Clock::advance(0.25);
    footer->ctrolReqFail->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    ASSERT_EQ(footerText(), "加载中...");

    // The owner ends the retried load without an outcome, as it ends a pulled one.
    footer->didLoadFinish();
    Clock::advance(0.25);
    EXPECT_FALSE(footer->isLoading());
    EXPECT_EQ(footerText(), "上拉马上加载");
    EXPECT_TRUE(footer->viewCustomAi->isHidden());
    EXPECT_EQ(list->contentInset(), UIEdgeInsetsZero);
    pull(-60);
    // The first pull, the retry and this pull make three: after a retry the footer takes pulls as
    // before.
    EXPECT_EQ(delegate->log.size(), 3u);
}

TEST_F(PullRefreshViewTest, PullsWithoutADelegateLeaveTheViewIdle)
{
    list->setContentSize(CGSizeMake(320, 200));
    // Clears the views' weak references; the fixture still owns the delegate and sets it again
    // below.
    header->delegate.reset();
    footer->delegate.reset();
    pull(60);
    // With nobody to load and report the end, a view that went into loading would stay there for
    // good.
    EXPECT_FALSE(header->isLoading());
    EXPECT_EQ(header->state(), PullRefreshView::stateIdle);
    pull(-60);
    EXPECT_FALSE(footer->isLoading());
    EXPECT_EQ(footerText(), "上拉马上加载");

    // Once a delegate is there, the same pulls load.
    header->delegate = delegate;
    footer->delegate = delegate;
    pull(60);
    EXPECT_TRUE(header->isLoading());
    // Ends the header's load before the footer is pulled, so the list is back at rest for the
    // second drag.
    header->didLoadFinish();
    Clock::advance(0.25);
    pull(-60);
    EXPECT_EQ(delegate->log, (std::vector<std::string> { "first page", "next page" }));

    // A tap on the failure text without a delegate starts nothing either.
    footer->didLoadFinishWithReqState(1);
    Clock::advance(0.25);
    footer->delegate.reset();
    footer->ctrolReqFail->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    // Had this tap started a load, the next one would be ignored like any tap during a retry.
    EXPECT_FALSE(footer->isLoading());
    footer->delegate = delegate;
    footer->ctrolReqFail->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    // The header's pull, the footer's pull and the one tap made with a delegate.
    EXPECT_EQ(delegate->log.size(), 3u);
}

TEST_F(PullRefreshViewTest, IdleTextChangesAtOnceOthersAtTheirNextUse)
{
    footer->setPullUpKeyWord("继续拖动");
    footer->setUploadingKeyWord("正在加载");
    // The prompt is on screen, so its new wording shows now; the loading text set with it appears
    // only when the pull below starts a load.
    EXPECT_EQ(footerText(), "继续拖动");
    list->setContentSize(CGSizeMake(320, 200));
    pull(-60);
    EXPECT_EQ(footerText(), "正在加载");
}

TEST_F(PullRefreshViewTest, ObservationEndsWhenEitherSideGoes)
{
    // The refresh view goes while its list stays: later scrolls reach nobody.
    WeakRef<PullRefreshView> weakFooter = footer;
    // The list owns the footer as a subview, so the footer must leave it before dropping the last
    // Ref can free it.
    footer->removeFromSuperview();
    footer = nullptr;
    // Proves that neither the list nor its observation keeps the footer alive.
    EXPECT_TRUE(weakFooter.expired());
    list->setContentOffset(CGPointMake(0, 700));
    pull(-80);
    EXPECT_TRUE(delegate->log.empty());

    // The list goes while a loading header stays: its end of load touches nothing.
    list->setContentOffset(CGPointZero);
    pull(60);
    Clock::advance(0.3);
    ASSERT_TRUE(header->isLoading());
    // Taken off first, so the header outlives the list through the fixture's Ref alone.
    header->removeFromSuperview();
    list->removeFromSuperview();
    list = nullptr;
    // The header refers to its list weakly and answers null once the list is gone.
    EXPECT_FALSE(header->scrollView());
    header->didLoadFinish();
    Clock::advance(0.25);
    // Settling back needs the list, so without it the end of the load changes nothing and the
    // header stays in its loading state.
    EXPECT_TRUE(header->isLoading());
}

TEST(RefreshTableView, TheLastOfDelegateAndDataSourceTakesRefreshRequests)
{
    // Plays all three roles, as a list screen does, so the table can find a receiver for refresh
    // requests in whichever object it is given.
    struct Screen : public UITableViewDataSource, public UITableViewDelegate, public PullRefreshViewDelegate {
        long tableViewNumberOfRowsInSection(UITableView&, long) override { return 0; }
        Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override
        {
            return nullptr;
        }
        void didBeginLoadData(PullRefreshView&) override { }
    };
    auto table = std::make_shared<RefreshTableView>();
    table->initWithFrame(CGRectMake(0, 0, 320, 400), UITableViewStyle::Plain, true, true);
    auto first = std::make_shared<Screen>();
    auto second = std::make_shared<Screen>();
    table->setDelegate(first);
    // Set after the delegate, so this object replaces the first as the receiver for both the
    // header and the footer.
    table->setDataSource(second);
    // PullRefreshViewDelegate is one of several bases of Screen, so the cast picks the address of
    // that part, which is what the weak reference holds.
    EXPECT_EQ(table->pullDownView->delegate.lock().get(), static_cast<PullRefreshViewDelegate*>(second.get()));
    EXPECT_EQ(table->pullUpView->delegate.lock().get(), static_cast<PullRefreshViewDelegate*>(second.get()));
    // The table has no rows, so its footer starts right at the top.
    EXPECT_EQ(table->pullUpView->frame(), CGRectMake(0, 0, 320, 50));
}

}
