/*
 * Declares a table screen that is also the delegate of the text views in its own cells.
 */
#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/ui/UITextView.h"

// The specimen of the shared text-view styles, one per row.
class TLFYSTLBTextViewVC : public SBViewController, public UITextViewDelegate {
    TULO_OBJECT(TLFYSTLBTextViewVC, SBViewController)
public:
    void viewDidLoad() override;
    // Hides the tab bar.
    void viewWillAppear(bool animated) override;

    // Runs before initViews, which in turn calls initNavView and then initMainViews.
    void initVariable();
    void initViews();
    void initNavView();
    void initMainViews();
    void btnClickBack(UIControl& sender);

    void textViewDidBeginEditing(UITextView& textView) override;
    void textViewDidChangeSelection(UITextView& textView) override;

    // This count and the two methods below describe the same fixed rows, so a change to one
    // usually means changing the others.
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
};
