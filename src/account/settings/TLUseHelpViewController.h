/*
 * Declares the grouped list of help topics, which holds no data members: the table's content lives
 * in the source file, and the fixed sizes are answered inline here.
 */
#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>
#include <vector>

// "使用帮助": the topics of payment, delivery and after-sales service, each opening its page.
class TLUseHelpViewController : public SBViewController {
    TULO_OBJECT(TLUseHelpViewController, SBViewController)
public:
    void viewDidLoad() override;
    void btnClickBack(UIControl&);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override { return 45; }
    // Must match the height of the view made by tableViewViewForHeaderInSection.
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long) override { return 48; }
    // A grouped table puts its own default gap under a section when the height is 0, so 1 point
    // keeps the sections close together.
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long) override { return 1; }
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
};
