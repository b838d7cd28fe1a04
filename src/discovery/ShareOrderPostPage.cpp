/*
 * Links a table to its pull-down header: scroll events are passed on to the header, and its
 * questions about loading are answered from isLoading. A reload is framed by reloadDataSource,
 * which raises the flag, and doneLoadingData, which lowers it.
 */
#include "src/discovery/ShareOrderPostPage.h"

#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Registration.h"

// Registered so that the class chain of each page reaches the view controllers above it.
TULO_REGISTER_CLASS(ShareOrderPostPage)

void ShareOrderPostPage::addPullHeader(double width)
{
    viewRHeader = std::make_shared<PullDownRefreshHeaderView>();
    // With y -80 and height 80 the header ends at the table's content top, so it is seen only when
    // the table is pulled down.
    viewRHeader->initWithFrame(CGRectMake(0, -80, width, 80));
    viewRHeader->delegate = std::static_pointer_cast<PullDownRefreshHeaderDelegate>(self<ShareOrderPostPage>());
    sbTableView->addSubview(viewRHeader);
    viewRHeader->refreshLastUpdatedDate();
}

// Only marks the reload as running; it sends no request itself.
void ShareOrderPostPage::reloadDataSource() { isLoading = true; }

void ShareOrderPostPage::doneLoadingData()
{
    // Lowered before the header is told, so that it gets the new state if it asks again.
    isLoading = false;
    if (viewRHeader && sbTableView)
        viewRHeader->refreshScrollViewDataSourceDidFinishedLoading(*sbTableView);
}

std::optional<bool> ShareOrderPostPage::refreshHeaderDataSourceIsLoading(PullDownRefreshHeaderView&) { return isLoading; }

std::optional<NSDate> ShareOrderPostPage::refreshHeaderDataSourceLastUpdated(PullDownRefreshHeaderView&)
{
    // The time of the asking, not a stored time of the last reload.
    return NSDate::date();
}

void ShareOrderPostPage::scrollViewDidScroll(UIScrollView& scrollView)
{
    if (viewRHeader)
        viewRHeader->refreshScrollViewDidScroll(scrollView);
}

void ShareOrderPostPage::scrollViewDidEndDragging(UIScrollView& scrollView, bool)
{
    if (viewRHeader)
        viewRHeader->refreshScrollViewDidEndDragging(scrollView);
}
