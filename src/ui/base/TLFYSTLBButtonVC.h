#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>

// The specimen of the shared button styles: one row per style, each button in one of its states.
class TLFYSTLBButtonVC : public SBViewController {
    TULO_OBJECT(TLFYSTLBButtonVC, SBViewController)
public:
    void viewDidLoad() override;
    // Hides the tab bar.
    void viewWillAppear(bool animated) override;

    void initVariable();
    void initViews();
    void initNavView();
    void initMainViews();
    void btnClickBack(UIControl& sender);
    // Toggles the tapped button's selected state.
    void btnClick(UIControl& sender);

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;

    // The sample picture the plain buttons load, on the mobile API host.
    static std::string samplePictureURL();
};
