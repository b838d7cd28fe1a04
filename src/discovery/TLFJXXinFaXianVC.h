#pragma once

#include "src/ui/base/SBViewController.h"

#include <vector>

class SBModel;
class TLBTableView;
class TLXFXRequest;

// The first page of the discovery tab: the server-configured channel blocks under an optional row of quick
// entries, loaded by one request and refreshed by a pull-down. A failure shows the no-network view over the rows
// with a retry; a reply without rows keeps the rows shown. Main thread.
class TLFJXXinFaXianVC : public SBViewController {
    TULO_OBJECT(TLFJXXinFaXianVC, SBViewController)
public:
    ~TLFJXXinFaXianVC() override;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void initVariable();
    void initViews();
    void initMainViews();
    // Cancels a running load and starts a new one; a refresh shows no central indicator.
    void req_URL_XFX(bool isRefresh);

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void didBeginLoadData(PullRefreshView& view) override;

    // The discovery tab screen; the rows open screens on its navigation controller.
    Ref<SBViewController> vcRoot() const { return _vcRoot.lock(); }
    void setVcRoot(const Ref<SBViewController>& root) { _vcRoot = root; }

    Ref<TLBTableView> tabV;
    Ref<TLXFXRequest> reqXFX;
    std::vector<Ref<SBModel>> maryData;

private:
    // The tab screen owns this page: a strong link back would keep both alive.
    WeakRef<SBViewController> _vcRoot;
};
