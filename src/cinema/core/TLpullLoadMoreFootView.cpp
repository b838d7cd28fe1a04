/*
 * Follows the pull past the last row and moves the footer between its three states. Scrolling
 * switches between normal and pulled at the threshold, and letting go beyond it shows the loading
 * state, opens a bottom inset and triggers the owner. The owner later reports the end through
 * refreshScrollViewDataSourceDidFinishedLoading, which closes the inset and says whether more
 * pages follow. Once hasMore is false, scrolling and releasing do nothing.
 */
#include "src/cinema/core/TLpullLoadMoreFootView.h"

#include "src/ui/controls/ControlStyle.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIActivityIndicatorView.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"

TULO_REGISTER_CLASS(TLpullLoadMoreFootView)

namespace {

std::string footText(const char* text) { return NSBundle::mainBundle()->localizedStringForKey(text, text, ""); }

// How far the user has pulled past the last row.
double footOvershoot(const UIScrollView& scrollView)
{
    // With 1200 points of rows in a view 500 high, an offset of 700 gives 0 and an offset of 760
    // gives 60, the threshold.
    return scrollView.contentOffset().y + scrollView.bounds().size.height - scrollView.contentSize().height;
}

}

void TLpullLoadMoreFootView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    statusLabel = std::make_shared<UILabel>();
    statusLabel->initWithFrame(CGRectMake(0, 17, frame.size.width, 20));
    statusLabel->setFont(UIFont::boldSystemFontOfSize(15));
    statusLabel->setTextColor(ControlStyle::rgbColor(51, 51, 51));
    statusLabel->setTextAlignment(NSTextAlignment::Center);
    addSubview(statusLabel);
    activityView = std::make_shared<UIActivityIndicatorView>();
    activityView->initWithActivityIndicatorStyle(UIActivityIndicatorViewStyle::Gray);
    // 17 + 10 is the middle of the label, which starts at 17 and is 20 high.
    activityView->setCenter(CGPointMake(100, 17 + 10));
    addSubview(activityView);
    // Comes last because setState writes to both the label and the spinner.
    setState(stateNormal);
}

void TLpullLoadMoreFootView::setState(int state)
{
    switch (state) {
    case statePulled:
        statusLabel->setText(footText("释放加载更多"));
        break;
    case stateNormal:
        statusLabel->setText(hasMore ? footText("上拉加载更多") : std::string());
        activityView->stopAnimating();
        break;
    case stateLoading:
        statusLabel->setText(footText("正在加载..."));
        activityView->startAnimating();
        break;
    default:
        // An unknown state leaves text, spinner and _state as they were.
        return;
    }
    _state = state;
}

bool TLpullLoadMoreFootView::delegateIsLoading()
{
    auto owner = delegate.lock();
    // A missing owner and an unanswered question both count as not loading.
    return owner && owner->refreshHeaderDataSourceIsLoading(*this).value_or(false);
}

void TLpullLoadMoreFootView::refreshScrollViewDidScroll(UIScrollView& scrollView)
{
    if (!scrollView.isDragging() || !hasMore || delegateIsLoading())
        return;
    double overshoot = footOvershoot(scrollView);
    if (_state == statePulled && overshoot < threshold && scrollView.contentOffset().y > 0)
        setState(stateNormal);
    else if (_state == stateNormal && overshoot >= threshold)
        setState(statePulled);
    if (scrollView.contentInset().top != 0) {
        auto inset = scrollView.contentInset();
        inset.top = 0;
        scrollView.setContentInset(inset);
    }
}

void TLpullLoadMoreFootView::refreshScrollViewDidEndDragging(UIScrollView& scrollView)
{
    auto owner = delegate.lock();
    // The distance is measured again at release, so the state shown does not decide whether a load
    // starts.
    if (!hasMore || delegateIsLoading() || footOvershoot(scrollView) < threshold || !owner
        || !owner->respondsToLoadMoreTrigger())
        return;
    // The state changes before the owner is told: if the owner finishes within the trigger, its
    // return to normal must not be overwritten by loading.
    setState(stateLoading);
    UIView::animateWithDuration(0.2, [&] {
        auto inset = scrollView.contentInset();
        inset.bottom = threshold;
        scrollView.setContentInset(inset);
    });
    owner->refreshHeaderDidTriggerRefresh(*this);
}

void TLpullLoadMoreFootView::refreshScrollViewDataSourceDidFinishedLoading(UIScrollView& scrollView, bool more)
{
    // Stored before setState, which picks the prompt or an empty text by it.
    hasMore = more;
    UIView::animateWithDuration(0.3, [&] { scrollView.setContentInset(UIEdgeInsetsZero); });
    setState(stateNormal);
}

void TLpullLoadMoreFootView::showFoot() { setHidden(false); }

void TLpullLoadMoreFootView::hiddenFoot() { setHidden(true); }
