#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

class SBRequest;

// The points detail ("积分明细"): the user's points movements, twenty to a page, with pull-down refresh and
// pull-up loading of the next page. Main thread.
class TLFJiFenMingXiVC : public SBViewController {
    TULO_OBJECT(TLFJiFenMingXiVC, SBViewController)
public:
    static constexpr long pageSize = 20;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void initVariable();
    void initViews();
    void initNavView();
    void initMainViews();
    // YES: page 1, replacing the rows; NO: the next page, appended.
    void loadDataIsReflash(bool isReflash);
    void didBeginLoadData(PullRefreshView& view) override;
    void clickBtn(UIControl& sender);
    // The page after the rows loaded so far: one more than their whole pages, rounded up.
    static long nextPageAfter(size_t loadedRows);

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;

    long pageIndex { 1 };
    Ref<SBRequest> reqTotal;
    Json maryMenDianJiFenDuiHuan = Json::array();
    Json dataArray = Json::array();

private:
    void loadFailed();
    void updatePullUp(size_t pageRows);

    // Held while a page is on its way: a pull-up meanwhile asks for nothing rather than calling it off to ask
    // for it again.
    TLBTapGuard _pageGuard;
};
