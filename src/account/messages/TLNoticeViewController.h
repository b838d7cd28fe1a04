#pragma once

#include "src/ui/base/SBViewController.h"

class SBRequest;

// The store's notices ("商城公告"), 15 a page in the server's order, the next page asked for when the last row
// shows; a tapped notice opens its detail. Main thread.
class TLNoticeViewController : public SBViewController {
    TULO_OBJECT(TLNoticeViewController, SBViewController)
public:
    static constexpr long long pageSize = 15;
    static constexpr const char* listPath = "/supplement/listNotice.jsp";

    void viewDidLoad() override;
    void btnClickBack(UIControl& sender);
    void requestData();
    void requestMoreData();
    void drawTableView();

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewWillDisplayCell(UITableView& tableView, UITableViewCell& cell, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    Ref<UITableView> tview;
    // The notices loaded so far, in reply order.
    Json dataArray;
    Ref<SBRequest> reqNotice;
    long long currentPage { 1 };
    bool hasMore { true };
    bool isLoading { false };
    bool isLoadMoreFailed { false };

private:
    Ref<SBRequest> sendPage(long long page, bool showsProgress);
};
