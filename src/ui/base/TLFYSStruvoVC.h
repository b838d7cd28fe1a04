#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>
#include <vector>

// The layout specimen: three sections, each a 300-point row showing one layout rule (edges inset, a centred
// view of bounded size, two equal views side by side) under a header that explains it.
class TLFYSStruvoVC : public SBViewController {
    TULO_OBJECT(TLFYSStruvoVC, SBViewController)
public:
    void viewDidLoad() override;
    // Hides the tab bar.
    void viewWillAppear(bool animated) override;

    void initVariable();
    void initViews();
    void initNavView();
    void initMainViews();
    void btnClickBack(UIControl& sender);
    void tlnDemo();

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;

    const std::vector<std::string>& sectionTexts() const { return aryData_; }

private:
    // Points: the header label's text height for a section.
    double headerTextHeight(long section) const;

    std::vector<std::string> aryData_;
};
