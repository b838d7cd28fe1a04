#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>
#include <vector>

// The specimen of the shared label's range features: colours and fonts on a range, line spacing, a range
// background, a tappable range and an underline, one sample paragraph per row.
class TLFYSTLBLabelVC : public SBViewController {
    TULO_OBJECT(TLFYSTLBLabelVC, SBViewController)
public:
    void viewDidLoad() override;
    // Hides the tab bar.
    void viewWillAppear(bool animated) override;

    void initVariable();
    void initViews();
    void initNavView();
    void initMainViews();
    void btnClickBack(UIControl& sender);
    // Shows the alert "点击了label".
    void labClicked(TLBLabel& sender);

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;

private:
    std::vector<std::string> aryData_;
};
