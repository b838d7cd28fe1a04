/*
 * Turns scroll events into paging requests for the owning screen. The screen forwards its scroll
 * events here, they pass on to the header and footer, and a released pull comes back through one
 * of the two refreshHeaderDidTriggerRefresh overloads. Both go through begin, which lets one
 * request run at a time, and doneLoadingData opens the gate again. hasMore travels from the screen
 * to the footer at that last step.
 */
#include "src/cinema/core/TLReflashAndLoadMoreTableView.h"

#include "platform/core/Registration.h"
#include "platform/ui/KeyValueObservers.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLReflashAndLoadMoreTableView)

TLReflashAndLoadMoreTableView::~TLReflashAndLoadMoreTableView()
{
    // The contentSize observer is registered together with the footer, so without a footer there
    // is none to remove.
    if (footView)
        removeObserver(this, "contentSize");
}

void TLReflashAndLoadMoreTableView::initWithFrame(const CGRect& frame, UITableViewStyle style,
    const WeakRef<TLReflashAndLoadMoreRequestDelegate>& delegate, bool hasHead, bool hasFoot)
{
    UITableView::initWithFrame(frame, style);
    requestdelegate = delegate;
    _isLoading = false;
    if (hasHead) {
        headView = std::make_shared<PullDownRefreshHeaderView>();
        // At y −80 the header lies just above the first row, out of sight until the table is
        // pulled down.
        headView->initWithFrame(CGRectMake(0, -headHeight, frame.size.width, headHeight));
        headView->delegate
            = std::static_pointer_cast<PullDownRefreshHeaderDelegate>(self<TLReflashAndLoadMoreTableView>());
        addSubview(headView);
        headView->refreshLastUpdatedDate();
        headView->setState(PullDownRefreshHeaderView::stateNormal);
    }
    if (hasFoot) {
        hasMore = true;
        footView = std::make_shared<TLpullLoadMoreFootView>();
        footView->initWithFrame(CGRectMake(0, frame.size.height, frame.size.width, footHeight));
        footView->delegate
            = std::static_pointer_cast<TLpullLoadMoreFootViewDelegate>(self<TLReflashAndLoadMoreTableView>());
        addSubview(footView);
        // The table keeps this block as its own observer, so a strong reference in it would keep
        // the table alive forever.
        WeakRef<TLReflashAndLoadMoreTableView> weakSelf = self<TLReflashAndLoadMoreTableView>();
        addObserver(self<TLReflashAndLoadMoreTableView>(), "contentSize", [weakSelf](const KeyValueChange&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->placeFooter();
        });
        placeFooter();
    }
}

void TLReflashAndLoadMoreTableView::placeFooter()
{
    if (!footView)
        return;
    auto frame = footView->frame();
    // With a table 500 high, 300 points of rows put the footer at 500, and 1200 points put it at
    // 1200.
    frame.origin.y = std::max(contentSize().height, bounds().size.height);
    footView->setFrame(frame);
}

void TLReflashAndLoadMoreTableView::tableViewDidScroll(UIScrollView& scrollView)
{
    if (_isLoading)
        return;
    if (headView)
        headView->refreshScrollViewDidScroll(scrollView);
    if (footView)
        footView->refreshScrollViewDidScroll(scrollView);
}

void TLReflashAndLoadMoreTableView::tableViewDidEndDragging(UIScrollView& scrollView, bool)
{
    if (_isLoading)
        return;
    if (headView)
        headView->refreshScrollViewDidEndDragging(scrollView);
    if (footView)
        footView->refreshScrollViewDidEndDragging(scrollView);
}

bool TLReflashAndLoadMoreTableView::begin()
{
    if (_isLoading)
        return false;
    // Set before the screen is called, so a screen that calls doneLoadingData within its request
    // method leaves the flags cleared.
    _isLoading = true;
    reloading = true;
    return true;
}

void TLReflashAndLoadMoreTableView::refreshHeaderDidTriggerRefresh(PullDownRefreshHeaderView&)
{
    if (!begin())
        return;
    // A refresh starts the paging over: unless the screen calls setHasMore(false) before
    // doneLoadingData, the footer is offered again.
    hasMore = true;
    // Keeps the table alive should the screen drop it while handling the request.
    auto protectedSelf = self<TLReflashAndLoadMoreTableView>();
    if (auto owner = requestdelegate.lock())
        owner->refrashRequest();
}

void TLReflashAndLoadMoreTableView::refreshHeaderDidTriggerRefresh(TLpullLoadMoreFootView&)
{
    if (!begin())
        return;
    auto protectedSelf = self<TLReflashAndLoadMoreTableView>();
    if (auto owner = requestdelegate.lock())
        owner->loadMoreRequest();
}

std::optional<NSDate> TLReflashAndLoadMoreTableView::refreshHeaderDataSourceLastUpdated(PullDownRefreshHeaderView&)
{
    // This is the moment of the question, not the time at which the last refresh ended.
    return NSDate::date();
}

std::optional<NSDate> TLReflashAndLoadMoreTableView::refreshHeaderDataSourceLastUpdated(TLpullLoadMoreFootView&)
{
    return NSDate::date();
}

void TLReflashAndLoadMoreTableView::doneLoadingData()
{
    reloading = false;
    _isLoading = false;
    if (headView)
        headView->refreshScrollViewDataSourceDidFinishedLoading(*this);
    if (footView)
        footView->refreshScrollViewDataSourceDidFinishedLoading(*this, hasMore);
}
