#pragma once

#include "src/ui/base/PullDownRefreshHeaderView.h"
#include "src/ui/base/SBViewController.h"

#include <optional>

// What the shared-orders feed and a post's page have alike: the pull-down header over the table, which follows the
// table's scrolling and shows the page reloading while `isLoading`. Each page says what a pull reloads. Main thread.
class ShareOrderPostPage : public SBViewController, public PullDownRefreshHeaderDelegate {
    TULO_OBJECT(ShareOrderPostPage, SBViewController)
public:
    // Puts the header above the table's top, `width` wide; after the table is made.
    void addPullHeader(double width);
    void reloadDataSource();
    // The reload has answered: the header folds away.
    void doneLoadingData();

    std::optional<bool> refreshHeaderDataSourceIsLoading(PullDownRefreshHeaderView& view) override;
    std::optional<NSDate> refreshHeaderDataSourceLastUpdated(PullDownRefreshHeaderView& view) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override;

    bool isLoading { false };
    Ref<PullDownRefreshHeaderView> viewRHeader;
};
