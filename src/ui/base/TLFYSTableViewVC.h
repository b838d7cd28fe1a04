#pragma once

#include "src/ui/base/SBViewController.h"

// A sample of a pull-to-refresh table built through the base screen: both refresh views on, keyboard
// avoidance on, and each load ended at once.
class TLFYSTableViewVC : public SBViewController {
    TULO_OBJECT(TLFYSTableViewVC, SBViewController)
public:
    void viewDidLoad() override;

    void createTableViewBySBVC();
    // Reloads the table, then its first row, when there is one, in a batch without animation.
    void updateTableView();
    // Pops the screen, then ends the table's editing.
    void btnClickBack(UIControl& sender);

    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;
    // A pull-up ends in its no-more state; every load ends at once.
    void didBeginLoadData(PullRefreshView& view) override;
};
