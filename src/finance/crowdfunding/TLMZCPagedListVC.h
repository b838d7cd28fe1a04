#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/base/TLLoadMoreCell.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

#include <string>

class TLBTableView;
class TLCategaryBar;
class TLZCBaseRequest;

// The paging both lists of "我的众筹" share: ten rows a page, one section per row, the load-more footer section
// that asks for the next page as it shows, the empty view, the touch lock over the title bar, the list and the
// paging area while the first page loads (released however that load ends: a reply, a failure, a cancel or an
// expired session), and the removal of a row by its number. Each list gives its request, rows, texts and cells.
// Main thread.
class TLMZCPagedListVC : public SBViewController, public LoadMoreCellDelegate, public TLCategaryScrollBarDelegate {
    TULO_OBJECT(TLMZCPagedListVC, SBViewController)
public:
    static constexpr size_t pageSize = 10;
    // An order or project number as its row shows it: its last 17 characters when longer.
    static std::string shownNumber(const std::string& number);

    ~TLMZCPagedListVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void initViews();
    void initMainViews();

    void loadMore() override;
    void categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar&, long index) override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void tableViewWillDisplayCell(UITableView&, UITableViewCell&, const NSIndexPath&) override;

    Ref<TLBTableView> tabv;
    long intPageIndex { 1 };
    bool isShowIndicator { false };
    bool isLoading { false };
    bool IsUpdateTable { false };
    bool isLoadMoreFailed { false };
    Ref<UIView> viewEmtpy;
    Ref<TLCategaryBar> categaryBar;

protected:
    // The first page (again), and the next page.
    void loadFirstPage();
    void loadNextPage();
    // Takes out the row of that number, if the list still holds it, and reloads page 1 when five or fewer remain.
    void removeRowNumbered(const std::string& number);

    // A new list request for the page; the list keeps it as its own.
    virtual Ref<TLZCBaseRequest> makeListRequest(long page) = 0;
    // The reply's rows replace the list's, or join them; the count of rows the reply brought.
    virtual void replaceRows(TLZCBaseRequest& reply) = 0;
    virtual size_t appendRows(TLZCBaseRequest& reply) = 0;
    virtual size_t rowCount() const = 0;
    // The last reply's counts; 0 when it gave none.
    virtual long totalRecordCount() const = 0;
    virtual long totalPageCount() const = 0;
    // The row's number; nothing once out of the list.
    virtual std::optional<size_t> indexOfRowNumbered(const std::string& number) const = 0;
    virtual void removeRowAt(size_t index) = 0;
    virtual Ref<UITableViewCell> rowCell(UITableView& table, long section) = 0;
    virtual void trackListPage() = 0;
    virtual std::string emptyText() const = 0;
    virtual std::string endText() const = 0;
    virtual double rowHeight() const = 0;
    virtual double emptyViewWidth();

private:
    void send(long page, bool isFirst);
    void lockTouches();
    void unlockTouches();
    void firstPageArrived(TLZCBaseRequest& reply);
    void firstPageFailed();
    void nextPageArrived(TLZCBaseRequest& reply);
    void nextPageFailed();
    void showRowsOrEmpty();
    bool hasMorePages() const;

    Ref<TLZCBaseRequest> _listRequest;
    // Held while a page is on its way: the footer's tap meanwhile would call it off and ask for the page after it.
    TLBTapGuard _pageGuard;
};
