#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

#include <string>
#include <vector>

class TLBButton;
class TLFWdtlTHHMainVC;
class TLMWdtlTHHPageInfo;

// What the three paged lists of the returns main screen share: the table below the host's title bar with both
// pull views, the paging counters (the page last asked for, the page total of the last reply that gave one), the
// loading, empty and no-network steps, the back-to-top button, and a reload from page 1 at the top whenever the
// host shows the list again. A list gives its request, its empty picture and text and its page-state record.
// Main thread.
class THHPagedListVC : public SBViewController, public TLCategaryScrollBarDelegate {
    TULO_OBJECT(THHPagedListVC, SBViewController)
public:
    static constexpr double backToTopSeconds = 0.3;
    static constexpr double backToTopAtOnceSeconds = 0.00001;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Page 1 again.
    void updateData();
    // Without a sender the jump is (all but) at once.
    void backToTopClick(UIControl* sender);
    void backToTopTapped(UIControl& sender);
    void didBeginLoadData(PullRefreshView& view) override;
    // The host shows this list again.
    void categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar& bar, long index) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long) override { return 0.01; }
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long) override { return 10; }
    Ref<UIView> tableViewViewForFooterInSection(UITableView& tableView, long section) override;

    WeakRef<TLFWdtlTHHMainVC> superVC;
    long long intCurrentPage { 0 };
    // The pages the shown rows came in: a failed refresh asks on from there.
    long long _pagesShown { 0 };
    long long intTotalPage { 0 };
    Ref<TLBButton> btnBackToTop;

protected:
    // The next page: drops any warning view and the request in flight, moves the counter on and asks the list to
    // send its request for that page (with the loading indicator on `loadingView` for page 1 only).
    void requestNextPage();
    // A page arrived: the page total, the has-more switch, then (after the list merged its records) the empty
    // view when the list has none, the table and the pull views.
    // `pageRecords` counts the records the page itself brought: a further page without any ends the list.
    void pageArrived(const TLMWdtlTHHPageInfo* pageInfo, bool isEmpty, size_t pageRecords);
    // A page failed: the counter steps back (never below 1) and the no-network view offers page 1 again.
    void pageFailed();
    // The records of a reply join the list; a reply without records changes nothing, also on page 1.
    template <class Model> void mergePage(std::vector<Ref<Model>>& records, const std::vector<Ref<Model>>& page)
    {
        if (page.empty())
            return;
        if (intCurrentPage == 1)
            records.clear();
        records.insert(records.end(), page.begin(), page.end());
    }

    virtual void cancelListRequest() = 0;
    virtual void sendListRequest(const std::string& page, const Ref<UIView>& loadingView) = 0;
    virtual const char* emptyImageName() const = 0;
    virtual const char* emptyMessage() const = 0;
    // The records the list shows: what a failed refresh or next page keeps.
    virtual size_t shownRecordCount() const = 0;
    virtual void sendPageState() = 0;

    // Held from each page's send until it ends (sendListRequest takes it): a pull-up meanwhile asks for nothing,
    // or it would raise the page number past the page still coming.
    TLBTapGuard _pageGuard;

private:
    void initBackToTopView();
};
