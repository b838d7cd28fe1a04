/*
 * Turns the scroll events its owner forwards into a three-state pull-down header. Scrolling feeds
 * the pull distance to the figure and switches between normal and pulled; letting go past the
 * threshold enters loading and, a turn of the main loop later, opens an inset to hold the header
 * in view. The delegate is asked for data through the figure's callback. Scroll events do not end
 * loading, so the owner has to report that the load has finished.
 */
#include "src/ui/base/PullDownRefreshHeaderView.h"

#include "src/foundation/TLBTool.h"
#include "src/ui/base/TLFRefresh_20151030_View.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIScrollView.h"

TULO_REGISTER_CLASS(PullDownRefreshHeaderView)

namespace {

// Points.
constexpr double threshold = 50;
constexpr double loadingInset = 80;
// Seconds.
constexpr double pullDownSettleDuration = 0.25;

}

void PullDownRefreshHeaderView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    autoresizingMask = UIViewAutoresizingFlexibleWidth;
    setClipsToBounds(true);
    // The header owns the figure and the figure's callback refers back to the header, so a strong
    // reference here would keep both alive.
    WeakRef<PullDownRefreshHeaderView> weakSelf = self<PullDownRefreshHeaderView>();
    viewHeadRefresh = std::make_shared<TLFRefresh_20151030_View>();
    viewHeadRefresh->initWithFrame(
        CGRectMake(0, 0, frame.size.width, frame.size.height),
        [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->beginReq();
        },
        true);
    addSubview(viewHeadRefresh);
    // Has to follow the creation of the figure, which setState calls without a null check.
    setState(stateNormal);
}

void PullDownRefreshHeaderView::beginReq()
{
    // Keeps the header alive through the call, in case the delegate drops the last reference to
    // it.
    auto protectedSelf = self<PullDownRefreshHeaderView>();
    if (auto delegate = this->delegate.lock())
        delegate->refreshHeaderDidTriggerRefresh(*this);
}

void PullDownRefreshHeaderView::refreshLastUpdatedDate()
{
    auto delegate = this->delegate.lock();
    if (!delegate)
        return;
    auto date = delegate->refreshHeaderDataSourceLastUpdated(*this);
    if (!date)
        return;
    NSDateFormatter formatter;
    formatter.setDateFormat("MM-dd HH:mm");
    TLBTool::setNSUserDefaultsValue("上次刷新: " + formatter.stringFromDate(*date), "refreshView_LastRefresh");
}

void PullDownRefreshHeaderView::setState(int state)
{
    // Returning to normal also stores the refresh date, after an abandoned pull as well as after a
    // load.
    if (state == stateNormal) {
        viewHeadRefresh->stopSheepYearAnimation();
        refreshLastUpdatedDate();
    } else if (state == stateLoading) {
        if (!viewHeadRefresh->getIsAnimationing())
            viewHeadRefresh->starSheepYearAnimation();
    }
    _state = state;
}

bool PullDownRefreshHeaderView::delegateIsLoading()
{
    auto delegate = this->delegate.lock();
    return delegate && delegate->refreshHeaderDataSourceIsLoading(*this).value_or(false);
}

void PullDownRefreshHeaderView::refreshScrollViewDidScroll(UIScrollView& scrollView)
{
    double y = scrollView.contentOffset().y;
    // Runs while loading too. An offset of -30 gives the figure a distance of 30; a list scrolled
    // down gives 0.
    viewHeadRefresh->oneByOneAnimation(y > 0 ? 0 : -y, true);
    if (_state == stateLoading || !scrollView.isDragging())
        return;
    bool loading = delegateIsLoading();
    // Both comparisons are strict: a pull to -60 becomes pulled, easing back to -40 makes it
    // normal, and exactly -50 changes nothing.
    if (_state == statePulled && y > -threshold && y < 0 && !loading)
        setState(stateNormal);
    else if (_state == stateNormal && y < -threshold && !loading)
        setState(statePulled);
    if (scrollView.contentInset().top != 0)
        scrollView.setContentInset(UIEdgeInsetsZero);
}

void PullDownRefreshHeaderView::refreshScrollViewDidEndDragging(UIScrollView& scrollView)
{
    if (delegateIsLoading() || scrollView.contentOffset().y > -threshold)
        return;
    // Set before the inset opens, so that a drag during the load takes the early return in
    // refreshScrollViewDidScroll and does not clear the inset.
    setState(stateLoading);
    WeakRef<UIScrollView> weakScrollView = scrollView.self<UIScrollView>();
    DispatchQueue::main()->async([weakScrollView] {
        auto strongScrollView = weakScrollView.lock();
        if (!strongScrollView)
            return;
        UIView::animateWithDuration(pullDownSettleDuration, [&] {
            strongScrollView->setContentInset(UIEdgeInsetsMake(loadingInset, 0, 0, 0));
            strongScrollView->setContentOffset(CGPointMake(0, -loadingInset));
        });
    });
}

void PullDownRefreshHeaderView::refreshScrollViewDataSourceDidFinishedLoading(UIScrollView& scrollView)
{
    WeakRef<UIScrollView> weakScrollView = scrollView.self<UIScrollView>();
    WeakRef<PullDownRefreshHeaderView> weakSelf = self<PullDownRefreshHeaderView>();
    DispatchQueue::main()->async([weakScrollView, weakSelf] {
        auto strongScrollView = weakScrollView.lock();
        if (!strongScrollView)
            return;
        UIView::animateWithDuration(
            pullDownSettleDuration,
            [&] {
                strongScrollView->setContentInset(UIEdgeInsetsZero);
                // The platform's scroll view springs back into its range as the inset goes; the headless one
                // keeps its offset, so the header moves it.
                auto offset = strongScrollView->contentOffset();
                if (offset.y < 0)
                    strongScrollView->setContentOffset(CGPointMake(offset.x, 0));
            },
            [weakSelf](bool) {
                // The state stays loading until the inset has closed, so scroll events during the
                // animation cannot mark a new pull.
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->setState(stateNormal);
            });
    });
}
