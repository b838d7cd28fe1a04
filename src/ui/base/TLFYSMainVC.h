#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>
#include <vector>

// The developer menu of control specimens: nine rows, each pushing one specimen screen. Its screens are made
// by class name, so a specimen that is not built opens nothing.
class TLFYSMainVC : public SBViewController {
    TULO_OBJECT(TLFYSMainVC, SBViewController)
public:
    void viewDidLoad() override;
    // Hides the tab bar.
    void viewWillAppear(bool animated) override;

    void initVariable();
    void initViews();
    void initNavView();
    void initMainViews();
    void btnClickBack(UIControl& sender);

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    // The entries' titles, in row order.
    std::vector<std::string> aryData;
};
