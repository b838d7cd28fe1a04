#pragma once

#include "src/cinema/core/TLpullLoadMoreFootView.h"
#include "src/ui/base/PullDownRefreshHeaderView.h"

#include "platform/ui/UITableView.h"

// What the paging table asks of the screen that owns it; both optional.
class TLReflashAndLoadMoreRequestDelegate {
public:
    virtual ~TLReflashAndLoadMoreRequestDelegate() = default;
    // Load the first page again.
    virtual void refrashRequest() { }
    // Load the next page.
    virtual void loadMoreRequest() { }
};

// The cinema module's paging table: an optional pull-down header and an optional pull-up footer turn the user's
// pulls into refrashRequest and loadMoreRequest of the owning screen, one at a time, until the screen calls
// doneLoadingData. The screen stays the data source and scroll delegate and forwards its scroll events. Without
// header and footer it is a plain table. Main thread.
class TLReflashAndLoadMoreTableView : public UITableView,
                                      public PullDownRefreshHeaderDelegate,
                                      public TLpullLoadMoreFootViewDelegate {
    TULO_OBJECT(TLReflashAndLoadMoreTableView, UITableView)
public:
    static constexpr double headHeight = 80;
    static constexpr double footHeight = 65;

    ~TLReflashAndLoadMoreTableView() override;

    void initWithFrame(const CGRect& frame, UITableViewStyle style,
        const WeakRef<TLReflashAndLoadMoreRequestDelegate>& requestdelegate, bool hasHead, bool hasFoot);
    using UITableView::initWithFrame;

    void tableViewDidScroll(UIScrollView& scrollView);
    void tableViewDidEndDragging(UIScrollView& scrollView, bool decelerate);
    // Ends a refresh or a load, once the screen has applied the reply and set hasMore.
    void doneLoadingData();
    void setHasMore(bool more) { hasMore = more; }
    bool isLoading() const { return _isLoading; }

    // Both the header's and the footer's trigger.
    void refreshHeaderDidTriggerRefresh(PullDownRefreshHeaderView& header) override;
    void refreshHeaderDidTriggerRefresh(TLpullLoadMoreFootView& footer) override;
    std::optional<bool> refreshHeaderDataSourceIsLoading(PullDownRefreshHeaderView&) override { return _isLoading; }
    std::optional<bool> refreshHeaderDataSourceIsLoading(TLpullLoadMoreFootView&) override { return _isLoading; }
    std::optional<NSDate> refreshHeaderDataSourceLastUpdated(PullDownRefreshHeaderView&) override;
    std::optional<NSDate> refreshHeaderDataSourceLastUpdated(TLpullLoadMoreFootView&) override;
    bool respondsToLoadMoreTrigger() const override { return true; }

    WeakRef<TLReflashAndLoadMoreRequestDelegate> requestdelegate;
    Ref<PullDownRefreshHeaderView> headView;
    Ref<TLpullLoadMoreFootView> footView;
    bool reloading { false };
    bool hasMore { false };

private:
    // Keeps the footer just below the rows, and never above the table's bottom edge.
    void placeFooter();
    bool begin();

    bool _isLoading { false };
};
