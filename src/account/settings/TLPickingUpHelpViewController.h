/*
 * Declares the list of pick-up help topics, a table with a fixed number of rows of equal height.
 */
#pragma once

#include "src/ui/base/SBViewController.h"

// "自提帮助": the four pick-up topics.
class TLPickingUpHelpViewController : public SBViewController {
    TULO_OBJECT(TLPickingUpHelpViewController, SBViewController)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl&);

    // Has to match the number of topics in topicOf: a fifth row would ask for topic 4 and get an
    // empty title.
    long tableViewNumberOfRowsInSection(UITableView&, long) override { return 4; }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override { return 45; }
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
};
